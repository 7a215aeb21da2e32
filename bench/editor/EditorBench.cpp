// Prints how long the editor takes to open and to save a test of 1,000 questions with 2 KB
// texts, and the peak memory opening adds, beside the file's size; the test file read alone by
// the core is the reference. Each measure runs in a child process of its own, which resets its
// peak before it opens, so that no earlier peak hides the one measured.
#include "FileActions.h"
#include "LargeTest.h"
#include "TeacherWindow.h"
#include "TestDocumentFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int QuestionCount = 1000;

// A figure of /proc/self/status in kB: VmRSS now, VmHWM the peak.
long statusKb(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(static_cast<qsizetype>(std::strlen(field)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// Writing 5 to clear_refs sets the peak back to the memory in use now.
void resetPeak() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Runs open, then save, and prints: open ms, save ms, peak growth in kB during the open.
void measure(const std::function<void()>& open, const std::function<void()>& save) {
    resetPeak();
    const long before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    open();
    const qint64 openMs = timer.elapsed();
    const long peak = statusKb("VmHWM:");
    timer.restart();
    save();
    std::printf("%lld %lld %ld\n", static_cast<long long>(openMs), static_cast<long long>(timer.elapsed()), peak - before);
}

int measureEditor(const QString& path) {
    TeacherWindow window;
    window.show();
    QApplication::processEvents();
    measure(
        [&] {
            window.files().openFile(path);
            QApplication::processEvents();
        },
        [&] { window.files().saveTo(path + ".saved.qzt"); });
    return 0;
}

int measureReader(const QString& path) {
    TestDocument document;
    measure([&] { document = readTestDocument(path); }, [&] { writeTestDocument(path + ".saved.qzt", document); });
    return 0;
}

struct Figures {
    long long openMs = -1, saveMs = -1, peakKb = -1;
};

Figures runChild(const QString& mode, const QString& path) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    Figures figures;
    if (!child.waitForFinished(120000)) return figures;
    std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %lld", &figures.openMs, &figures.saveMs, &figures.peakKb);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == "--editor") return measureEditor(args[2]);
    if (args.size() == 3 && args[1] == "--reader") return measureReader(args[2]);

    QTemporaryDir dir;
    const QString path = dir.filePath("large.qzt");
    writeTestDocument(path, largeTest(QuestionCount));
    const double fileMb = QFileInfo(path).size() / (1024.0 * 1024.0);
    std::printf("%d questions with 2 KB texts: file %.2f MB\n", QuestionCount, fileMb);
    for (const auto& [mode, name] : {std::pair{"--reader", "file read inflated (reference)"}, std::pair{"--editor", "editor window"}}) {
        const Figures f = runChild(mode, path);
        std::printf("%-28s open %5lld ms (goal < 1000), save %5lld ms (goal < 3000), peak memory +%.2f MB = %.2fx the file (goal < 3x)\n",
                    name, f.openMs, f.saveMs, f.peakKb / 1024.0, f.peakKb / 1024.0 / fileMb);
    }
    return 0;
}
