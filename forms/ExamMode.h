#pragma once
// Exam mode inside an ordinary desktop: the registration and test windows fill the screen and
// stay on top; while a test runs, the test window holds the keyboard on X11, and every time the
// program stops being the active one is recorded and told to the student on return.
#include <QObject>
#include <QString>
#include <cstdint>

class QDialog;
class QLabel;
class QStatusBar;

extern const QString FocusLossBannerText;  // followed by the count and " раз(а)"
extern const QString WaylandNoLockText;

// Full screen and on top when ExamMode is on; otherwise the window keeps the state it was given.
void applyExamWindowMode(QDialog& window);

// The exam session runs the program inside the cage kiosk compositor, whose session script
// sets QUIZZARD_SESSION=exam.
bool inExamSession();

// Cage gives every top-level window the whole output, so a window that keeps its design size
// would stand in the output's top-left corner. In the exam session such a window fills the
// screen instead, with its controls standing centred in it as one block, as they were placed.
void centreInExamSession(QWidget& window);

// Lives as long as one test window's modal run, and only in exam mode.
class TestWindowGuard final : public QObject {
    Q_OBJECT
public:
    TestWindowGuard(QDialog& window, QStatusBar& statusBar);
    ~TestWindowGuard() override;

    QLabel* banner() const { return banner_; }
    bool keyboardGrabbed() const { return grabbed_; }

    // The ends of a focus loss; the application's active state calls them.
    void leave();
    void comeBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);
    void grabKeyboard(bool grab);
    void placeBanner();

    QDialog& window_;
    QLabel* banner_;
    bool grabbed_ = false;
};
