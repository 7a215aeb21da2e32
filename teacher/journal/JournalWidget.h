#pragma once
// The results journal: a folder of results files watched while a class takes a test, the table
// of attempts with filters and totals, and the way to an attempt's detail, the item analysis,
// the mark scales and the exports. The tests folder, and the versions the editor kept of its
// tests, let the detail and the item analysis show the questions each attempt was taken with.
#include "ClassReport.h"
#include "Journal.h"
#include "JournalTableModel.h"
#include "TestsFolderIndexer.h"

#include <QWidget>

class QComboBox;
class QDialogButtonBox;
class QDateEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class LiveSittingsView;

struct AnalysedTest;
struct StudentReport;
// The buttons that print or save the attempt of a detail window.
void addStudentReportButtons(QDialogButtonBox* buttons, const StudentReport& report);

// What an export or a print works from, taken on the window's thread: a worker writes from it alone.
struct ExportInputs {
    std::vector<const Attempt*> shown;
    MarkSettings marks;
    TestFolderIndex tests;
    int minimumSample = 0;
    QLocale locale;
    TestsFolderIndexer::QuestionsFinder questionsOf;  // set when the class report has student pages
};

class JournalWidget : public QWidget {
    Q_OBJECT
public:
    explicit JournalWidget(QWidget* parent = nullptr);
    ~JournalWidget() override;

    // Reads the folder on a worker thread, with progress shown past a second.
    void openFolder(const QString& folder);
    void refresh();  // looks at every file now, on a worker thread, and waits for it
    void pollNow();  // looks for what changed in the background, unless a read is under way
    void setTestsFolder(const QString& folder);  // indexed in the background, and remembered
    void setMarks(const MarkSettings& marks);    // shown at once, and remembered
    // How many attempts of a test title the results folder holds; the folder of the journal is
    // opened first when it has none yet.
    int attemptsOf(const QString& title);

    // Exports of what the filter shows, written on a worker; empty on success, otherwise why not.
    QString exportCsv(const QString& path);
    QString exportXlsx(const QString& path);
    QString exportPdf(const QString& path);
    QString exportMatrixCsv(const QString& path);

    QTableView* table() const { return table_; }
    JournalProxyModel* proxy() const { return proxy_; }
    QLineEdit* nameSearch() const { return name_; }
    QComboBox* groupFilter() const { return group_; }
    QComboBox* testFilter() const { return test_; }
    QLabel* totals() const { return totals_; }
    QLabel* tamperingWarning() const { return tampering_; }
    QCheckBox* confirmedOnly() const { return confirmedOnly_; }
    QLabel* testsStatus() const { return testsStatus_; }
    LiveSittingsView* liveView() const { return live_; }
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
    void openStartFolder();
    QWidget* makeFolderBar();
    QWidget* makeTestsBar();
    QWidget* makeFilterBar();
    QWidget* makeActionBar();
    QWidget* makeTableAndLiveView();
    void applyFilter();
    void updateChoices();
    void updateTotals();
    void waitForRead();
    void takeWork(bool changed, const JournalWork& work);
    void chooseFolder();
    void chooseTestsFolder();
    void updateTestsStatus();
    void print();
    void saveAs(const QString& filter, const QString& suffix, QString (JournalWidget::*write)(const QString&));
    ExportInputs exportInputs() const;
    QString runExport(const std::function<QString(const ExportInputs&)>& write);
    std::vector<TestStats> analysed(int minimumSample) const;  // of the shown attempts, with their texts
    std::vector<AnalysedTest> analysedByVersion(int minimumSample, QStringList& without) const;

    Journal journal_;
    MarkSettings marks_;
    JournalTableModel* model_;
    JournalProxyModel* proxy_;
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
    LiveSittingsView* live_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* tampering_ = nullptr;
    QCheckBox* confirmedOnly_ = nullptr;
    QLabel* testsLabel_ = nullptr;
    QLabel* testsStatus_ = nullptr;
    QCheckBox* studentPages_ = nullptr;
};
