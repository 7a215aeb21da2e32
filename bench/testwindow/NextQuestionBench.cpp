// Times "Вперед >" in a shown test window, offscreen: six BLOBs read and inflated, six RTF
// documents parsed and laid out, and the window painted. Prints the median and the 99th
// percentile against the goal of one frame (16 ms), for typical questions and for a question
// holding a 300 KB picture. Then the picture test through the latency share at 0, 1 and 5 ms, each
// move after the student's reading time, with the requests a move makes, beside `head` reading
// 300 KB of the file.
#include "LatencyShare.h"
#include "SampleDocuments.h"
#include "SharedState.h"
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestRun.h"
#include "ufrmTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Questions = 100, Moves = 400;

void writeTest(const QString& path, const QByteArray& question, const QByteArray& answer) {
    TestDocument test;
    test.settings.title = "Скорость";
    test.settings.questionsPerTest = Questions;
    test.settings.allowReturn = true;  // moves without a choice skip on, so the test never ends
    AuthoredQuestion row{question, {}};
    row.answers.fill(answer);
    test.questions.assign(Questions + 1, row);
    writeTestDocument(path, test);
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * (values.size() - 1))];
}

// The test window shown on the first question of a fresh draw; closed, with its test, when it goes.
class ShownTest {
public:
    explicit ShownTest(const QString& path) {
        if (!OpenTestFile(path)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            std::exit(1);
        }
        ResetRun();
        PrepareQuestions();
        frmTest = &window;
        Shared().CurrentPosition = 1;
        ShowQuestion(Shared().Record.slot(1).QuestionRow);
        window.resize(1280, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) std::exit(1);
    }
    ~ShownTest() {
        FinishFlag = 1;
        window.close();
        frmTest = nullptr;
        CloseTestTable();
    }
    ShownTest(const ShownTest&) = delete;
    ShownTest& operator=(const ShownTest&) = delete;

    TfrmTest window;
};

void timeMoves(const char* name, const QString& path) {
    ShownTest shown(path);
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < Moves; ++i) {
        timer.start();
        shown.window.bNextClick();
        shown.window.repaint();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%-32s median %7.2f ms   p99 %7.2f ms   (goal: median < 16 ms)\n", name, percentile(ms, 0.5),
                percentile(ms, 0.99));
}

// Moves with the student's reading time between them, so that the next question is read ahead
// as it would be in class; the time and the requests of each move itself.
void timeSharedMoves(LatencyShare& share, const QString& path, int latencyMs) {
    ShownTest shown(path);
    constexpr int SharedMoves = 20;
    std::vector<double> ms;
    std::vector<double> requests;
    RequestCounts all;
    QElapsedTimer timer;
    for (int i = 0; i < SharedMoves; ++i) {
        QTest::qWait(300);  // the student reads the question
        const RequestCounts move = share.countsOf([&] {
            timer.start();
            shown.window.bNextClick();
            shown.window.repaint();
            ms.push_back(timer.nsecsElapsed() / 1e6);
        });
        requests.push_back(static_cast<double>(move.total()));
        for (const auto& [kind, count] : move.byKind) all.byKind[kind] += count;
    }
    std::printf("at %d ms: next question, 300 KB picture: median %7.2f ms   p99 %7.2f ms   median requests %.0f"
                "   (goal <= 3 and <= 30 ms at 5 ms)\n     requests during %d moves (with the read-ahead of the"
                " question after each, on its own thread): %s\n",
                latencyMs, percentile(ms, 0.5), percentile(ms, 0.99), percentile(requests, 0.5), SharedMoves,
                all.text().c_str());
}

// The moves through the share, then the same file's first 300 KB read by a plain tool.
void timeMovesThroughShare(const QString& folder, int latencyMs) {
    LatencyShare share(folder, latencyMs);
    if (!share.isMounted()) {
        std::printf("latency share at %d ms: not measured, %s\n", latencyMs, qPrintable(share.why()));
        return;
    }
    const QString path = share.filePath(QStringLiteral("picture.qzt"));
    timeSharedMoves(share, path, latencyMs);
    QProcess head;
    head.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    const RequestCounts headRequests = share.countsOf([&] {
        timer.start();
        head.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("300K"), path});
        head.waitForFinished(-1);
    });
    std::printf("     head -c 300K FILE: %.1f ms, requests %s\n", timer.nsecsElapsed() / 1e6, headRequests.text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString typical = dir.filePath("typical.qzt");
    const QString picture = dir.filePath("picture.qzt");
    writeTest(typical, typicalQuestion(), typicalQuestion());
    writeTest(picture, questionWithPicture(), typicalQuestion());
    std::printf("next question, %d moves each, window 1280 x 800:\n", Moves);
    timeMoves("typical 2 KB question and answers", typical);
    timeMoves("300 KB picture in the question", picture);
    std::printf("the picture test (%.1f MB) through the latency share:\n", QFile(picture).size() / 1e6);
    for (const int latencyMs : {0, 1, 5}) timeMovesThroughShare(dir.path(), latencyMs);
    return 0;
}
