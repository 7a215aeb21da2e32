// The question list as a Qt model: the edited test's list changes come as inserted, removed and
// moved rows, never as a reset, so that the question the teacher is on stays current through
// them and through their undo.
#include "EditedTest.h"
#include "FakeTeacherDialogs.h"
#include "QuestionEditor.h"
#include "QuestionList.h"
#include "QuestionListView.h"
#include "RtfWriter.h"
#include "TeacherWindow.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Warnings of Qt's model tester, kept for the test to look at. The tester expects the row after an
// inserted or removed one to show what it showed before; here it shows its new number, and the
// numbers have a test of their own.
QStringList modelWarnings;

void keepModelWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("(c.next)")) modelWarnings << message;
}

class QuestionListModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        TestDocument document;
        for (int i = 1; i <= 5; ++i) {
            AuthoredQuestion question;
            question.question = plainTextToRtf(QString("Q%1").arg(i));
            document.questions.push_back(question);
        }
        window_.test().load(document);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    QAbstractItemModel& model() { return *window_.questionList()->list()->model(); }
    QStringList rows() {
        QStringList shown;
        for (int row = 0; row < model().rowCount(); ++row) shown << model().index(row, 0).data().toString();
        return shown;
    }
    // The current question's text, as the list and the editor have it.
    QString currentInList() { return window_.test().plainText(window_.questionList()->currentQuestion(), 0); }
    QString inEditor() { return window_.questionEditor()->editor(0)->toPlainText(); }
    void undo() { window_.test().undoStack().undo(); }

    FakeTeacherDialogs dialogs_;
    ScopedTeacherDialogs scopedDialogs_{dialogs_};
    TeacherWindow window_;
};

TEST_F(QuestionListModelTest, ListChangesAndTheirUndoAreRowsInsertedRemovedAndMovedNeverAReset) {
    modelWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepModelWarnings);
    {
        QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        QSignalSpy resets(&model(), &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model(), &QAbstractItemModel::rowsMoved);
        EditedTest& test = window_.test();
        test.addQuestion(1);
        test.duplicateQuestion(0);
        test.deleteQuestion(3);
        test.moveQuestion(0, 4);
        test.moveQuestion(4, 1);
        test.appendQuestions(std::vector<AuthoredQuestion>(2), {}, {});
        while (test.undoStack().canUndo()) undo();
        while (test.undoStack().canRedo()) test.undoStack().redo();
        EXPECT_EQ(resets.count(), 0);
        // Each way: added, duplicated and appended are inserted rows, deleted a removed one.
        EXPECT_EQ(inserted.count(), 3 + 1 + 3);
        EXPECT_EQ(removed.count(), 1 + 3 + 1);
        EXPECT_EQ(moved.count(), 2 + 2 + 2);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(modelWarnings.isEmpty()) << modelWarnings.join('\n').toStdString();
}

// Each row shows its number: the rows after a change show their new ones.
TEST_F(QuestionListModelTest, RowsAfterAChangeShowTheirNewNumbers) {
    window_.test().deleteQuestion(1);
    EXPECT_EQ(rows(), QStringList({"1. Q1", "2. Q3", "3. Q4", "4. Q5"}));
    window_.test().moveQuestion(3, 0);
    EXPECT_EQ(rows(), QStringList({"1. Q5", "2. Q1", "3. Q3", "4. Q4"}));
    undo();
    undo();
    EXPECT_EQ(rows(), QStringList({"1. Q1", "2. Q2", "3. Q3", "4. Q4", "5. Q5"}));
}

TEST_F(QuestionListModelTest, TheCurrentQuestionStaysCurrentThroughChangesOfOthersAndTheirUndo) {
    const struct {
        const char* change;
        std::function<void(EditedTest&)> make;
        int rowAfter;
    } cases[] = {
        {"a question added before it", [](EditedTest& t) { t.addQuestion(0); }, 3},
        {"a question added after it", [](EditedTest& t) { t.addQuestion(4); }, 2},
        {"a question before it deleted", [](EditedTest& t) { t.deleteQuestion(0); }, 1},
        {"a question moved from before it to after it", [](EditedTest& t) { t.moveQuestion(0, 4); }, 1},
        {"a question moved from after it to before it", [](EditedTest& t) { t.moveQuestion(4, 1); }, 3},
        {"questions appended", [](EditedTest& t) { t.appendQuestions(std::vector<AuthoredQuestion>(2), {}, {}); }, 2},
    };
    QSignalSpy resets(&model(), &QAbstractItemModel::modelAboutToBeReset);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        window_.questionList()->selectQuestion(2);
        c.make(window_.test());
        EXPECT_EQ(window_.questionList()->currentQuestion(), c.rowAfter);
        EXPECT_EQ(currentInList(), "Q3");
        EXPECT_EQ(inEditor(), "Q3");
        undo();
        EXPECT_EQ(window_.questionList()->currentQuestion(), 2);
        EXPECT_EQ(currentInList(), "Q3");
        EXPECT_EQ(inEditor(), "Q3");
    }
    EXPECT_EQ(resets.count(), 0);
}

// The list's own buttons move the current question through the model; it stays current.
TEST_F(QuestionListModelTest, MovingTheCurrentQuestionUpAndDownKeepsItCurrent) {
    QuestionList& list = *window_.questionList();
    list.selectQuestion(2);
    list.moveUp();
    list.moveUp();
    EXPECT_EQ(rows(), QStringList({"1. Q3", "2. Q1", "3. Q2", "4. Q4", "5. Q5"}));
    EXPECT_EQ(list.currentQuestion(), 0);
    list.moveUp();  // the first stays first
    EXPECT_EQ(list.currentQuestion(), 0);
    list.moveDown();
    EXPECT_EQ(list.currentQuestion(), 1);
    EXPECT_EQ(inEditor(), "Q3");
    undo();
    EXPECT_EQ(list.currentQuestion(), 0);
    EXPECT_EQ(inEditor(), "Q3");
}

// Delete leaves the teacher on the question that takes the deleted one's place, or on the last.
TEST_F(QuestionListModelTest, DeletingTheCurrentQuestionGoesOnToTheNextOneOrTheLast) {
    QuestionList& list = *window_.questionList();
    list.selectQuestion(1);
    list.deleteQuestion();
    EXPECT_EQ(list.currentQuestion(), 1);
    EXPECT_EQ(inEditor(), "Q3");
    list.selectQuestion(3);
    list.deleteQuestion();
    EXPECT_EQ(list.currentQuestion(), 2);
    EXPECT_EQ(inEditor(), "Q4");
}

// A test opened anew starts at its first question; questions coming into an empty list make the
// first of them current.
TEST_F(QuestionListModelTest, ANewTestStartsAtItsFirstQuestionAndAnEmptyListTakesTheFirstThatComes) {
    QuestionList& list = *window_.questionList();
    list.selectQuestion(4);
    TestDocument other;
    other.questions.resize(2);
    other.questions[0].question = plainTextToRtf("другой");
    window_.test().load(other);
    EXPECT_EQ(list.currentQuestion(), 0);
    EXPECT_EQ(inEditor(), "другой");
    window_.test().deleteQuestion(1);
    list.selectQuestion(0);
    list.deleteQuestion();
    EXPECT_EQ(list.currentQuestion(), -1);
    EXPECT_FALSE(window_.questionEditor()->editor(0)->isEnabled());
    undo();
    EXPECT_EQ(list.currentQuestion(), 0);
    EXPECT_EQ(inEditor(), "другой");
    EXPECT_TRUE(window_.questionEditor()->editor(0)->isEnabled());
}

}  // namespace
