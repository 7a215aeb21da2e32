#pragma once
// The results journal: a folder of results files watched while a class takes a test, the table
// of attempts with filters and totals, and the way to an attempt's detail, the item analysis,
// the mark scales and the exports. The tests folder lets the detail and the item analysis show
// the questions themselves.
#include "ClassReport.h"
#include "Journal.h"
#include "JournalTableModel.h"
#include "TestsFolderIndexer.h"

#include <QWidget>

class QComboBox;
class QDialogButtonBox;
class QDateEdit;
class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;

struct StudentReport;
// The buttons that print or save the attempt of a detail window.
void addStudentReportButtons(QDialogButtonBox* buttons, const StudentReport& report);

class JournalWidget : public QWidget {
    Q_OBJECT
public:
    explicit JournalWidget(QWidget* parent = nullptr);
    ~JournalWidget() override;

    void openFolder(const QString& folder);
    void refresh();  // reads what was appended; the watcher and the poll call it
    void setTestsFolder(const QString& folder);  // indexed in the background, and remembered
    void setMarks(const MarkSettings& marks);    // shown at once, and remembered

    // Exports of what the filter shows; empty on success, otherwise why not.
    QString exportCsv(const QString& path) const;
    QString exportXlsx(const QString& path) const;
    QString exportPdf(const QString& path) const;
    QString exportMatrixCsv(const QString& path) const;

    QTableView* table() const { return table_; }
    JournalProxyModel* proxy() const { return proxy_; }
    QLineEdit* nameSearch() const { return name_; }
    QComboBox* groupFilter() const { return group_; }
    QComboBox* testFilter() const { return test_; }
    QLabel* totals() const { return totals_; }
    QLabel* testsStatus() const { return testsStatus_; }
    const Journal& journal() const { return journal_; }
    const TestsFolderIndexer& testsIndexer() const { return *indexer_; }
    const MarkSettings& marks() const { return marks_; }
    void showDetailOf(int proxyRow);
    void showItemAnalysis();
    void showQuestionMatrix();
    void editMarkScales();
    // Paper variants of the test chosen in the filter, from its file in the tests folder.
    void printVariants();
    void setStudentPages(bool on);  // the class report adds a page per attempt

protected:
    // Shown the first time with no folder open: the folder opened last, or the results folder of
    // "param.ini".
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeFolderBar();
    QWidget* makeTestsBar();
    QWidget* makeFilterBar();
    QWidget* makeActionBar();
    void applyFilter();
    void updateChoices();
    void updateTotals();
    void watchFiles();
    void chooseFolder();
    void chooseTestsFolder();
    void updateTestsStatus();
    void print();
    void saveAs(const QString& filter, const QString& suffix, QString (JournalWidget::*write)(const QString&) const);
    std::vector<TestStats> analysed(int minimumSample) const;  // of the shown attempts, with their texts
    ClassReport classReport() const;

    Journal journal_;
    MarkSettings marks_;
    JournalTableModel* model_;
    JournalProxyModel* proxy_;
    QFileSystemWatcher* watcher_;
    QTimer* poll_;
    TestsFolderIndexer* indexer_;
    QLabel* folderLabel_ = nullptr;
    QComboBox* recent_ = nullptr;
    QCheckBox* dated_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* group_ = nullptr;
    QComboBox* test_ = nullptr;
    QLineEdit* name_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* testsLabel_ = nullptr;
    QLabel* testsStatus_ = nullptr;
    QCheckBox* studentPages_ = nullptr;
};
