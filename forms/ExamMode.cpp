/*
 * Sets up test windows for the exam: full screen with centred controls inside the exam session,
 * and full screen and on top under the shared ExamMode flag. TestWindowGuard follows the window's
 * activation, hide and resize events and the application's state. Leaving opens a focus loss and
 * records it to the sitting. Coming back closes it and shows a red banner with the count for ten
 * seconds. On X11 the keyboard is grabbed while the window is active.
 */
#include "ExamMode.h"

#include "Clock.h"
#include "CurrentSitting.h"
#include "DayCount.h"
#include "FocusLosses.h"
#include "SharedState.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

const QString FocusLossBannerText = QStringLiteral("Вы покидали окно теста: %1 раз(а)");
const QString WaylandNoLockText =
    QStringLiteral("В этом сеансе Wayland клавиатура не блокируется: рабочее место закрывает только сеанс «Quizzard (экзамен)»");

namespace {

constexpr int BannerHeight = 28;
constexpr int BannerShownMs = 10000;
constexpr int WaylandNoticeMs = 15000;

// Shared by every guard, so the Wayland notice shows at most once per process.
bool waylandNoticeShown = false;

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The fraction of the day becomes milliseconds, e.g. 0.5 gives 43200000, noon; the clamp keeps a
// value rounding up to 86400000 on the same date.
QDateTime wallClockNow() {
    const Clock& clock = CurrentClock();
    const QDate date = dateOfDayCount(clock.today());
    const auto ms = static_cast<int>(std::llround(clock.timeOfDay() * 86400000.0));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(std::clamp(ms, 0, 86399999)));
}

// Keeps the controls of a window where its design put them, offset to the centre of the window.
class CentredControls final : public QObject {
public:
    // The design size and positions are taken now, before centreInExamSession goes full screen;
    // children added later are not moved.
    explicit CentredControls(QWidget& window) : QObject(&window), window_(window), design_(window.size()) {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow()) placed_.emplace_back(child, child->pos());
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize) {
            // The offset is half the growth, never negative: an 800 x 600 design in a 1280 x 800
            // window is offset by (240, 100).
            const QPoint offset(std::max(0, (window_.width() - design_.width()) / 2),
                                std::max(0, (window_.height() - design_.height()) / 2));
            for (const auto& [child, designPos] : placed_)
                if (child) child->move(designPos + offset);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QSize design_;
    std::vector<std::pair<QPointer<QWidget>, QPoint>> placed_;
};

}  // namespace

void centreInExamSession(QWidget& window) {
    if (!inExamSession()) return;
    new CentredControls(window);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setWindowState(Qt::WindowFullScreen);
}

void applyExamWindowMode(QDialog& window) {
    if (!Shared().ExamMode) return;
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.setWindowState(Qt::WindowFullScreen);
}

bool inExamSession() { return qEnvironmentVariable("QUIZZARD_SESSION") == QLatin1String("exam"); }

TestWindowGuard::TestWindowGuard(QDialog& window, QStatusBar& statusBar)
    : QObject(&window), window_(window), banner_(new QLabel(&window)) {
    TestFocusLosses().clear();
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setStyleSheet(QStringLiteral("background: #b00000; color: white; font-weight: bold; font-size: 14px;"));
    banner_->hide();
    window_.installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TestWindowGuard::applicationStateChanged);
    // Held by the keyboard grab, Alt+F4 reaches this window instead of the window manager:
    // it asks the finish question as the close box does.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &window_);
    connect(altF4, &QShortcut::activated, &window_, &QDialog::close);
    // Outside X11 no grab is made, so on Wayland outside the exam session the student is told the
    // keyboard stays free.
    if (onWayland() && !inExamSession() && !waylandNoticeShown) {
        statusBar.showMessage(WaylandNoLockText, WaylandNoticeMs);
        waylandNoticeShown = true;
    }
}

// A test that ends while the student is away (the time ran out meanwhile) ends the loss there.
TestWindowGuard::~TestWindowGuard() {
    grabKeyboard(false);
    TestFocusLosses().comeBack(CurrentClock().monotonicMs());
}

void TestWindowGuard::applicationStateChanged(Qt::ApplicationState state) {
    // A hidden window records nothing; any state other than active, such as inactive or hidden,
    // counts as leaving.
    if (!window_.isVisible()) return;
    if (state == Qt::ApplicationActive) comeBack();
    else leave();
}

// The sitting gets each loss as it starts, so the teacher's live view shows it while the student is away.
void TestWindowGuard::leave() {
    FocusLossLog& log = TestFocusLosses();
    // Only the first leave of a spell is recorded, so a second inactive state while away does not
    // count twice.
    if (!log.away()) RecordFocusLoss();
    log.leave(wallClockNow(), CurrentClock().monotonicMs());
}

void TestWindowGuard::comeBack() {
    FocusLossLog& log = TestFocusLosses();
    if (!log.away()) return;
    log.comeBack(CurrentClock().monotonicMs());
    // The count includes the loss just ended: the third return shows 3.
    banner_->setText(FocusLossBannerText.arg(log.losses().size()));
    placeBanner();
    banner_->show();
    banner_->raise();
    QTimer::singleShot(BannerShownMs, banner_, &QLabel::hide);
}

void TestWindowGuard::placeBanner() { banner_->setGeometry(0, 0, window_.width(), BannerHeight); }

// The grab follows the test window's activation: a question the window asks gets the keys.
bool TestWindowGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WindowActivate) grabKeyboard(true);
        // Hide releases the grab too, in case the window hides without being deactivated.
        if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide) grabKeyboard(false);
        if (event->type() == QEvent::Resize) placeBanner();
    }
    return QObject::eventFilter(watched, event);
}

void TestWindowGuard::grabKeyboard(bool grab) {
    if (!onX11() || !window_.windowHandle() || grab == grabbed_) return;
    // grabbed_ is true only after a requested grab succeeds; any release sets it false.
    grabbed_ = window_.windowHandle()->setKeyboardGrabEnabled(grab) && grab;
}
