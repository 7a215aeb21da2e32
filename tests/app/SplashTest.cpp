/*
 * Tests the splash form and the JPEG decoder it uses. The bundled picture must decode to 400 by
 * 300, and bad data must give a null image without throwing. ShowSplash must show a frameless,
 * always-on-top TForm1 and return once its timer fires. Before calling ShowSplash, each of those
 * tests queues a zero-delay single shot, which runs inside the splash's wait, finds the visible
 * TForm1 among the top-level widgets, and inspects it or ends it.
 */
#include "Catalogue.h"
#include "JpegImage.h"
#include "Settings.h"
#include "Splash.h"
#include "TimerEvents.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The :/ prefix reads from the Qt resource system, so the picture must be built into the test
// binary.
TEST(Splash, ThePictureDecodesToFillTheWindow) {
    QFile picture(QStringLiteral(":/splash.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QImage image = decodeJpeg(picture.readAll());
    EXPECT_EQ(image.size(), QSize(400, 300));
}

TEST(Splash, BadJpegDataGivesANullImage) {
    QFile picture(QStringLiteral(":/splash.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QByteArray whole = picture.readAll();
    EXPECT_TRUE(decodeJpeg(QByteArray()).isNull());
    EXPECT_TRUE(decodeJpeg(QByteArray("not a jpeg at all")).isNull());
    // A file cut to a third must not throw; whether it gives a null or a partial image is not
    // checked.
    EXPECT_NO_THROW(decodeJpeg(whole.left(whole.size() / 3)));
}

// The three seconds are the timer's: it is made due at once, so the test does not wait them out.
TEST(Splash, ShowsBorderlessOnTopUntilItsThreeSecondTimerFires) {
    bool sawSplash = false;
    QSize seenSize;
    Qt::WindowFlags seenFlags;
    QPixmap seenPicture;
    int interval = 0, remaining = 0;
    bool singleShot = false;
    Qt::TimerType timerType = Qt::CoarseTimer;
    // Runs only once the event loop turns, which happens inside ShowSplash's wait, while the
    // splash is already shown.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* splash = qobject_cast<TForm1*>(w);
            if (!splash || !splash->isVisible()) continue;
            sawSplash = true;
            seenSize = splash->size();
            seenFlags = splash->windowFlags();
            seenPicture = splash->Image1->pixmap();
            interval = splash->Timer1->interval();
            // Read before makeTimerDue, so it still holds the untouched count.
            remaining = splash->Timer1->remainingTime();
            singleShot = splash->Timer1->isSingleShot();
            timerType = splash->Timer1->timerType();
            // Makes the timer due at once, so ShowSplash ends without the three-second wait.
            makeTimerDue(splash->Timer1);
        }
    });
    // A splash whose timer never fires would keep the test waiting for ever: after 10 s it fails.
    bool deadlinePassed = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        deadlinePassed = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* splash = qobject_cast<TForm1*>(w)) splash->Timer1->stop();
    });
    deadline.start(10000);
    ShowSplash();
    // Stops the test here if the deadline fired, since the values below would then mean nothing.
    ASSERT_FALSE(deadlinePassed) << "the splash was still shown 10 s after it opened";
    EXPECT_TRUE(sawSplash);
    EXPECT_EQ(interval, 3000);
    // More than 2500 of the 3000 ms still left shows the timer was started when the splash
    // appeared.
    EXPECT_GT(remaining, 2500) << "the timer starts when the splash is shown";
    EXPECT_TRUE(singleShot);
    EXPECT_EQ(timerType, Qt::PreciseTimer);
    EXPECT_EQ(seenSize, QSize(400, 300));
    EXPECT_TRUE(seenFlags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(seenFlags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(seenPicture.size(), QSize(400, 300));
    // After ShowSplash returns, no TForm1 remains among the top-level widgets, not even a hidden
    // one.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TForm1*>(w));
}

// The catalogue is searched while the splash shows: the search begun before the splash is done
// inside the splash's own wait, with the splash still on screen, its timer not yet fired.
TEST(Splash, TheFirstCatalogueIsSearchedWhileTheSplashShows) {
    // The test file sits two folders deep so the search has to walk subfolders; param.ini points
    // TestPath at the tests folder.
    QTemporaryDir root;
    const QString exe = root.path() + QStringLiteral("/bin/"), tests = root.path() + QStringLiteral("/tests/");
    QDir().mkpath(exe);
    QDir().mkpath(tests + QStringLiteral("deep/er"));
    QFile(tests + QStringLiteral("deep/er/a.qzt")).open(QIODevice::WriteOnly);
    QFile ini(exe + QStringLiteral("param.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[params]\nTestPath=" + tests.toUtf8() + "\n");
    ini.close();

    // Begun before ShowSplash, with sources whose executable folder holds that param.ini.
    BeginCatalogueAhead({exe, {QStringLiteral("quizzard")}, root.path(), root.path(), QString()});
    QFuture<Catalogue> search;
    bool doneWhileSplashShown = false;
    QTimer::singleShot(0, [&] {
        search = catalogueSearchFor(QStringLiteral("/not/the/held/one/"));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* splash = qobject_cast<TForm1*>(w);
            if (!splash || !splash->isVisible()) continue;
            // qWaitFor keeps the event loop running until the search finishes or its default
            // timeout passes. The splash must still be visible, with its timer active, after that
            // wait.
            const bool done = QTest::qWaitFor([&] { return search.isFinished(); });
            doneWhileSplashShown = done && splash->isVisible() && splash->Timer1->isActive();
            splash->Timer1->stop();
        }
    });
    ShowSplash();
    EXPECT_TRUE(doneWhileSplashShown);
    // Asserted first because result() would block on an unfinished future.
    ASSERT_TRUE(search.isFinished());
    EXPECT_EQ(search.result().folder, tests);
    EXPECT_EQ(search.result().paths, QStringList{tests + QStringLiteral("deep/er/a.qzt")});
}
