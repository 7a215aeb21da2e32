// Exam mode in the test window: full screen and on top, every time the program stops being the
// active one counted with its duration, and the banner on return. Without it, nothing changes.
#include "ExamMode.h"
#include "FocusLosses.h"
#include "SharedState.h"
#include "TestFile.h"
#include "TestWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

// Each case starts with an empty focus-loss record. TearDown turns exam mode off because Shared()
// is process-wide, and the flag would otherwise carry into later tests.
class ExamModeTest : public TestWindowFixture {
protected:
    void SetUp() override {
        TestWindowFixture::SetUp();
        TestFocusLosses().clear();
    }
    void TearDown() override {
        Shared().ExamMode = false;
        TestWindowFixture::TearDown();
    }
    // What the window system reports when the student switches to another program and back.
    void awayFor(std::int64_t ms) {
        // The signal is emitted directly instead of really moving focus. The fake clock moves only
        // between the two emissions, so the recorded away time equals `ms` exactly.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        clock.advanceMs(ms);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }
    // Finds the banner by its text prefix among the window's labels. nullptr means no label
    // carries that text, which the tests read as "no banner".
    static QLabel* banner(TfrmTest& window) {
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Вы покидали"))) return label;
        return nullptr;
    }
};

}  // namespace

// Exam mode is switched on before the test is opened and the window is shown.
TEST_F(ExamModeTest, TheTestWindowFillsTheScreenAndStaysOnTop) {
    Shared().ExamMode = true;
    openTest({});
    runDriving([](TfrmTest& window) {
        EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
        EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    });
}

// Two absences of 12000 and 29000 ms are recorded in that order. The banner's count goes from 1 to
// 2 and it spans the full window width.
TEST_F(ExamModeTest, EachLossIsCountedWithItsDurationAndTheBannerShowsTheCount) {
    Shared().ExamMode = true;
    openTest({});
    runDriving([&](TfrmTest& window) {
        EXPECT_EQ(banner(window), nullptr) << "a banner before any loss";
        awayFor(12000);
        QLabel* shown = banner(window);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), QStringLiteral("Вы покидали окно теста: 1 раз(а)"));
        EXPECT_EQ(shown->width(), window.width());
        awayFor(29000);
        EXPECT_EQ(banner(window)->text(), QStringLiteral("Вы покидали окно теста: 2 раз(а)"));
    });
    const auto& losses = TestFocusLosses().losses();
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_EQ(losses[0].awayMs, 12000);
    EXPECT_EQ(losses[1].awayMs, 29000);
    // The second absence starts later because the clock advanced 12000 ms during the first.
    EXPECT_LT(losses[0].left, losses[1].left);
}

// The limit is one minute, or 60000 ms. Being away 61000 ms passes it, and the direct tick ends
// the test while the application is still inactive. The open absence must then be closed at 61000
// ms, with away() false.
TEST_F(ExamModeTest, ATestThatEndsWhileTheStudentIsAwayEndsTheLossThere) {
    Shared().ExamMode = true;
    openTest({.minutes = 1});
    runDriving([&](TfrmTest& window) {
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        clock.advanceMs(61000);
        window.Timer1Timer();  // the time runs out meanwhile
    });
    ASSERT_EQ(TestFocusLosses().losses().size(), 1u);
    EXPECT_EQ(TestFocusLosses().losses()[0].awayMs, 61000);
    EXPECT_FALSE(TestFocusLosses().away());
}

// Without exam mode the window is only maximized, not full screen or on top, and an absence is
// neither counted nor shown.
TEST_F(ExamModeTest, WithoutExamModeNothingIsCountedAndTheWindowIsAsBefore) {
    openTest({});
    runDriving([&](TfrmTest& window) {
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
        awayFor(12000);
        EXPECT_EQ(banner(window), nullptr);
    });
    EXPECT_TRUE(TestFocusLosses().losses().empty());
}

// The first run records one 5000 ms absence. Opening the test again must start the record empty.
TEST_F(ExamModeTest, EachTestCountsItsOwnLosses) {
    Shared().ExamMode = true;
    openTest({});
    runDriving([&](TfrmTest&) { awayFor(5000); });
    ASSERT_EQ(TestFocusLosses().losses().size(), 1u);
    // The test table is closed before reopening, as TearDown would do.
    CloseTestTable();
    openTest({});
    runDriving([](TfrmTest&) {});
    EXPECT_TRUE(TestFocusLosses().losses().empty());
}

// On the offscreen platform the window guard exists but grabs no keyboard, and the status bar
// carries no message.
TEST_F(ExamModeTest, OffscreenTheKeyboardIsNotGrabbedAndNoWaylandNoticeIsShown) {
    Shared().ExamMode = true;
    openTest({});
    runDriving([](TfrmTest& window) {
        EXPECT_TRUE(window.StatusBar1->currentMessage().isEmpty());
        auto* guard = window.findChild<TestWindowGuard*>();
        ASSERT_NE(guard, nullptr);
        EXPECT_FALSE(guard->keyboardGrabbed());
    });
}
