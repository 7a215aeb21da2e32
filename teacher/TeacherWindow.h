/*
 * Declares the main window that owns the edited test, the file and bank actions and the panels,
 * and hands them out through accessors. The panels are built in private helpers called from the
 * constructor, each menu helper after the tab whose widgets it uses.
 */
#pragma once
// The teacher's main window: menus, tool bars and status bar around tabs; the editor is the
// first tab. The panels do the work.
#include <QMainWindow>

class BankActions;
class BankReader;
class EditedTest;
class FileActions;
class FormatToolBar;
class JournalWidget;
class QLabel;
class QMenu;
class QTabWidget;
class QuestionEditor;
class QuestionList;
class SettingsPanel;
class TestTrial;

class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TeacherWindow(QWidget* parent = nullptr);
    ~TeacherWindow() override;

    // The test, the file and bank actions and the trial come back as references; the panels and
    // the tab widget come back as pointers.
    EditedTest& test() { return *test_; }
    FileActions& files() { return *files_; }
    BankActions& banks() { return *banks_; }
    QTabWidget* tabs() const { return tabs_; }
    SettingsPanel* settingsPanel() const { return settings_; }
    QuestionList* questionList() const { return list_; }
    QuestionEditor* questionEditor() const { return editor_; }
    FormatToolBar* formatToolBar() const { return format_; }
    TestTrial& trial() { return *trial_; }
    JournalWidget* journal() const { return journal_; }

    void previewQuestion();
    void tryTest();
    void makeVariants();  // paper variants of the test in the editor

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeEditorTab();
    void makeFileMenu();
    void makeEditMenu();
    void makeTestMenu();
    void makeHelpMenu();
    void showToolsOfTab(int index);
    void showRecentFiles();
    void showTitle();
    void showStatus();
    void restoreWindowState();

    EditedTest* test_;
    BankReader* bankReader_;
    FileActions* files_;
    BankActions* banks_;
    QTabWidget* tabs_;
    // Compared with the current tab's page to tell the editor tab from the journal.
    QWidget* editorTab_ = nullptr;
    // The three panels are null until makeEditorTab builds them.
    SettingsPanel* settings_ = nullptr;
    QuestionList* list_ = nullptr;
    QuestionEditor* editor_ = nullptr;
    FormatToolBar* format_;
    TestTrial* trial_;
    JournalWidget* journal_;
    // Its entries are cleared and rebuilt each time it opens.
    QMenu* recentMenu_ = nullptr;
    // Hidden together with the format bar while the journal tab is shown.
    QLabel* questionCount_ = nullptr;
};
