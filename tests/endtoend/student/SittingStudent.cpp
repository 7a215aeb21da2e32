// The whole student program, offscreen, with its windows worked by a driver: the first test of
// the list, a fixed student, answers right or wrong as asked. It stops itself with SIGKILL at the
// moment named by STOP, as a power cut or a killed process would, and prints every
// notice and question it was shown, one a line.
//
//   sitting_student ROOT APPDATA PATTERN STOP [CLOCK_OFFSET_MS]
//   PATTERN: one letter per position, c correct, w wrong.
//   STOP: none | after:N (answers committed) | save:N (Nth sitting save, before its rename) |
//         results (after the shared record is written) | finish:N (finish question after N answers)
//         | cancel (closes the selection window: ends the program there) | decline (says No to
//         continuing an interrupted test)
#include "InterruptedTest.h"
#include "ProgramSteps.h"
#include "Random.h"
#include "ResultsLockedFile.h"
#include "RichTextView.h"
#include "SharedState.h"
#include "SittingFiles.h"
#include "TestDoubles.h"
#include "ufrmInput.h"
#include "ufrmResult.h"
#include "ufrmSelectTest.h"
#include "ufrmTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <csignal>
#include <cstdio>

namespace {

QString pattern, stopAt;

void stopHard() {
    std::fflush(stdout);
    std::raise(SIGKILL);
}

int killNumber(const QString& prefix) {
    return stopAt.startsWith(prefix) ? stopAt.mid(prefix.size()).toInt() : -1;
}

void say(const char* what, const QString& text) {
    std::printf("%s: %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

// Every question is answered Yes, the finish question too, unless the program is to stop there.
class DriverNotices final : public Notices {
public:
    int answered = 0;
    void notice(const QString& text) override { say("notice", text); }
    bool question(const QString& text) override {
        say("question", text);
        if (text.startsWith(QStringLiteral("Продолжить")) && stopAt == QLatin1String("decline")) return false;
        if (text.startsWith(QStringLiteral("Вы действительно")) && killNumber(QStringLiteral("finish:")) >= 0)
            stopHard();
        return true;
    }
};

// The system clock, with the wall clock moved on: the program was down that long.
class OffsetClock final : public Clock {
public:
    explicit OffsetClock(std::int64_t offsetMs) : offsetMs_(offsetMs) {}
    double timeOfDay() const override { return system().timeOfDay(); }
    double today() const override { return system().today(); }
    std::uint32_t tickCount() const override { return system().tickCount(); }
    std::int64_t monotonicMs() const override { return system().monotonicMs(); }
    std::uint64_t performanceCounter() const override { return system().performanceCounter(); }
    std::int64_t wallClockMs() const override { return system().wallClockMs() + offsetMs_; }

private:
    static const Clock& system() { return SystemClock(); }
    std::int64_t offsetMs_;
};

// The shared results file's record is on disk when its flush is asked for: stop right there,
// before the local file is written.
class StopAfterSharedWrite final : public FileLockLayer {
public:
    LockOutcome tryLock(NativeFile file) override { return SystemLockLayer().tryLock(file); }
    void unlock(NativeFile file) override { SystemLockLayer().unlock(file); }
    bool flush(NativeFile) override {
        stopHard();
        return false;
    }
};

int correctBoxOnScreen(const TfrmTest& w, bool correct) {
    static const QRegularExpression answer(QStringLiteral("^Ответ \\d+\\.(\\d)$"));
    for (int box = 1; box <= 5; ++box) {
        const bool isFirst = answer.match(w.answerView(box)->toPlainText().trimmed()).captured(1) == QLatin1String("1");
        if (isFirst == correct) return box;
    }
    return 1;
}

int positionOnScreen(const TfrmTest& w) { return w.Panel4->text().section(QLatin1Char(':'), 1).toInt(); }

void answerQuestions(TfrmTest& w, int& committed) {
    for (;;) {
        if (killNumber(QStringLiteral("after:")) == committed) stopHard();
        if (!w.isVisible()) return;
        if (killNumber(QStringLiteral("finish:")) == committed) return w.bEndClick();
        const int position = positionOnScreen(w);
        QWidget* viewport = w.answerView(correctBoxOnScreen(w, pattern.at(position - 1) == QLatin1Char('c')))->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        QTest::mouseClick(w.bNext, Qt::LeftButton);
        ++committed;
    }
}

void driveWindows() {
    static QPointer<QWidget> handled;
    static int committed = 0;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled || !modal->isVisible()) return;
        if (auto* w = qobject_cast<TfrmSelectTest*>(modal); w && w->searching()) return;  // its list comes next
        handled = modal;
        if (auto* w = qobject_cast<TfrmSelectTest*>(modal)) {
            if (stopAt == QLatin1String("cancel")) return w->reject();
            w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
            return QTest::mouseClick(w->Button1, Qt::LeftButton);
        }
        if (auto* w = qobject_cast<TfrmInput*>(modal)) {
            w->edLastName->setText(QStringLiteral("Иванов"));
            w->edFirstName->setText(QStringLiteral("Петр"));
            w->edGroup->setText(QStringLiteral("ФИ-21"));
            return QTest::mouseClick(w->btOK, Qt::LeftButton);
        }
        if (auto* w = qobject_cast<TfrmTest*>(modal)) return answerQuestions(*w, committed);
        if (auto* w = qobject_cast<TfrmResult*>(modal)) return QTest::mouseClick(w->Button2, Qt::LeftButton);
        say("unexpected window", modal->windowTitle());
        modal->close();
    });
    poll->start(5);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 5) return 2;
    const QString root = args.at(1);
    pattern = args.at(3);
    stopAt = args.at(4);
    const OffsetClock clock(args.size() > 5 ? args.at(5).toLongLong() : 0);
    setClock(&clock);
    setSeedSource([]() -> std::uint32_t { return 20261214; });
    DriverNotices notices;
    setNotices(&notices);
    int saves = 0;
    setBeforeSittingRename([&saves](const QString& path) {
        if (path.contains(QStringLiteral("/Reports/")) && ++saves == killNumber(QStringLiteral("save:"))) stopHard();
    });
    StopAfterSharedWrite stopAfterSharedWrite;
    if (stopAt == QLatin1String("results")) setLockLayer(&stopAfterSharedWrite);

    SettingsSources sources;
    sources.executableFolder = root + QStringLiteral("program/");
    sources.arguments = {root + QStringLiteral("program/quizzard")};
    sources.appData = args.at(2);
    driveWindows();
    BeginCatalogueAhead(sources);  // as the program does before its splash
    RunStudentProgram(sources, programSteps());
    say("ended", QString());
    return 0;
}
