#include "JpegImage.h"
#include "Splash.h"
#include "TimerEvents.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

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
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* splash = qobject_cast<TForm1*>(w);
            if (!splash || !splash->isVisible()) continue;
            sawSplash = true;
            seenSize = splash->size();
            seenFlags = splash->windowFlags();
            seenPicture = splash->Image1->pixmap();
            interval = splash->Timer1->interval();
            remaining = splash->Timer1->remainingTime();
            singleShot = splash->Timer1->isSingleShot();
            timerType = splash->Timer1->timerType();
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
    ASSERT_FALSE(deadlinePassed) << "the splash was still shown 10 s after it opened";
    EXPECT_TRUE(sawSplash);
    EXPECT_EQ(interval, 3000);
    EXPECT_GT(remaining, 2500) << "the timer starts when the splash is shown";
    EXPECT_TRUE(singleShot);
    EXPECT_EQ(timerType, Qt::PreciseTimer);
    EXPECT_EQ(seenSize, QSize(400, 300));
    EXPECT_TRUE(seenFlags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(seenFlags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(seenPicture.size(), QSize(400, 300));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TForm1*>(w));
}
