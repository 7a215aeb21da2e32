// Whole tests in the test window, driven by mouse and keys: moves, scoring, finishing, time-out.
#include "DateTimeText.h"
#include "RichTextView.h"
#include "SharedState.h"
#include "TestFile.h"
#include "TestRun.h"
#include "TestWindowFixture.h"
#include "TimerEvents.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QApplication>

namespace {

const QString FinishQuestion = QStringLiteral("Вы действительно хотите закончить тест?");
const QString TimeIsUp = QStringLiteral("Время вышло!!!");

// The run tests need nothing beyond the shared fixture.
class TestRun : public TestWindowFixture {};

// Answers three of four rows in order, the second one wrongly. Two are correct and three answered,
// and committing the last one closes the window without asking anything.
TEST_F(TestRun, AnsweringEveryQuestionInOrderEndsWithoutAskingAndScoresBoxes) {
    openTest({.questionCount = 3, .rows = 4, .allowReturn = false});
    QStringList positions, shownQuestions;
    bool answersMatchOrder = true;
    runDriving([&](TfrmTest& w) {
        EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("Студент: Иванов Пётр"));
        EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("Группа: ФИ-21"));
        EXPECT_EQ(w.statusPanel(2)->text(), QString());
        EXPECT_EQ(w.Panel5->text(), QStringLiteral("География"));
        EXPECT_FALSE(w.bPrev->isVisible());
        for (int p = 1; p <= 3; ++p) {
            const QuestionSlot& slot = Shared().Record.slot(p);
            positions << w.Panel4->text();
            shownQuestions << plainText(w.rQuestion);
            for (int box = 1; box <= 5; ++box)
                answersMatchOrder &= plainText(w.answerView(box)) == answerText(slot.QuestionRow, slot.AnswerOrder[box - 1]);
            EXPECT_FALSE(w.bNext->isEnabled()) << "a choice is needed before moving on";
            choose(w, p == 2 ? wrongBox(p) : correctBox(p));
            EXPECT_TRUE(w.bNext->isEnabled());
            // After the third commit the window closes by itself, which is why leftOpen is false
            // afterwards.
            click(w.bNext);
        }
    });
    const SharedState& s = Shared();
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(positions, (QStringList{"Вопрос №:1", "Вопрос №:2", "Вопрос №:3"}));
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(shownQuestions[p - 1], questionText(s.Record.slot(p).QuestionRow));
    EXPECT_TRUE(answersMatchOrder);
    EXPECT_EQ(s.Record.slot(1).ChosenBox, correctBox(1));
    EXPECT_EQ(s.Record.slot(2).ChosenBox, wrongBox(2));
    EXPECT_EQ(s.Record.slot(3).ChosenBox, correctBox(3));
    EXPECT_EQ(s.Record.CorrectCount, 2);
    EXPECT_EQ(s.AnsweredCount, 3);
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_TRUE(notices.notices.isEmpty());
    EXPECT_EQ(s.ContinueFlag, 1);
}

// Step by step, Next skips 1 and shows 2. Committing 2 shows 3. Prev from 3 passes the answered 2
// and lands on 1. Prev from 1 wraps to 4. Committing 4 through Prev lands on 3, and committing 3
// moves on to the one left, 1. That gives three correct and one wrong out of four.
TEST_F(TestRun, WithReturnSkippedQuestionsComeBackAndAnsweredOnesNeverDo) {
    openTest({.questionCount = 4, .rows = 6, .allowReturn = true, .resultHere = true});
    QStringList positions;
    runDriving([&](TfrmTest& w) {
        EXPECT_TRUE(w.bPrev->isVisible());
        EXPECT_TRUE(w.bNext->isEnabled());
        // With resultHere the third panel shows the score as well as the answered count.
        EXPECT_EQ(w.statusPanel(2)->text(), QStringLiteral("Баллов: 0. Отвечено вопросов: 0"));
        click(w.bNext);  // skip 1
        positions << w.Panel4->text();
        choose(w, correctBox(2));
        click(w.bNext);  // commit 2
        positions << w.Panel4->text();
        EXPECT_EQ(w.statusPanel(2)->text(), QStringLiteral("Баллов: 1. Отвечено вопросов: 1"));
        click(w.bPrev);  // from 3 back past the answered 2
        positions << w.Panel4->text();
        click(w.bPrev);  // from 1 back, wrapping to 4
        positions << w.Panel4->text();
        choose(w, wrongBox(4));
        click(w.bPrev);  // "< Назад" commits too
        positions << w.Panel4->text();
        EXPECT_EQ(w.statusPanel(2)->text(), QStringLiteral("Баллов: 1. Отвечено вопросов: 2"));
        choose(w, correctBox(3));
        click(w.bNext);
        positions << w.Panel4->text();
        choose(w, correctBox(1));
        click(w.bNext);
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(positions, (QStringList{"Вопрос №:2", "Вопрос №:3", "Вопрос №:1", "Вопрос №:4", "Вопрос №:3",
                                      "Вопрос №:1"}));
    const SharedState& s = Shared();
    EXPECT_EQ(s.Record.CorrectCount, 3);
    EXPECT_EQ(s.AnsweredCount, 4);
    EXPECT_EQ(s.Record.slot(4).ChosenBox, wrongBox(4));
    EXPECT_TRUE(notices.questions.isEmpty());
}

// Once question 1 is answered, Next on question 2 can only show 2 again. Without resultHere the
// panel shows just the count, and the runner closes the open window.
TEST_F(TestRun, TheLastUnansweredQuestionIsShownAgainWhenSkipped) {
    openTest({.questionCount = 2, .rows = 3, .allowReturn = true});
    QStringList positions;
    runDriving([&](TfrmTest& w) {
        choose(w, correctBox(1));
        click(w.bNext);
        click(w.bNext);
        positions << w.Panel4->text() << w.statusPanel(2)->text();
    });
    EXPECT_TRUE(leftOpen);
    EXPECT_EQ(positions, (QStringList{"Вопрос №:2", "Отвечено вопросов: 1"}));
}

// answers is the queue of replies handed out one per finish question. closes and questionsAsked
// are the expected outcome.
struct FinishCase {
    const char* name;
    std::function<void(TfrmTest&)> trigger;
    std::deque<bool> answers;
    bool closes;
    int questionsAsked;
};

class FinishEarly : public TestRun, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishEarly, AsksAndActsOnlyOnYes) {
    const FinishCase& c = GetParam();
    openTest({.questionCount = 3, .rows = 4});
    notices.answers = c.answers;
    bool openAfter = true;
    runDriving([&](TfrmTest& w) {
        // A choice alone is not committed, so slot 1 stays at 0 and the score at 0 whichever way
        // the test ends.
        choose(w, correctBox(1));  // chosen, never committed: does not count
        c.trigger(w);
        openAfter = w.isVisible();
    });
    EXPECT_EQ(!openAfter, c.closes);
    // Builds a list of questionsAsked copies of the finish question.
    EXPECT_EQ(notices.questions, QStringList(c.questionsAsked, FinishQuestion));
    EXPECT_EQ(Shared().Record.slot(1).ChosenBox, 0);
    EXPECT_EQ(Shared().Record.CorrectCount, 0);
    EXPECT_EQ(Shared().ContinueFlag, 1);
}

// After a first No, bEnd and Escape ask a second time, and only a Yes to either question closes
// the window. The close box asks once. Cases that stay open are closed afterwards by the runner.
INSTANTIATE_TEST_SUITE_P(
    Triggers, FinishEarly,
    ::testing::Values(
        FinishCase{"ButtonYes", [](TfrmTest& w) { QTest::mouseClick(w.bEnd, Qt::LeftButton); }, {true}, true, 1},
        FinishCase{"ButtonNoThenYes", [](TfrmTest& w) { QTest::mouseClick(w.bEnd, Qt::LeftButton); }, {false, true}, true, 2},
        FinishCase{"ButtonNoNo", [](TfrmTest& w) { QTest::mouseClick(w.bEnd, Qt::LeftButton); }, {false, false}, false, 2},
        FinishCase{"EscapeYes", [](TfrmTest& w) { QTest::keyClick(w.rAnswer1, Qt::Key_Escape); }, {true}, true, 1},
        FinishCase{"EscapeNoNo", [](TfrmTest& w) { QTest::keyClick(w.rAnswer1, Qt::Key_Escape); }, {false, false}, false, 2},
        FinishCase{"CloseBoxYes", [](TfrmTest& w) { w.close(); }, {true}, true, 1},
        FinishCase{"CloseBoxNo", [](TfrmTest& w) { w.close(); }, {false}, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestRun, TimeRunsOutOnTheFirstTickPastTheLimitAndDropsTheUncommittedChoice) {
    openTest({.questionCount = 3, .rows = 4, .minutes = 5});
    QStringList clockTexts;
    bool openAtLimit = false;
    runDriving([&](TfrmTest& w) {
        // Before the first tick, the time panel still carries its design-time text.
        EXPECT_EQ(w.pnlTime->text(), QStringLiteral("pnlTime"));
        choose(w, correctBox(1));
        // Elapsed time reaches exactly the 300000 ms limit. The panel shows elapsed/remaining as
        // 5:00/0:00 and the window stays open.
        clock.advanceMs(5 * 60 * 1000);
        w.Timer1Timer();
        clockTexts << w.pnlTime->text();
        openAtLimit = w.isVisible();
        // One more second gives 301 s elapsed and −1 s remaining, and the test ends with the
        // time-up notice. The uncommitted choice is dropped, and ElapsedTime is 301 / 86400 of a
        // day.
        clock.advanceMs(1000);
        w.Timer1Timer();
        clockTexts << w.pnlTime->text();
    });
    EXPECT_TRUE(openAtLimit) << "elapsed time equal to the limit does not end the test";
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(clockTexts, (QStringList{longTimeText(5 / 1440.0) + "/" + longTimeText(0),
                                       longTimeText(301 / 86400.0) + "/" + longTimeText(-1 / 86400.0)}));
    EXPECT_EQ(notices.notices, QStringList{TimeIsUp});
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(Shared().Record.slot(1).ChosenBox, 0);
    EXPECT_DOUBLE_EQ(Shared().ElapsedTime, 301 / 86400.0);
}

TEST_F(TestRun, TheClockTicksByItselfAndTimesOutInTheModalWait) {
    openTest({.questionCount = 3, .rows = 4, .minutes = 1});
    bool closedByTick = false;
    int interval = 0;
    runDriving([&](TfrmTest& w) {
        interval = w.Timer1->interval();
        clock.advanceMs(61 * 1000);
        // Makes the real Timer1 due, so the tick arrives through the modal event loop rather than
        // a direct call. qWaitFor then waits up to 3000 ms for the window to close.
        ASSERT_TRUE(makeTimerDue(w.Timer1)) << "the clock is not running";
        closedByTick = QTest::qWaitFor([&] { return !w.isVisible(); }, 3000);
    });
    EXPECT_EQ(interval, 1000);
    EXPECT_TRUE(closedByTick) << "the tick was not delivered in the modal wait within 3 s";
    EXPECT_EQ(notices.notices, QStringList{TimeIsUp});
}

TEST_F(TestRun, ATestRunningAcrossMidnightStillTimesOut) {
    openTest({.questionCount = 3, .rows = 4, .minutes = 5});
    // Wall time is a fraction of a day: 1 − 60/86400 is 23:59:00.
    clock.time = 1.0 - 60 / 86400.0;  // 23:59:00
    runDriving([&](TfrmTest& w) {
        // The monotonic clock moves 360000 ms while the wall clock wraps to 00:05:00. The expected
        // ElapsedTime of 6 / 1440 (six minutes) follows the monotonic clock, because the
        // wall-clock difference would be negative.
        clock.monotonic += 6 * 60 * 1000;
        clock.time = 5 / 1440.0;  // 00:05:00 the next day
        w.Timer1Timer();
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(notices.notices, QStringList{TimeIsUp});
    EXPECT_DOUBLE_EQ(Shared().ElapsedTime, 6 / 1440.0);
}

TEST_F(TestRun, AQuestionThatFailsToLoadEndsTheTestAndLeavesTheViewsAsTheyWere) {
    openTest({.questionCount = 3, .rows = 4});
    QStringList before, after;
    runDriving([&](TfrmTest& w) {
        before << plainText(w.rQuestion);
        for (int box = 1; box <= 5; ++box) before << plainText(w.answerView(box));
        choose(w, correctBox(1));
        // Closing the table mid-run makes the next question's load fail when Next commits the
        // first answer.
        CloseTestTable();
        click(w.bNext);
        after << plainText(w.rQuestion);
        for (int box = 1; box <= 5; ++box) after << plainText(w.answerView(box));
    });
    EXPECT_FALSE(leftOpen);
    const QuestionSlot& first = Shared().Record.slot(1);
    EXPECT_EQ(before.first(), questionText(first.QuestionRow));
    EXPECT_EQ(after, before) << "no view had taken the failing question, so none may change";
    EXPECT_EQ(Shared().Record.CorrectCount, 1) << "answers committed before the failure count";
    EXPECT_TRUE(notices.notices.isEmpty()) << "a failed move ends the test without a message of its own";
    EXPECT_EQ(Shared().ContinueFlag, 1);
    // The pending choice is reset to 0 even though the move failed.
    EXPECT_EQ(Shared().PendingAnswer, 0);
}

TEST_F(TestRun, AQuestionFailingAtItsThirdShownAnswerChangesOnlyTheViewsBeforeIt) {
    // Row 2, answer 3 is corrupted, and the window is used directly, without StartTest or
    // runDriving.
    openTest({.questionCount = 1, .rows = 2, .damagedAnswer = {{2, 3}}});
    TfrmTest window;
    // ShowQuestion fills whatever frmTest points to, so the local window is installed here and
    // cleared before it goes out of scope.
    frmTest = &window;
    Shared().CurrentPosition = 1;
    QuestionSlot& slot = Shared().Record.slot(1);
    slot.AnswerOrder = {1, 2, 3, 4, 5};
    ShowQuestion(1);
    // With order {2, 4, 3, 1, 5}, the damaged answer 3 loads into the third view. Views 1 and 2
    // take row 2's answers 2 and 4, while views 3 to 5 keep row 1's answers 3, 4 and 5.
    slot.AnswerOrder = {2, 4, 3, 1, 5};  // the broken answer 3 is shown third
    EXPECT_THROW(ShowQuestion(2), TestFileError);
    frmTest = nullptr;
    EXPECT_EQ(plainText(window.rQuestion), questionText(2));
    EXPECT_EQ(plainText(window.rAnswer1), answerText(2, 2));
    EXPECT_EQ(plainText(window.rAnswer2), answerText(2, 4));
    EXPECT_EQ(plainText(window.rAnswer3), answerText(1, 3)) << "the failing view keeps the previous question";
    EXPECT_EQ(plainText(window.rAnswer4), answerText(1, 4));
    EXPECT_EQ(plainText(window.rAnswer5), answerText(1, 5));
}

TEST_F(TestRun, AFirstQuestionThatFailsToLoadStopsTheLoop) {
    openTest({.questionCount = 3, .rows = 4});
    // With the table closed, the first question cannot load, so the window is never shown.
    CloseTestTable();
    bool shown = false;
    // If a window were shown, this would close it at once. processEvents below runs it, and it
    // must find frmTest null.
    QTimer::singleShot(0, [&] { shown = frmTest != nullptr; if (frmTest) frmTest->done(0); });
    StartTest();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(notices.notices, QStringList{QStringLiteral("Ошибка загрузки в StartTest")});
    EXPECT_EQ(Shared().ContinueFlag, 0);
    EXPECT_EQ(frmTest, nullptr);
}

TEST_F(TestRun, ASecondTestStartsFromZeroAndAsksAgain) {
    openTest({.questionCount = 1, .rows = 2});
    runDriving([&](TfrmTest& w) {
        choose(w, correctBox(1));
        click(w.bNext);
    });
    EXPECT_EQ(Shared().AnsweredCount, 1);
    // Everything between the runs comes from ResetRun: the answered count starts again at 0, and
    // one Yes is queued for the close question.
    ResetRun();
    notices.answers = {true};
    int answeredAtStart = -1;
    runDriving([&](TfrmTest& w) {
        answeredAtStart = Shared().AnsweredCount;
        w.close();
    });
    EXPECT_EQ(answeredAtStart, 0);
    EXPECT_EQ(notices.questions.size(), 1);
    EXPECT_FALSE(leftOpen);
}

}  // namespace

namespace {

// Enter presses the button that has the focus, and only elsewhere the default button bNext.
TEST_F(TestWindowFixture, EnterPressesTheFocusedButton) {
    // With nothing committed, Enter on rAnswer1 presses the default bNext, moving to 2. Enter on
    // bPrev goes back to 1. Enter on bEnd asks twice and the window stays on 1 until the runner
    // closes it.
    openTest({.questionCount = 3, .rows = 4, .allowReturn = true});
    QStringList positions;
    runDriving([&](TfrmTest& w) {
        QApplication::setActiveWindow(&w);
        w.rAnswer1->setFocus();
        QTest::keyClick(w.rAnswer1, Qt::Key_Return);
        positions << w.Panel4->text();
        w.bPrev->setFocus();
        QTest::keyClick(w.bPrev, Qt::Key_Return);
        positions << w.Panel4->text();
        w.bEnd->setFocus();
        QTest::keyClick(w.bEnd, Qt::Key_Return);
        positions << w.Panel4->text();
    });
    EXPECT_EQ(positions, (QStringList{"Вопрос №:2", "Вопрос №:1", "Вопрос №:1"}));
    EXPECT_EQ(notices.questions.size(), 2) << "Enter on \"Закончить\" asks, and a No asks once more";
}

}  // namespace
