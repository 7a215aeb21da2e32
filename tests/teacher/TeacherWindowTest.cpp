// The teacher's main window driven as a teacher would: keys and clicks, offscreen.
#include "BankActions.h"
#include "BankFormats.h"
#include "EditedTest.h"
#include "FakeTeacherDialogs.h"
#include "FileActions.h"
#include "RecoveryCopy.h"
#include "FormatToolBar.h"
#include "PaperVariantsDialog.h"
#include "QuestionEditor.h"
#include "QuestionList.h"
#include "QuestionListModel.h"
#include "QuestionListView.h"
#include "QuestionPreview.h"
#include "QtPrinting.h"
#include "RichTextView.h"
#include "SettingsPanel.h"
#include "TeacherWindow.h"
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestLayout.h"
#include "TestTrial.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QUrl>
#include <QImage>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>

namespace {

// Built at compile time from the source folder. The paste test copies this file and reads its
// bytes, so it must exist in the source tree.
const QString Picture = QStringLiteral(QUIZZARD_SOURCE_DIR) + "/resources/demo/russia.png";

// Walks every block and every fragment of each block, and returns true at the first fragment whose
// character format is an image format. A document without any image, an empty one included, gives
// false.
bool hasPicture(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) return true;
    return false;
}

}  // namespace

// Each test gets a new, shown window whose dialogs are FakeTeacherDialogs answering from fields
// the test sets. dialogs_ and scopedDialogs_ are declared before window_, so they are built before
// the window and destroyed after it, and the window still sees the fakes while it is torn down.
class TeacherWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left in the application's default settings. The window
        // itself was already built as a member before SetUp runs.
        QSettings().clear();
        window_.show();
        // Key and mouse events sent before the window is exposed could miss their widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    // Slot 0 is the question and slots 1 to 5 are the five answers of the question the editor
    // shows, as fillQuestion fills them.
    QTextEdit* editor(int slot) { return window_.questionEditor()->editor(slot); }
    // Each character goes through the editor's own key handling as a separate event, so Cyrillic
    // text arrives as typed and lands on the test's undo stack like real typing.
    void type(int slot, const QString& text) {
        editor(slot)->setFocus();
        // Key events with their text: keyClicks knows only ASCII keys.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, editor(slot), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Finds the question list's tool button by its object name, e.g. "add", "duplicate" or
    // "delete".
    void click(const char* listButton) {
        QTest::mouseClick(window_.questionList()->findChild<QToolButton*>(listButton), Qt::LeftButton);
    }
    // The answers are named after the question, so "Q2" gives "Q2 ответ 1" to "Q2 ответ 5" in
    // slots 1 to 5. The search and paper tests look for exactly these texts.
    void fillQuestion(const QString& question) {
        type(0, question);
        for (int slot = 1; slot <= 5; ++slot) type(slot, question + " ответ " + QString::number(slot));
    }
    // Questions "Q1".."Qn", each with its answers.
    void makeQuestions(int count) {
        // Fills the question the window already has, then adds one per further question. This
        // relies on "add" making the new question the one the editors show, as the texts read back
        // in these tests confirm.
        fillQuestion("Q1");
        for (int i = 2; i <= count; ++i) {
            click("add");
            fillQuestion(QString("Q%1").arg(i));
        }
    }
    // Plain text of slot 0 of every question, in the test's order, to compare against expected
    // orders after moves, imports and undo.
    QStringList questionTexts() {
        QStringList texts;
        for (int i = 0; i < window_.test().questionCount(); ++i) texts << window_.test().document(i, 0)->toPlainText();
        return texts;
    }
    // Writes into the fixture's temporary folder and returns the full path. A failed open is only
    // an EXPECT failure, so the path is still returned and the later steps fail on their own.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // What the question list shows in a row.
    QVariant entry(int row, int role = Qt::DisplayRole) {
        QuestionListView* list = window_.questionList()->list();
        return list->model()->index(row, 0).data(role);
    }
    // In the list view's viewport coordinates, which are the coordinates the drop test hands to
    // dropEvent.
    QRect rowRect(int row) {
        QuestionListView* list = window_.questionList()->list();
        return list->visualRect(list->model()->index(row, 0));
    }
    // Removed with the fixture, together with every file a test wrote into it.
    QTemporaryDir dir_;
    FakeTeacherDialogs dialogs_;
    ScopedTeacherDialogs scopedDialogs_{dialogs_};
    TeacherWindow window_;
};

// Starts from the one empty question a new test has, and builds three questions with a subscript,
// a picture and a questions-per-test setting. It then checks that all of it survives a save, a
// close and a reopen.
TEST_F(TeacherWindowTest, NewTestWithQuestionsFormatAndPictureSavesAndReopens) {
    EXPECT_EQ(window_.test().questionCount(), 1);
    fillQuestion("Формула воды");
    // H2O with the 2 in subscript
    QTextCursor cursor = editor(0)->textCursor();
    // Puts the cursor after the text fillQuestion typed, so the formula follows "Формула воды".
    cursor.movePosition(QTextCursor::End);
    editor(0)->setTextCursor(cursor);
    type(0, " H");
    // Subscript is switched on just before the 2 and off again after it, so only that one
    // character is lowered.
    window_.formatToolBar()->action("subscript")->trigger();
    type(0, "2");
    window_.formatToolBar()->action("subscript")->trigger();
    type(0, "O");
    window_.formatToolBar()->insertPictureFile(Picture);
    for (int i = 2; i <= 3; ++i) {
        click("add");
        fillQuestion(QString("Вопрос %1").arg(i));
    }
    // Three questions with two per test, which the student program accepts, as OpenTestFile
    // confirms below.
    window_.settingsPanel()->findChild<QSpinBox*>("questionsPerTest")->setValue(2);
    EXPECT_EQ(window_.test().questionCount(), 3);
    EXPECT_TRUE(window_.isWindowModified());

    const QString path = dir_.filePath("вода.qzt");
    ASSERT_TRUE(window_.files().saveTo(path));
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_TRUE(window_.windowTitle().contains("вода.qzt"));

    ASSERT_TRUE(OpenTestFile(path));  // three questions, two per test: the student program takes it
    CloseTestTable();
    // Closes and reopens, so the checks read what came from disk and not the editors' own
    // documents.
    ASSERT_TRUE(window_.files().closeTest());
    ASSERT_TRUE(window_.files().openFile(path));
    ASSERT_EQ(window_.test().questionCount(), 3);
    EXPECT_TRUE(window_.test().document(0, 0)->toPlainText().startsWith("Формула воды H2O"));
    // The cursor goes one place past the position because charFormat reports the character before
    // the cursor.
    const auto alignmentAt = [this](int position) {
        QTextCursor at(window_.test().document(0, 0));
        at.setPosition(position + 1);  // the format of the character before the cursor
        return at.charFormat().verticalAlignment();
    };
    // "Формула воды H" has 14 characters, so two is 14. alignmentAt(13) looks at H,
    // alignmentAt(14) at 2 and alignmentAt(15) at O.
    const int two = static_cast<int>(QString("Формула воды H").size());
    EXPECT_EQ(alignmentAt(two - 1), QTextCharFormat::AlignNormal);  // H
    EXPECT_EQ(alignmentAt(two), QTextCharFormat::AlignSubScript);   // 2
    EXPECT_EQ(alignmentAt(two + 1), QTextCharFormat::AlignNormal);  // O
    EXPECT_TRUE(hasPicture(*window_.test().document(0, 0)));
    EXPECT_EQ(window_.test().document(2, 1)->toPlainText(), "Вопрос 3 ответ 1");
    EXPECT_EQ(window_.test().settings().questionsPerTest, 2);
    // A list row shows its 1-based number, a dot and the question text.
    EXPECT_EQ(entry(1).toString(), "2. Вопрос 2");
}

// Three kinds of clipboard content are pasted into an empty question, saved and reopened. Each
// must keep its picture, and the two HTML cases must also keep their subscript.
TEST_F(TeacherWindowTest, PastedFormatsAndPicturesAreSavedWithTheQuestion) {
    QFile source(Picture);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray png = source.readAll();
    const QString linked = dir_.filePath("linked.png");
    ASSERT_TRUE(QFile::copy(Picture, linked));
    // fill puts the case's data on the clipboard, and formatted says whether the "H2O" subscript
    // check applies.
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool formatted;
    };
    const std::vector<Case> cases = {
        {"HTML naming a file that is gone by the save",
         [&](QMimeData& data) { data.setHtml("<p>H<sub>2</sub>O<img src=\"" + QUrl::fromLocalFile(linked).toString() + "\"></p>"); },
         true},
        {"HTML with a data: picture",
         [&](QMimeData& data) { data.setHtml("<p>H<sub>2</sub>O<img src=\"data:image/png;base64," + png.toBase64() + "\"></p>"); },
         true},
        {"a picture alone", [&](QMimeData& data) { data.setImageData(QImage::fromData(png)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new test. The previous round ended on a freshly opened file, so
        // no unsaved changes are asked about.
        ASSERT_TRUE(window_.files().closeTest());
        auto* data = new QMimeData;
        c.fill(*data);
        // QClipboard takes ownership of the QMimeData, so it is never deleted here.
        QApplication::clipboard()->setMimeData(data);
        editor(0)->setFocus();
        editor(0)->paste();
        // Removing the file after the paste means the saved picture can only come from what the
        // paste put into the document. In the later rounds no such file is left, and the result is
        // ignored.
        QFile::remove(linked);
        const QString path = dir_.filePath("pasted.qzt");
        ASSERT_TRUE(window_.files().saveTo(path));
        ASSERT_TRUE(window_.files().openFile(path));
        QTextDocument* pasted = window_.test().document(0, 0);
        EXPECT_TRUE(hasPicture(*pasted));
        if (c.formatted) {
            QTextCursor two(pasted);
            two.setPosition(2);  // the format of the character before: the 2
            EXPECT_EQ(two.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
        }
    }
}

// Makes four kinds of change (typing, add, duplicate and a setting) and undoes them in reverse
// order through the window's undo action. Then it undoes the typing with Ctrl+Z in the editor and
// redoes it.
TEST_F(TeacherWindowTest, UndoGoesBackThroughTextListAndSettings) {
    type(0, "первый");
    click("add");
    click("duplicate");
    window_.settingsPanel()->findChild<QSpinBox*>("minutes")->setValue(45);
    ASSERT_EQ(window_.test().questionCount(), 3);
    QAction* undo = window_.findChild<QAction*>("undo");
    undo->trigger();
    // 20 is the minutes value of a new test, as restored here by undoing the change to 45.
    EXPECT_EQ(window_.test().settings().minutes, 20);
    undo->trigger();
    // The duplicate is undone before the add, so the count falls from 3 to 2 to 1.
    EXPECT_EQ(window_.test().questionCount(), 2);
    undo->trigger();
    EXPECT_EQ(window_.test().questionCount(), 1);
    // Ctrl+Z in an editor undoes through the test's stack too.
    editor(0)->setFocus();
    QTest::keyClick(editor(0), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window_.test().document(0, 0)->toPlainText(), "");
    // With every change undone, the test is back at its unmodified state.
    EXPECT_FALSE(window_.isWindowModified());
    window_.findChild<QAction*>("redo")->trigger();
    EXPECT_EQ(window_.test().document(0, 0)->toPlainText(), "первый");

    // Deleting the only question leaves an empty test, and undo brings the question back with its
    // text.
    click("delete");
    EXPECT_EQ(window_.test().questionCount(), 0);
    undo->trigger();
    ASSERT_EQ(window_.test().questionCount(), 1);
    EXPECT_EQ(window_.test().document(0, 0)->toPlainText(), "первый");
}

TEST_F(TeacherWindowTest, SettingsSayWhetherTheStudentProgramAcceptsTheTest) {
    QLabel* acceptance = window_.settingsPanel()->acceptanceLabel();
    auto* perTest = window_.settingsPanel()->findChild<QSpinBox*>("questionsPerTest");
    // With one question and one per test the label refuses. With two questions and one per test it
    // accepts, and with two and two it refuses again.
    perTest->setValue(1);
    EXPECT_TRUE(acceptance->text().contains("will not accept")) << acceptance->text().toStdString();
    click("add");
    EXPECT_FALSE(acceptance->text().contains("will not accept")) << acceptance->text().toStdString();
    perTest->setValue(2);
    EXPECT_TRUE(acceptance->text().contains("will not accept"));
    // Out-of-range values are clamped. questionsPerTest stops at 100, and minutes stops at 1439 in
    // the test's own settings, so the spin box writes through to them.
    perTest->setValue(500);
    EXPECT_EQ(perTest->value(), 100);
    auto* minutes = window_.settingsPanel()->findChild<QSpinBox*>("minutes");
    minutes->setValue(5000);
    EXPECT_EQ(window_.test().settings().minutes, 1439);
}

TEST_F(TeacherWindowTest, ListMarksQuestionsTheStudentProgramWouldStumbleOn) {
    // The UserRole of a row is the list of problems found in that question.
    const auto problems = [this](int row) {
        return entry(row, Qt::UserRole).toStringList();
    };
    // A new question starts with these two problems.
    EXPECT_EQ(problems(0).size(), 2);  // empty question, empty right answer
    fillQuestion("Столица");
    EXPECT_TRUE(problems(0).isEmpty()) << problems(0).join(", ").toStdString();
    // Slot 2 becomes "Столица ответ 2x", and slot 3 is then replaced by that same text.
    // textCursor() returns a copy that carries the selectAll selection, so insertText replaces the
    // whole answer.
    type(2, "x");
    editor(3)->selectAll();
    editor(3)->textCursor().insertText(editor(2)->toPlainText());
    EXPECT_EQ(problems(0), QStringList({"Two answers are equal"}));
}

TEST_F(TeacherWindowTest, TheJournalTabHidesTheEditorsFormatBar) {
    // Index 1 is the journal tab and index 0 the editor, as the test name says.
    window_.tabs()->setCurrentIndex(1);
    EXPECT_FALSE(window_.formatToolBar()->isVisible());
    window_.tabs()->setCurrentIndex(0);
    EXPECT_TRUE(window_.formatToolBar()->isVisible());
}

TEST_F(TeacherWindowTest, SettingsAreTheTestsOwnNotTheUsers) {
    // The user's config folder, the XDG default when the variable is unset. The check keeps the
    // clear in SetUp away from any settings file there.
    const QString usersOwn = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + "/.config");
    EXPECT_FALSE(QSettings().fileName().startsWith(usersOwn)) << QSettings().fileName().toStdString();
}

TEST_F(TeacherWindowTest, UnsavedChangesAskSaveDiscardOrCancel) {
    type(0, "не сохранено");
    // Cancel makes close() return false and leaves the window open.
    dialogs_.unsaved = UnsavedChoice::Cancel;
    const QString path = dir_.filePath("asked.qzt");
    dialogs_.savePath = path;

    EXPECT_FALSE(window_.close());
    EXPECT_EQ(dialogs_.unsavedAsked, 1);
    EXPECT_TRUE(window_.isVisible());

    // The test is still untitled, so Save writes to dialogs_.savePath.
    dialogs_.unsaved = UnsavedChoice::Save;
    EXPECT_TRUE(window_.files().closeTest());
    EXPECT_EQ(readTestDocument(path).questions.at(0).question.contains("\\'ed\\'e5"), true);  // "не" in cp1251

    type(0, "ещё");
    dialogs_.unsaved = UnsavedChoice::Discard;
    EXPECT_TRUE(window_.close());
    // Three questions so far: the cancelled close, the closeTest that saved, and this close that
    // discards.
    EXPECT_EQ(dialogs_.unsavedAsked, 3);
}

TEST_F(TeacherWindowTest, SaveAndSaveAsAnswerTheirKeysWhateverKeysThePlatformBinds) {
    // Shortcuts reach only an active window, so key clicks sent earlier could go unanswered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    type(0, "ключи");
    const QString path = dir_.filePath("keys.qzt");
    dialogs_.savePath = path;
    QTest::keyClick(editor(0), Qt::Key_S, Qt::ControlModifier);  // untitled, so it asks for a path
    EXPECT_EQ(dialogs_.savePathAsked, 1);
    // Save As asks for a path every time, so the count rises even though the test now has one.
    QTest::keyClick(editor(0), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs_.savePathAsked, 2);
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(TeacherWindowTest, RecoveryCopyHoldsUnsavedChanges) {
    type(0, "черновик");
    // Writes the copy at once rather than waiting for the window to write it on its own.
    window_.files().recoveryCopy().write();
    ASSERT_TRUE(RecoveryCopy::exists());
    EXPECT_EQ(readTestDocument(RecoveryCopy::path()).questions.size(), 1u);
    dialogs_.unsaved = UnsavedChoice::Discard;
    ASSERT_TRUE(window_.files().closeTest());
    // Discarding the changes removes the recovery copy along with them.
    EXPECT_FALSE(RecoveryCopy::exists());
}

namespace {

// Two questions taken, one changed to fit (true/false), one left out (several correct answers).
const QByteArray GiftBank = R"(::Вода::Формула воды? { =H2O ~HO ~H2O2 ~OH ~O2 }

::Земля::Земля круглая? { TRUE }

::Много::Какие из них металлы? { ~%50%железо ~%50%медь ~сера }

::Столица::Столица России? { =Москва ~Казань ~Омск }
)";

}  // namespace

// Real dragging cannot be driven offscreen: the offscreen platform ends every drag at once, and
// the application delivers no drop event while no drag is under way. The list's drop handler is
// given the drop a drag would end with, at the place of the target row.
TEST_F(TeacherWindowTest, DroppingAQuestionOnAnotherPlaceMovesItAsOneUndoStep) {
    // Four questions, Q1 to Q4. Each drop moves the first row and checks where it ends up.
    makeQuestions(4);
    QuestionListView* list = window_.questionList()->list();
    // Selects row 0 and builds the MIME data a drag of that row would carry. It returns true only
    // if the drop was accepted and its action changed from MoveAction, so a view that sees a move
    // would not also remove the source row itself.
    const auto dropFirstAt = [&](const QPoint& point) {
        window_.questionList()->selectQuestion(0);
        std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(0, 0)}));
        QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        const auto accepted = [&drop] { return drop.isAccepted() && drop.dropAction() != Qt::MoveAction; };
        list->dropEvent(&drop);
        return accepted();
    };
    const QRect third = rowRect(2);
    // A point a quarter height below the centre of row 2 lies in its lower half, so Q1 goes after
    // Q3 and becomes current at row 2.
    EXPECT_TRUE(dropFirstAt(third.center() + QPoint(0, third.height() / 4)));  // lower half: after it
    EXPECT_EQ(questionTexts(), QStringList({"Q2", "Q3", "Q1", "Q4"}));
    EXPECT_EQ(window_.questionList()->currentQuestion(), 2);
    EXPECT_EQ(entry(2).toString(), "3. Q1");
    // Four rows confirm that the dragged row was not left behind as a copy as well.
    EXPECT_EQ(list->model()->rowCount(), 4);  // the list holds each question once after the drop

    window_.findChild<QAction*>("undo")->trigger();
    EXPECT_EQ(questionTexts(), QStringList({"Q1", "Q2", "Q3", "Q4"}));
    window_.findChild<QAction*>("redo")->trigger();
    EXPECT_EQ(questionTexts(), QStringList({"Q2", "Q3", "Q1", "Q4"}));

    const QRect fourth = rowRect(3);
    // Below the last row moves the first, Q2, to the end: Q2 Q3 Q1 Q4 becomes Q3 Q1 Q4 Q2.
    dropFirstAt(fourth.bottomLeft() + QPoint(4, 20));  // below the last: to the end
    EXPECT_EQ(questionTexts(), QStringList({"Q3", "Q1", "Q4", "Q2"}));
    const QRect first = rowRect(0);
    // The step count is kept so the next check can show that a drop onto the row's own place
    // pushes no undo command.
    const int steps = window_.test().undoStack().count();
    dropFirstAt(first.topLeft() + QPoint(4, 1));  // onto its own place: nothing changes
    EXPECT_EQ(window_.test().undoStack().count(), steps);
    EXPECT_EQ(questionTexts(), QStringList({"Q3", "Q1", "Q4", "Q2"}));
}

// Appends the bank to two existing questions. It checks the order, the summary and the per-row
// warnings, then that one undo removes the whole import.
TEST_F(TeacherWindowTest, ImportAppendsABankAsOneStepAndMarksWhatItChanged) {
    makeQuestions(2);
    dialogs_.importTarget = ImportTarget::Append;
    const int steps = window_.test().undoStack().count();
    ASSERT_TRUE(window_.banks().importFile(writeFile("bank.gift.txt", GiftBank)));
    // "Много" has several right answers and is left out, so three of the bank's four questions
    // follow Q1 and Q2.
    EXPECT_EQ(questionTexts(), QStringList({"Q1", "Q2", "Формула воды?", "Земля круглая?", "Столица России?"}));
    EXPECT_EQ(dialogs_.headline, QString("3 questions imported, 1 skipped, 0 with something dropped."));
    // The window shows exactly the summary that summaryText gives for a direct import of the same
    // file, adding nothing of its own.
    EXPECT_EQ(dialogs_.summary, summaryText("bank.gift.txt", importBankFile(dir_.filePath("bank.gift.txt")).report));
    EXPECT_TRUE(dialogs_.summary.contains("skipped: line 5 \"Много\"")) << dialogs_.summary.toStdString();
    // Row 2, the water question, was taken as it was, so it has no warning and no tool tip.
    EXPECT_TRUE(entry(2, ImportWarningRole).toString().isEmpty());
    EXPECT_TRUE(entry(2, Qt::ToolTipRole).toString().isEmpty());
    // Row 3, "Земля", was changed to fit true/false. Row 4, "Столица", has a warning mentioning
    // its 3 answers.
    EXPECT_TRUE(entry(3, ImportWarningRole).toString().contains("true/false"));
    EXPECT_TRUE(entry(4, ImportWarningRole).toString().contains("3 answers"));
    EXPECT_TRUE(entry(3, Qt::ToolTipRole).toString().contains("Imported with a warning"));
    EXPECT_FALSE(entry(3, Qt::DecorationRole).value<QIcon>().isNull());

    EXPECT_EQ(window_.test().undoStack().count(), steps + 1);
    window_.findChild<QAction*>("undo")->trigger();
    EXPECT_EQ(questionTexts(), QStringList({"Q1", "Q2"}));
}

// An untouched new test is replaced outright, so no import target is asked. The result counts as
// unsaved because it exists only in memory.
TEST_F(TeacherWindowTest, ImportIntoAnUntouchedNewTestTakesItsPlaceWithoutAsking) {
    dialogs_.importTarget = ImportTarget::Append;
    ASSERT_TRUE(window_.banks().importFile(writeFile("bank.gift.txt", GiftBank)));
    EXPECT_EQ(dialogs_.importTargetAsked, 0);
    EXPECT_EQ(questionTexts(), QStringList({"Формула воды?", "Земля круглая?", "Столица России?"}));
    EXPECT_TRUE(window_.isWindowModified());
}

TEST_F(TeacherWindowTest, ImportIntoANewTestAndOpeningABankGiveAnUnsavedTest) {
    makeQuestions(2);
    const QString bank = writeFile("bank.gift.txt", GiftBank);
    dialogs_.unsaved = UnsavedChoice::Discard;
    // The first round imports into a new test and the second opens the bank as a file. Each round
    // types first, so there is an unsaved edit to ask about.
    for (const bool byOpen : {false, true}) {
        SCOPED_TRACE(byOpen ? "Open" : "Import");
        dialogs_.importTarget = ImportTarget::NewTest;
        type(0, " правка");
        // Open asks about unsaved changes before it opens the file, as Import does before it replaces.
        ASSERT_TRUE(byOpen ? window_.files().openFile(bank) : window_.banks().importFile(bank));
        EXPECT_EQ(questionTexts(), QStringList({"Формула воды?", "Земля круглая?", "Столица России?"}));
        // The title is the file name without its last suffix: "bank.gift.txt" gives "bank.gift".
        EXPECT_EQ(window_.test().settings().title, "bank.gift");
        EXPECT_TRUE(window_.files().path().isEmpty());
        EXPECT_TRUE(window_.isWindowModified());
        EXPECT_TRUE(window_.windowTitle().startsWith("Untitled"));
        EXPECT_FALSE(entry(1, ImportWarningRole).toString().isEmpty());
        EXPECT_TRUE(dialogs_.summary.contains("3 questions imported")) << dialogs_.summary.toStdString();
    }
    // One question per round; the imported test itself is not asked about again before the next
    // replacement.
    EXPECT_EQ(dialogs_.unsavedAsked, 2);  // the edits before each import were asked about, once
}

// Each broken file must be refused with its file name and the place the reader reports. Neither
// the questions nor the undo stack may change.
TEST_F(TeacherWindowTest, ABrokenBankIsRefusedWithItsPlaceAndNothingImported) {
    makeQuestions(2);
    dialogs_.importTarget = ImportTarget::Append;
    const int steps = window_.test().undoStack().count();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* place;
    } broken[] = {
        {"odd.csv", "Вопрос;\x98;\x01\n", "byte 13: unknown text encoding"},
        {"marked.gift.txt", "\xEF\xBB\xBF::A:: a { =x ~y }\xC3", "byte 20: marked as UTF-8"},
        {"cut.xml", "<quiz><question type=\"multichoice\"><name>", "line 1, column 41"},
        {"loose.aiken.txt", "Вопрос?\nA) да\nпросто строка\n", "line 3: expected an option"},
    };
    for (const auto& file : broken) {
        SCOPED_TRACE(file.name);
        // Cleared before each file, so a match cannot come from an earlier round's message.
        dialogs_.error.clear();
        EXPECT_FALSE(window_.banks().importFile(writeFile(file.name, file.bytes)));
        EXPECT_TRUE(dialogs_.error.contains(file.place)) << dialogs_.error.toStdString();
        EXPECT_TRUE(dialogs_.error.contains(file.name)) << dialogs_.error.toStdString();
        EXPECT_EQ(questionTexts(), QStringList({"Q1", "Q2"}));
        EXPECT_EQ(window_.test().undoStack().count(), steps);
    }
}

// The summary and the errors come from the readers, which know no widgets; they still speak the
// window's language. The translator goes before the next test, which expects English.
TEST_F(TeacherWindowTest, ImportSummaryAndErrorsAreInTheInstalledLanguage) {
    QTranslator russian;
    ASSERT_TRUE(russian.load(":/translations/quizzard-teacher_ru"));
    QCoreApplication::installTranslator(&russian);
    // The guard removes the translator when the test ends, even if an ASSERT returns early.
    const auto uninstall = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
    dialogs_.importTarget = ImportTarget::Append;

    ASSERT_TRUE(window_.banks().importFile(writeFile("bank.gift.txt", GiftBank)));
    EXPECT_TRUE(dialogs_.summary.contains("пропущен: строка 5 «Много»: несколько верных ответов"))
        << dialogs_.summary.toStdString();
    // Once the file name and the format's name are removed, any Latin letter left in the summary
    // would be text that was not translated.
    EXPECT_FALSE(QString(dialogs_.summary).remove("bank.gift.txt").remove("GIFT").contains(QRegularExpression("[A-Za-z]")))
        << dialogs_.summary.toStdString();

    EXPECT_FALSE(window_.banks().importFile(writeFile("loose.aiken.txt", "Вопрос?\nA) да\nпросто строка\n")));
    EXPECT_TRUE(dialogs_.error.contains("строка 3: ожидался вариант")) << dialogs_.error.toStdString();

    // The title field holds a number where text is expected.
    EXPECT_FALSE(window_.banks().importFile(writeFile("untitled.json", R"({"title": 5})")));
    EXPECT_TRUE(dialogs_.error.contains("title: ожидался текст")) << dialogs_.error.toStdString();
}

TEST_F(TeacherWindowTest, ExportWritesTheTestInTheChosenFormat) {
    makeQuestions(3);
    dialogs_.importTarget = ImportTarget::Append;
    dialogs_.exported = {dir_.filePath("out.txt"), "aiken"};
    // Writes the three questions in Aiken format to the chosen path.
    ASSERT_TRUE(window_.banks().exportBank());
    EXPECT_EQ(dialogs_.headline, "3 questions exported to out.txt.");
    // The file is read back with the same format named. All three questions come back and none are
    // skipped.
    const ImportResult back = importBankFile(dir_.filePath("out.txt"), "aiken");
    ASSERT_EQ(back.document.questions.size(), 3u);
    EXPECT_EQ(back.report.skipped.size(), 0u);

    // exportTo chooses the format by the .csv suffix, which can only be read. It is refused, and
    // no file is created.
    EXPECT_FALSE(window_.banks().exportTo(dir_.filePath("out.csv")));  // CSV is read only
    EXPECT_TRUE(dialogs_.error.contains("read only")) << dialogs_.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("out.csv")));
}

TEST_F(TeacherWindowTest, RestoredWorkCountsAsUnsavedUntilSaved) {
    type(0, "черновик");
    // The typed draft, taken as a document before the test is closed and discarded.
    const TestDocument unsaved = window_.test().toPackedDocument();
    dialogs_.unsaved = UnsavedChoice::Discard;
    ASSERT_TRUE(window_.files().closeTest());
    // The copy an editor that ended here without a save left behind.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(RecoveryCopy::path()).path()));
    writeTestDocument(RecoveryCopy::path(), unsaved);
    dialogs_.restore = true;
    // restore is true, so the draft comes back and counts as modified until it is saved.
    window_.files().offerRecovery();
    EXPECT_EQ(window_.test().document(0, 0)->toPlainText(), "черновик");
    EXPECT_TRUE(window_.test().isModified());
    EXPECT_TRUE(window_.isWindowModified());

    // A cancelled close keeps both the changes and the recovery copy.
    dialogs_.unsaved = UnsavedChoice::Cancel;
    dialogs_.unsavedAsked = 0;
    EXPECT_FALSE(window_.close());
    EXPECT_EQ(dialogs_.unsavedAsked, 1);
    EXPECT_TRUE(RecoveryCopy::exists());  // still there while unsaved
    dialogs_.savePath = dir_.filePath("restored.qzt");
    // The restored test is untitled, so save uses savePath, and a successful save removes the
    // copy.
    ASSERT_TRUE(window_.files().save());
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_FALSE(RecoveryCopy::exists());
}

// Twelve previews of one question. Each must match the layout layoutPanel2 gives for the preview's
// size and show all five answers in some order, and the orders must not all be the same.
TEST_F(TeacherWindowTest, PreviewLaysOutTheQuestionAsTheTestWindowWithAnswersShuffled) {
    fillQuestion("Столица");
    std::set<std::array<int, 5>> orders;
    for (int attempt = 0; attempt < 12; ++attempt) {
        window_.findChild<QAction*>("preview")->trigger();
        QuestionPreview* preview = window_.findChild<QuestionPreview*>();
        ASSERT_TRUE(preview);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
        const QList<RichTextView*> views = preview->findChildren<RichTextView*>();
        ASSERT_EQ(views.size(), 6);
        const Panel2Layout layout = layoutPanel2(preview->width(), preview->height());
        EXPECT_EQ(views[0]->geometry(), layout.question);
        EXPECT_EQ(views[0]->toPlainText(), "Столица");
        // order[k] is the 0-based index of the answer shown in view k + 1, so an order starting
        // with 3 puts "Столица ответ 4" first.
        std::array<int, 5> order = preview->answerOrder();
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(views[k + 1]->geometry(), layout.answers[static_cast<std::size_t>(k)]);
            EXPECT_EQ(views[k + 1]->toPlainText(), QString("Столица ответ %1").arg(order[static_cast<std::size_t>(k)] + 1));
        }
        // Sorting must give 0 to 4, so each answer appears exactly once.
        std::array<int, 5> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 5>{0, 1, 2, 3, 4}));
        orders.insert(order);
        preview->close();
        // Runs the deferred deletions posted so far before the next round looks the preview up
        // again with findChild.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(orders.size(), 1u);  // 12 orders of 120 all alike: one chance in about 10^24
}

// The student program runs on a copy of the test in a folder of its own; its results, shared and
// local, go there, and the results folder of the program's own param.ini gets nothing.
TEST_F(TeacherWindowTest, TryTheTestRunsTheStudentProgramOnATemporaryFileAndKeepsResultsThere) {
    // The trial runs on the test as edited: three questions, two per test.
    makeQuestions(3);
    window_.settingsPanel()->findChild<QSpinBox*>("questionsPerTest")->setValue(2);
    QTemporaryDir installed, shared;
    // A copy of the student program with its own param.ini, which sends both results and tests to
    // the shared folder.
    const QString program = installed.filePath("quizzard");
    ASSERT_TRUE(QFile::copy(TRIAL_STUDENT, program));
    QFile ini(installed.filePath("param.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[params]\nResultsFilePath=%1\nTestPath=%1\n").arg(shared.path()).toUtf8());
    ini.close();

    TestTrial& trial = window_.trial();
    QSignalSpy finished(&trial, &TestTrial::finished);
    // An empty string means the trial started. Otherwise the string is the reason it could not, as
    // the last check shows.
    ASSERT_EQ(trial.start(window_.test().toTestDocument(), program), QString());
    const QDir folder(trial.folder());
    EXPECT_TRUE(folder.exists("trial.qzt"));
    EXPECT_NE(folder.path(), QDir(dir_.path()).path());
    // Waits up to 30 seconds for the student program to finish.
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(trial.process().exitCode(), 0) << trial.process().readAllStandardError().toStdString();

    // One result file in the trial's folder and one in its Reports subfolder. The shared folder
    // named by param.ini stays empty.
    EXPECT_EQ(folder.entryList({"*.qzr"}, QDir::Files).size(), 1) << folder.entryList().join(", ").toStdString();
    EXPECT_EQ(QDir(folder.filePath("Reports")).entryList({"*.qzr"}, QDir::Files).size(), 1);
    EXPECT_TRUE(QDir(shared.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    // An empty program path is refused with this message.
    EXPECT_EQ(trial.start(window_.test().toTestDocument(), QString()), "the student program is not installed beside this one");
}

TEST_F(TeacherWindowTest, SearchShowsOnlyTheQuestionsWhoseTextsHoldIt) {
    makeQuestions(3);
    auto* search = window_.questionList()->findChild<QLineEdit*>("search");
    QuestionListView* list = window_.questionList()->list();
    // Rows of the list view that are not hidden by the search.
    const auto shown = [list] {
        QList<int> rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (!list->isRowHidden(row)) rows << row;
        return rows;
    };
    // The search waits for a pause in the typing.
    const auto shownAfterPause = [&](const QList<int>& expected) {
        // Waits up to 3 seconds for the expected rows, then returns what is shown, so a timeout
        // appears as a mismatch with the rows actually shown.
        QTest::qWaitFor([&] { return shown() == expected; }, 3000);
        return shown();
    };
    search->setFocus();
    // Lower-case "q2" still finds Q2.
    QTest::keyClicks(search, "q2");
    EXPECT_EQ(shownAfterPause({1}), QList<int>({1}));
    search->clear();
    // Only Q3's fifth answer holds this text, so row 2 is found through an answer.
    search->setText("Q3 ответ 5");  // a text of an answer only
    EXPECT_EQ(shownAfterPause({2}), QList<int>({2}));
    search->clear();
    // An empty search shows every row again.
    EXPECT_EQ(shownAfterPause({0, 1, 2}), QList<int>({0, 1, 2}));
}

// The editor's test goes to paper as it stands, unsaved, through the journal's dialog.
TEST_F(TeacherWindowTest, PaperVariantsOfTheTestInTheEditorAsItStands) {
    // pdftotext is needed to read the written PDF back as text.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    makeQuestions(3);
    const QString pdf = dir_.filePath("paper.pdf");
    int most = 0, offered = 0;
    QString told;
    // trigger opens the dialog modally and blocks. This zero-delay timer runs inside the dialog's
    // own event loop, reads the offered values, fills in one variant and the path, and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PaperVariantsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        most = dialog->questionsEach()->maximum();
        offered = dialog->questionsEach()->value();
        dialog->variants()->setValue(1);
        dialog->path()->setText(pdf);
        dialog->accept();  // the pages are painted while it waits, the notice comes once it closed
    });
    // Repeats every 10 ms until a message box is the active modal widget, then records its text
    // and closes it. The dialog itself fails the cast and is left alone.
    QTimer acceptNotice;
    acceptNotice.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    acceptNotice.start(10);
    window_.findChild<QAction*>("paperVariants")->trigger();
    // The maximum equals the three questions the test has.
    EXPECT_EQ(most, 3) << "no more than the test has";
    EXPECT_EQ(offered, 3) << "the test's questions per test, as far as there are questions";
    EXPECT_TRUE(told.contains("paper-key.pdf")) << told.toStdString();
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    // The PDF holds an answer from each question and the variant's heading.
    for (const char* expected : {"Q1 ответ 1", "Q2 ответ 3", "Q3 ответ 5", "variant 1"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(expected))) << expected << "\n" << pages.toStdString();
    // Making paper does not save the test.
    EXPECT_TRUE(window_.test().isModified());
}
