// The test window's proportional layout, and choosing an answer with the mouse and the keyboard.
#include "QtPrinting.h"
#include "RichTextView.h"
#include "SharedState.h"
#include "TestLayout.h"
#include "TestWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QPushButton>
#include <QTest>
#include <array>

namespace {

// Expected Panel2 layout for one client size: the question view, the five answer views in two
// columns, and the panel6 rectangle beside the fifth answer.
struct Panel2Case {
    int width, height;
    QRect question;
    std::array<QRect, 5> answers;
    QRect panel6;
};

// The expected rectangles all fit c = (height − 25) / 4 and d = (width − 15) / 2, both in integer
// division and clamped at zero. For 688 x 413: c = 388 / 4 = 97 and d = 673 / 2 = 336. Rows then
// sit at y 107, 209 and 311 (a step of c + 5). The right column starts at x 346 = 10 + d, and the
// question width is width − 10.
TEST(TestLayout, Panel2RowsAndColumnsFollowTheClientSize) {
    const Panel2Case cases[] = {
        // The design size: c = 97, d = 336.
        {688, 413, {5, 5, 678, 97},
         {{{5, 107, 336, 97}, {5, 209, 336, 97}, {5, 311, 336, 97}, {346, 107, 336, 97}, {346, 209, 336, 97}}},
         {346, 311, 336, 97}},
        // One pixel more each way: the integer divisions drop the odd pixel.
        {689, 414, {5, 5, 679, 97},
         {{{5, 107, 337, 97}, {5, 209, 337, 97}, {5, 311, 337, 97}, {347, 107, 337, 97}, {347, 209, 337, 97}}},
         {347, 311, 337, 97}},
        // Too small for the rows: sizes stop at zero instead of going negative.
        {20, 20, {5, 5, 10, 0}, {{{5, 10, 2, 0}, {5, 15, 2, 0}, {5, 20, 2, 0}, {12, 10, 2, 0}, {12, 15, 2, 0}}},
         {12, 20, 2, 0}},
        {0, 0, {5, 5, 0, 0}, {{{5, 10, 0, 0}, {5, 15, 0, 0}, {5, 20, 0, 0}, {10, 10, 0, 0}, {10, 15, 0, 0}}},
         {10, 20, 0, 0}},
    };
    // SCOPED_TRACE labels every failure inside the loop with the size being checked. Without it,
    // the four cases could not be told apart in the output.
    for (const Panel2Case& c : cases) {
        const Panel2Layout layout = layoutPanel2(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(layout.question, c.question);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(layout.answers[k], c.answers[k]) << "answer " << k + 1;
        EXPECT_EQ(layout.panel6, c.panel6);
    }
}

// Expected panel6 button rectangles for a panel size and whether going back is allowed.
// prevVisible tells whether prev is compared at all.
struct Panel6Case {
    int width, height;
    bool allowReturn;
    QRect next, prev, end;
    bool prevVisible;
};

// For 336 x 97 with return, each upper button is 336 / 2 = 168 wide and 97 / 2 = 48 high, and
// "end" fills the lower half. Without return, "next" takes the full width. 337 / 2 = 168 leaves
// the upper pair at 336, one pixel short of the panel. A negative size gives empty rectangles.
TEST(TestLayout, Panel6ButtonsFillTheirHalves) {
    const Panel6Case cases[] = {
        {336, 97, true, {168, 0, 168, 48}, {0, 0, 168, 48}, {0, 48, 336, 48}, true},
        {336, 97, false, {0, 0, 336, 48}, {}, {0, 48, 336, 48}, false},
        // Odd width: the two upper buttons together are one pixel narrower than the panel.
        {337, 98, true, {168, 0, 168, 49}, {0, 0, 168, 49}, {0, 49, 337, 49}, true},
        {-4, -4, true, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
    };
    for (const Panel6Case& c : cases) {
        const Panel6Layout layout = layoutPanel6(c.width, c.height, c.allowReturn);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.allowReturn ? " with return" : ""));
        EXPECT_EQ(layout.next, c.next);
        EXPECT_EQ(layout.end, c.end);
        EXPECT_EQ(layout.prevVisible, c.prevVisible);
        // prev is compared only when visible, so the empty expected rectangle of the no-return
        // case is never checked.
        if (c.prevVisible) {
            EXPECT_EQ(layout.prev, c.prev);
        }
    }
}

class AnswerChoice : public TestWindowFixture {
protected:
    // Sends a button-less MouseMove at (5, 5) straight to the viewport, so hover handling runs
    // without a real pointer.
    static void hover(QWidget* view) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    // A snapshot of the question and the five answer texts, compared later to prove nothing
    // changed them.
    static QStringList texts(const TfrmTest& w) {
        QStringList all{plainText(w.rQuestion)};
        for (int box = 1; box <= 5; ++box) all << plainText(w.answerView(box));
        return all;
    }
};

// Right and middle buttons choose as the left one does. Space chooses but the A key does not, and
// a click on the question leaves the last choice as it was.
TEST_F(AnswerChoice, AnyMouseButtonOrTheSpaceBarChoosesAndOnlyTheLastChoiceCounts) {
    openTest({.questionCount = 3, .rows = 4, .allowReturn = false});
    runDriving([&](TfrmTest& w) {
        const QStringList loaded = texts(w);
        EXPECT_FALSE(w.bNext->isEnabled());

        choose(w, 4, Qt::RightButton);
        EXPECT_EQ(Shared().PendingAnswer, 4);
        EXPECT_TRUE(w.bNext->isEnabled());
        EXPECT_TRUE(w.Shape2->isVisible());
        // The selection frame sits two pixels outside the chosen answer view on each side.
        EXPECT_EQ(w.Shape2->geometry(), w.rAnswer4->geometry().adjusted(-2, -2, 2, 2));

        choose(w, 2, Qt::MiddleButton);
        EXPECT_EQ(Shared().PendingAnswer, 2);
        EXPECT_EQ(w.Shape2->geometry(), w.rAnswer2->geometry().adjusted(-2, -2, 2, 2));

        QTest::keyClick(w.rAnswer5, Qt::Key_A);
        EXPECT_EQ(Shared().PendingAnswer, 2) << "keys other than the space bar choose nothing";
        QTest::keyClick(w.rAnswer5, Qt::Key_Space);
        EXPECT_EQ(Shared().PendingAnswer, 5);

        QTest::mouseClick(w.rQuestion->viewport(), Qt::LeftButton);
        EXPECT_EQ(Shared().PendingAnswer, 5) << "the question can never be chosen";
        EXPECT_EQ(texts(w), loaded) << "nothing the student does changes the texts";
    });
}

// The hover frame sits one pixel outside the view and is dotted. The selection frame is a solid
// line two pixels wide.
TEST_F(AnswerChoice, HoverFrameFollowsThePointerAndTheFocusButNeverTheQuestion) {
    openTest({.questionCount = 3, .rows = 4, .allowReturn = true});
    runDriving([&](TfrmTest& w) {
        hover(w.rQuestion->viewport());
        EXPECT_FALSE(w.Shape1->isVisible());
        hover(w.rAnswer3->viewport());
        EXPECT_TRUE(w.Shape1->isVisible());
        EXPECT_EQ(w.Shape1->geometry(), w.rAnswer3->geometry().adjusted(-1, -1, 1, 1));
        EXPECT_EQ(w.Shape1->penStyle(), Qt::DotLine);
        EXPECT_EQ(w.Shape2->penStyle(), Qt::SolidLine);
        EXPECT_EQ(w.Shape2->penWidth(), 2);

        choose(w, 1);
        EXPECT_FALSE(w.Shape1->isVisible()) << "a choice hides the hover frame";

        // The window is made active so that setFocus and the simulated Tab presses actually move
        // keyboard focus.
        QApplication::setActiveWindow(&w);
        w.rAnswer1->setFocus(Qt::TabFocusReason);
        QList<QWidget*> order;
        // Six Tab presses from rAnswer1 pass through the other four answers, then bPrev and bNext.
        // rQuestion is never in the order.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            order << w.focusWidget();
        }
        EXPECT_EQ(order, (QList<QWidget*>{w.rAnswer2, w.rAnswer3, w.rAnswer4, w.rAnswer5, w.bPrev, w.bNext}));
        EXPECT_EQ(w.Shape1->geometry(), w.rAnswer5->geometry().adjusted(-1, -1, 1, 1))
            << "entering an answer by Tab frames it";
    });
}

// The window opens maximized, as the exam-mode control case checks, so showNormal comes first for
// the resize to take effect. qWait(0) lets the resize events run before checking.
TEST_F(AnswerChoice, ResizingHidesTheFramesButKeepsTheChoice) {
    openTest({.questionCount = 3, .rows = 4, .allowReturn = false});
    runDriving([&](TfrmTest& w) {
        choose(w, 3);
        w.showNormal();
        w.resize(w.width() - 50, w.height() - 40);
        QTest::qWait(0);
        EXPECT_FALSE(w.Shape2->isVisible());
        EXPECT_EQ(Shared().PendingAnswer, 3);
        EXPECT_TRUE(w.bNext->isEnabled());
    });
}

// Even a 1 x 1 request must leave every view and the next button with a positive size.
TEST_F(AnswerChoice, TheSmallestWindowStillShowsEveryView) {
    openTest({.questionCount = 3, .rows = 4});
    runDriving([&](TfrmTest& w) {
        w.showNormal();
        w.resize(1, 1);
        QTest::qWait(0);
        EXPECT_GT(w.rQuestion->height(), 0);
        for (int box = 1; box <= 5; ++box) {
            EXPECT_GT(w.answerView(box)->width(), 0);
            EXPECT_GT(w.answerView(box)->height(), 0);
        }
        EXPECT_GT(w.bNext->height(), 0);
    });
}

}  // namespace

namespace {

// 688 x 413 is the size the first Panel2Case works from.
TEST(TestWindowDesign, TheDesignSizeGivesPanel2TheSizeTheLayoutCountsWith) {
    TfrmTest window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.Panel2->size(), QSize(688, 413));
}

// The last panel of the status bar reaches the window's right edge, as a status bar's last panel
// does, so the running score's whole text shows.
TEST(TestWindowDesign, TheLastStatusPanelStretchesToTheRightEdge) {
    // Panels 0 and 1 keep fixed widths of 350 and 150 at both window widths. The last panel must
    // reach within 8 px of the bar's right end and be at least as wide as its text needs.
    TfrmTest window;
    window.statusPanel(2)->setText(QStringLiteral("Баллов: 10. Отвечено вопросов: 12"));
    for (const int width : {688, 1200}) {
        window.resize(width, 453);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        EXPECT_EQ(window.statusPanel(0)->width(), 350);
        EXPECT_EQ(window.statusPanel(1)->width(), 150);
        const QRect last = window.statusPanel(2)->geometry();
        EXPECT_GE(last.right(), window.StatusBar1->width() - 8) << "window " << width;
        EXPECT_GE(last.width(), window.statusPanel(2)->sizeHint().width()) << "window " << width;
    }
}

}  // namespace
