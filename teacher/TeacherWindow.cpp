/*
 * Builds the teacher's main window around one EditedTest, which it hands with a BankReader to
 * FileActions and BankActions; those do the opening, saving, importing and exporting, and the
 * window only wires menus and tool bars to them. The editor tab puts the settings panel and
 * question list beside the question editor, and the list chooses which question the editor shows.
 * The journal is the second tab. The title, its modified mark and the question count follow
 * signals from the file actions, the undo stack and the test. Window geometry and tool bar layout
 * are read from QSettings at construction and written only when a close goes through.
 */
#include "TeacherWindow.h"

#include "BankActions.h"
#include "BankReader.h"
#include "EditedTest.h"
#include "FileActions.h"
#include "FormatToolBar.h"
#include "JournalWidget.h"
#include "PaperVariantsDialog.h"
#include "QuestionEditor.h"
#include "QuestionList.h"
#include "RecentFiles.h"
#include "QuestionPreview.h"
#include "SettingsPanel.h"
#include "TestTrial.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

// Members are initialised in declaration order, so journal_ is made after files_. The lambda given
// to FileActions reads journal_ only when it is called, not when it is made.
TeacherWindow::TeacherWindow(QWidget* parent)
    : QMainWindow(parent), test_(new EditedTest(this)), bankReader_(new BankReader(*this)),
      files_(new FileActions(
          *test_, *bankReader_, [this](const QString& title) { return journal_->attemptsOf(title); }, *this)),
      banks_(new BankActions(*test_, *files_, *bankReader_, *this)),
      tabs_(new QTabWidget), format_(new FormatToolBar(this)), trial_(new TestTrial(this)),
      journal_(new JournalWidget) {
    setObjectName("teacherWindow");
    tabs_->setObjectName("tabs");
    // The editor tab must be made before the menus, since the edit menu connects to list_ and the
    // format bar below needs editor_.
    editorTab_ = makeEditorTab();
    tabs_->addTab(editorTab_, tr("Test editor"));
    tabs_->addTab(journal_, tr("Results journal"));
    setCentralWidget(tabs_);
    makeFileMenu();
    makeEditMenu();
    makeTestMenu();
    makeHelpMenu();
    // The break puts the format bar on its own row, under the File tool bar that makeFileMenu
    // added.
    addToolBarBreak();
    addToolBar(format_);
    // The signal reports only later changes of the active editor, so the first target is set by
    // hand.
    format_->setTarget(editor_->activeEditor());
    connect(editor_, &QuestionEditor::activeEditorChanged, format_, &FormatToolBar::setTarget);
    connect(tabs_, &QTabWidget::currentChanged, this, &TeacherWindow::showToolsOfTab);
    connect(files_, &FileActions::pathChanged, this, &TeacherWindow::showTitle);
    connect(&test_->undoStack(), &QUndoStack::cleanChanged, this, &TeacherWindow::showTitle);
    // The count is refreshed both on edits to the question list and when the whole test is
    // replaced.
    connect(test_, &EditedTest::questionsChanged, this, &TeacherWindow::showStatus);
    connect(test_, &EditedTest::reset, this, &TeacherWindow::showStatus);
    // A permanent label: tips shown in the status bar do not wipe it.
    questionCount_ = new QLabel;
    statusBar()->addWidget(questionCount_);
    // A test opened or made anew is typed into from its question on; loading disables the
    // editors for a moment, which would leave the focus in the format bar.
    connect(test_, &EditedTest::reset, this, [this] { editor_->editor(0)->setFocus(); });
    // The window starts from the same empty, untitled test that New gives.
    files_->closeTest();
    showTitle();
    showStatus();
    // restoreState matches tool bars by object name, so it runs after every bar has been added.
    restoreWindowState();
}

TeacherWindow::~TeacherWindow() = default;

QWidget* TeacherWindow::makeEditorTab() {
    // The panels are made here rather than in the initializer list, so their pointers stay null
    // until this runs.
    settings_ = new SettingsPanel(*test_);
    list_ = new QuestionList(*test_);
    editor_ = new QuestionEditor(*test_);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(settings_);
    // The list takes all spare height; the settings panel keeps its own.
    leftLayout->addWidget(list_, 1);
    auto* splitter = new QSplitter;
    splitter->setObjectName("editorSplitter");
    splitter->addWidget(left);
    splitter->addWidget(editor_);
    // The editor, at index 1, grows twice as fast as the left side when the splitter widens.
    splitter->setStretchFactor(1, 2);
    connect(list_, &QuestionList::currentQuestionChanged, editor_, &QuestionEditor::showQuestion);
    // The connection fires only on later changes, so the list's current question is shown once
    // now.
    editor_->showQuestion(list_->currentQuestion());
    return splitter;
}

void TeacherWindow::makeFileMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    QToolBar* bar = addToolBar(tr("File"));
    // makeTestMenu finds this bar by this name, and restoreState matches it by the same name.
    bar->setObjectName("fileToolBar");
    // New and Close both go through closeTest, so each asks about unsaved work in the same way.
    QAction* newAction = menu->addAction(tr("&New"), QKeySequence::New, files_, [this] { files_->closeTest(); });
    QAction* openAction = menu->addAction(tr("&Open…"), QKeySequence::Open, files_, [this] { files_->open(); });
    recentMenu_ = menu->addMenu(tr("Open &recent"));
    // The menu is rebuilt each time it is about to open, so it always lists the current recent
    // files.
    connect(recentMenu_, &QMenu::aboutToShow, this, &TeacherWindow::showRecentFiles);
    QAction* saveAction = menu->addAction(tr("&Save"), QKeySequence::Save, files_, [this] { files_->save(); });
    // Windows and desktops without a key theme bind no keys to Save As and Quit.
    menu->addAction(tr("Save &as…"), QKeySequence("Ctrl+Shift+S"), files_, [this] { files_->saveAs(); });
    menu->addAction(tr("&Close"), QKeySequence::Close, files_, [this] { files_->closeTest(); });
    menu->addSeparator();
    menu->addAction(tr("&Import…"), QKeySequence("Ctrl+Shift+I"), banks_, [this] { banks_->importBank(); })
        ->setObjectName("import");
    menu->addAction(tr("&Export…"), QKeySequence("Ctrl+Shift+E"), banks_, [this] { banks_->exportBank(); })
        ->setObjectName("export");
    menu->addAction(tr("Paper &variants…"), this, &TeacherWindow::makeVariants)->setObjectName("paperVariants");
    menu->addSeparator();
    // Quit goes through close and so through closeEvent, which can refuse when the teacher
    // cancels.
    menu->addAction(tr("&Quit"), QKeySequence("Ctrl+Q"), this, &QWidget::close);
    newAction->setObjectName("new");
    openAction->setObjectName("open");
    saveAction->setObjectName("save");
    bar->addAction(newAction);
    bar->addAction(openAction);
    bar->addAction(saveAction);
}

// The test as it stands in the editor, saved or not, printed as the journal prints it.
void TeacherWindow::makeVariants() {
    const TestDocument document = test_->toTestDocument();
    // With no title in the settings, the file name is used without its last suffix:
    // "physics.final.tst" gives "physics.final". With no path either, the title stays empty.
    const QString title = document.settings.title.isEmpty() ? QFileInfo(files_->path()).completeBaseName()
                                                            : document.settings.title;
    makePaperVariants(this, paperTestOf(title, document.questions), document.settings.questionsPerTest);
}

void TeacherWindow::makeEditMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    // The undo stack's actions enable themselves and take the text of the command they would undo
    // or redo.
    QAction* undo = test_->undoStack().createUndoAction(this, tr("&Undo"));
    QAction* redo = test_->undoStack().createRedoAction(this, tr("&Redo"));
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcut(QKeySequence::Redo);
    undo->setObjectName("undo");
    redo->setObjectName("redo");
    menu->addAction(undo);
    menu->addAction(redo);
    menu->addSeparator();
    QMenu* questions = menuBar()->addMenu(tr("&Questions"));
    questions->addAction(tr("&Add question"), QKeySequence("Ctrl+Shift+N"), list_, &QuestionList::addQuestion);
    questions->addAction(tr("&Duplicate question"), QKeySequence("Ctrl+D"), list_, &QuestionList::duplicateQuestion);
    questions->addAction(tr("De&lete question"), QKeySequence("Ctrl+Shift+Del"), list_, &QuestionList::deleteQuestion);
    questions->addAction(tr("Move &up"), QKeySequence("Ctrl+Shift+Up"), list_, &QuestionList::moveUp);
    questions->addAction(tr("Move do&wn"), QKeySequence("Ctrl+Shift+Down"), list_, &QuestionList::moveDown);
    questions->addSeparator();
    questions->addAction(tr("&Next problem"), QKeySequence("F8"), this, [this] {
        // selectNextProblem returns false when no question is marked; the note then stays in the
        // status bar for four seconds.
        if (!list_->selectNextProblem()) statusBar()->showMessage(tr("No question is marked with a problem."), 4000);
    })->setObjectName("nextProblem");
}

void TeacherWindow::makeTestMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Test"));
    QAction* preview = menu->addAction(tr("&Preview question"), QKeySequence("F5"), this, &TeacherWindow::previewQuestion);
    QAction* tryAction = menu->addAction(tr("&Try the test"), QKeySequence("F9"), this, &TeacherWindow::tryTest);
    preview->setObjectName("preview");
    tryAction->setObjectName("try");
    // This depends on makeFileMenu having run first, as the constructor ensures.
    QToolBar* bar = findChild<QToolBar*>("fileToolBar");
    bar->addSeparator();
    bar->addAction(preview);
    bar->addAction(tryAction);
}

void TeacherWindow::makeHelpMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Help"));
    menu->addAction(tr("&About Quizzard teacher"), this, [this] {
        QMessageBox::about(this, tr("About Quizzard teacher"),
                           tr("<b>Quizzard teacher %1</b><p>Makes and edits tests for Quizzard, imports and exports "
                              "question banks, and reads the results journal of a class.</p>")
                               .arg(QApplication::applicationVersion()));
    });
    menu->addAction(tr("About &Qt"), qApp, &QApplication::aboutQt);
}

// The format bar and the question count belong to the editor; the journal does without them.
void TeacherWindow::showToolsOfTab(int index) {
    const bool editing = tabs_->widget(index) == editorTab_;
    format_->setVisible(editing);
    questionCount_->setVisible(editing);
}

void TeacherWindow::previewQuestion() {
    const int index = list_->currentQuestion();
    // The list gives a negative index when no question is current.
    if (index < 0) return;
    auto* preview = new QuestionPreview(test_->questionAsStored(index), this);
    // Each preview is a separate window that frees itself when closed, so several can be open at
    // once.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->show();
}

void TeacherWindow::tryTest() {
    // start returns an empty string when the trial starts, and otherwise the reason it cannot.
    const QString fault = trial_->start(test_->toPackedDocument());
    if (!fault.isEmpty()) QMessageBox::warning(this, tr("Try the test"), tr("The test cannot be tried:\n%1").arg(fault));
}

void TeacherWindow::showRecentFiles() {
    recentMenu_->clear();
    for (const QString& path : recentFiles())
        recentMenu_->addAction(QDir::toNativeSeparators(path), this, [this, path] {
            files_->openFile(path);
        });
    recentMenu_->setEnabled(true);
}

void TeacherWindow::showTitle() {
    const QString name = files_->path().isEmpty() ? tr("Untitled") : QFileInfo(files_->path()).fileName();
    // Qt shows the modified mark in place of "[*]" while setWindowModified is true, so
    // "algebra.tst* — Quizzard teacher" marks unsaved work.
    setWindowTitle(tr("%1[*] — Quizzard teacher").arg(name));
    setWindowModified(test_->isModified());
}

void TeacherWindow::showStatus() {
    questionCount_->setText(tr("Questions: %1").arg(test_->questionCount()));
}

void TeacherWindow::restoreWindowState() {
    QSettings settings;
    // restoreGeometry fails when nothing was saved yet, on the first run, and the window then
    // takes a default size.
    if (!restoreGeometry(settings.value("window/geometry").toByteArray())) resize(1100, 760);
    restoreState(settings.value("window/state").toByteArray());
    // currentChanged fires only on a change of tab, so the tools are shown or hidden once here for
    // the tab restored.
    showToolsOfTab(tabs_->currentIndex());
}

void TeacherWindow::closeEvent(QCloseEvent* event) {
    // Closed like any test, so that its unsaved work is saved or given up and nothing of it stays behind.
    if (!files_->closeTest()) {
        event->ignore();
        return;
    }
    // The layout is stored only when the close is let through.
    QSettings settings;
    settings.setValue("window/geometry", saveGeometry());
    settings.setValue("window/state", saveState());
    event->accept();
}
