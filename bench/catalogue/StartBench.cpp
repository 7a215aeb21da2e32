// From the start of the student program to its test list, through the latency share at 0, 1 and
// 5 ms a request, with 200 tests in 41 folders: the catalogue searched after the three-second
// splash (as before) against the catalogue searched while the splash shows, beside the search
// alone and `find DIR -iname '*.qzt'` on the same folder in the same run. Offscreen; the splash
// keeps its three seconds, so each start takes at least that long.
#include "Catalogue.h"
#include "LatencyShare.h"
#include "Settings.h"
#include "SharedState.h"
#include "Splash.h"
#include "WindowSystem.h"
#include "ufrmSelectTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int Folders = 40, TestsPerFolder = 5;

// 40 folders of 5 tests each and 3 other files, and 2 other files at the top: 41 folders.
void buildTestsFolder(const QString& root) {
    for (const char* other : {"readme.txt", "journal.xlsx"}) QFile(root + other).open(QIODevice::WriteOnly);
    for (int f = 0; f < Folders; ++f) {
        const QString folder = root + QStringLiteral("class%1/").arg(f);
        QDir().mkpath(folder);
        for (int t = 0; t < TestsPerFolder; ++t) QFile(folder + QStringLiteral("test%1.qzt").arg(t)).open(QIODevice::WriteOnly);
        for (const char* other : {"notes.rtf", "old.qzt.bak", "picture.jpg"}) QFile(folder + other).open(QIODevice::WriteOnly);
    }
}

struct Timed {
    double ms = 0;
    RequestCounts requests;
    int found = 0;
};

Timed timed(const LatencyShare& share, const std::function<int()>& work) {
    Timed result;
    QElapsedTimer clock;
    result.requests = share.countsOf([&] {
        clock.start();
        result.found = work();
        result.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    return result;
}

// Closes the selection window the moment it is on screen with its list, and says when that was.
void closeWhenListed(const QElapsedTimer& sinceStart, double& listedMs) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, &sinceStart, &listedMs] {
        auto* form = qobject_cast<TfrmSelectTest*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible() || form->searching()) return;
        listedMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
        form->reject();
        poll->deleteLater();
    });
    poll->start(1);
}

// The start as it was: the splash, the settings, then the catalogue, then the window.
int startSearchingAfterTheSplash(const SettingsSources& sources) {
    ShowSplash();
    LoadSettings(sources);
    TfrmSelectTest form;
    Shared().TestFileList = findTestFiles(Shared().TestPath, TestFileMask);
    form.listTestFiles(Shared().TestFileList);
    RunModal(form);
    return static_cast<int>(Shared().TestFileList.size());
}

// The start as it is: the catalogue searched while the splash shows.
int startSearchingDuringTheSplash(const SettingsSources& sources) {
    BeginCatalogueAhead(sources);
    ShowSplash();
    LoadSettings(sources);
    ShowTestList();
    return static_cast<int>(Shared().TestFileList.size());
}

Timed timedStart(const LatencyShare& share, const std::function<int()>& start) {
    QElapsedTimer sinceStart;
    double listedMs = 0;
    sinceStart.start();
    closeWhenListed(sinceStart, listedMs);
    Timed result = timed(share, start);
    result.ms = listedMs;
    return result;
}

int findCommand(const QString& folder) {
    QProcess find;
    find.start(QStringLiteral("find"), {folder, QStringLiteral("-iname"), QStringLiteral("*.qzt")});
    find.waitForFinished(-1);
    return static_cast<int>(find.readAllStandardOutput().count('\n'));
}

void print(const char* name, const Timed& t) {
    std::printf("  %-44s %8.1f ms  found %3d  requests %s\n", name, t.ms, t.found, t.requests.text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tests, program, appData;
    buildTestsFolder(tests.path() + QLatin1Char('/'));
    std::printf("start to the test list, %d tests in %d folders, through the latency share\n", Folders * TestsPerFolder,
                Folders + 1);
    for (const int latencyMs : {0, 1, 5}) {
        const LatencyShare share(tests.path(), latencyMs);
        if (!share.isMounted()) {
            std::printf("latency share at %d ms: not measured, %s\n", latencyMs, qPrintable(share.why()));
            continue;
        }
        QFile ini(program.filePath(QStringLiteral("param.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[params]\nTestPath=" + QFile::encodeName(share.filePath(QString())) + "\n");
        ini.close();
        const SettingsSources sources{program.path() + QLatin1Char('/'), {QStringLiteral("quizzard")}, appData.path(),
                                      appData.path(), QString()};
        const QString folder = share.filePath(QString()) + QLatin1Char('/');
        std::printf("at %d ms a request:\n", latencyMs);
        print("catalogue searched after the splash (before)", timedStart(share, [&] { return startSearchingAfterTheSplash(sources); }));
        print("catalogue searched during the splash (now)", timedStart(share, [&] { return startSearchingDuringTheSplash(sources); }));
        print("  the search alone", timed(share, [&] { return int(findTestFiles(folder, TestFileMask).size()); }));
        print("  reference: find -iname '*.qzt'", timed(share, [&] { return findCommand(folder); }));
    }
    return 0;
}
