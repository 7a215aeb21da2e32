/*
 * Shows a 400×300 frameless, always-on-top picture for three seconds and returns only when that
 * time is up. The TForm1 constructor loads the JPEG from resources, starts a precise single-shot
 * timer and centres itself on the primary screen. ShowSplash then processes events until the timer
 * is no longer active, and hides the window.
 */
#include "Splash.h"

#include "ExamMode.h"
#include "JpegImage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Image1(new QLabel(this)),
      Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(400, 300);
    QFile picture(QStringLiteral(":/splash.jpg"));
    // If the resource cannot be opened, the label stays blank and the splash still runs its full
    // time.
    if (picture.open(QIODevice::ReadOnly))
        Image1->setPixmap(QPixmap::fromImage(decodeJpeg(picture.readAll())));
    Image1->setGeometry(0, 0, 400, 300);
    Timer1->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5% early
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TForm1::Timer1Timer() { Timer1->stop(); }

void ShowSplash() {
    TForm1 splash;
    // This call comes after the constructor has centred the window, so any placement it makes
    // replaces that centring.
    centreInExamSession(splash);
    splash.show();
    splash.repaint();
    // Waits for events rather than spinning: the splash still paints and the timer still fires.
    while (splash.Timer1->isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash.hide();
}
