// Times a committed answer and the switch to the next question in a shown test window, offscreen:
// without a sitting, with its sitting saved to a local disk after every move, and with the share
// behind a file system that adds 5 ms to every call. The share's copy is written off the window's
// thread, so the last two should not differ. Goal: median under one frame (16 ms).
#include "CurrentSitting.h"
#include "SampleDocuments.h"
#include "SharedState.h"
#include "SittingFiles.h"
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestRun.h"
#include "ufrmTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int Questions = 100, Moves = 300;
constexpr auto ShareCallDelay = std::chrono::milliseconds(5);
constexpr int CallsPerShareWrite = 6;  // folder, create, write, flush, close, rename

void writeTest(const QString& path) {
    TestDocument test;
    test.settings.title = "Скорость";
    test.settings.questionsPerTest = Questions;
    AuthoredQuestion row{typicalQuestion(), {}};
    row.answers.fill(typicalQuestion());
    test.questions.assign(Questions + 1, row);
    writeTestDocument(path, test);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double move = 0, save = 0;  // medians: the whole move, and the sitting's save alone
};

// Each move commits an answer; the slot is then cleared again, so the test never runs out of questions.
Figures timeAnsweredMoves(const QString& path, bool keepSitting) {
    if (!OpenTestFile(path)) std::exit(1);
    ResetRun();
    PrepareQuestions();
    TfrmTest window;
    frmTest = &window;
    SharedState& s = Shared();
    s.CurrentPosition = 1;
    s.AnsweredCount = 0;
    if (keepSitting) BeginSitting(path);
    ShowQuestion(s.Record.slot(1).QuestionRow);
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::exit(1);
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < Moves; ++i) {
        const int answered = s.CurrentPosition;
        window.SelectAnswer(1 + i % 5);
        timer.start();
        window.bNextClick();
        window.repaint();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        s.Record.slot(answered).ChosenBox = 0;
        --s.AnsweredCount;
    }
    std::vector<double> saves{0};
    if (keepSitting) {
        for (int i = 0; i < Moves; ++i) {
            timer.start();
            SaveSitting();
            saves.push_back(timer.nsecsElapsed() / 1e6);
        }
        SittingTestWindowClosed();
    }
    FinishFlag = 1;
    window.close();
    frmTest = nullptr;
    CloseTestTable();
    return {median(ms), median(saves)};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString test = dir.filePath("typical.qzt");
    writeTest(test);
    Shared().LocalResultsFile = dir.filePath("Reports/today.qzr");
    Shared().ResultsFilePath = dir.filePath("shared/");

    std::printf("answer committed and next question shown, %d moves each, window 1280 x 800, median of the move"
                " (and of the sitting's save alone):\n", Moves);
    const Figures plain = timeAnsweredMoves(test, false);
    std::printf("  %-44s %7.2f ms              (reference)\n", "without a sitting", plain.move);
    const Figures local = timeAnsweredMoves(test, true);
    std::printf("  %-44s %7.2f ms (%5.2f ms)   (goal: < 16 ms)\n", "with the sitting saved, share on a local disk",
                local.move, local.save);
    setShareSittingWriter([](const QString& folder, const QString& name, const QByteArray& bytes) {
        std::this_thread::sleep_for(ShareCallDelay * CallsPerShareWrite);
        return writeSittingToShare(folder, name, bytes);
    });
    const Figures slow = timeAnsweredMoves(test, true);
    FlushSittingShareCopy(5000);
    setShareSittingWriter(nullptr);
    std::printf("  %-44s %7.2f ms (%5.2f ms)   (goal: within 1 ms of the line above: %+.2f ms)\n",
                "with the sitting saved, share 5 ms per call", slow.move, slow.save, slow.move - local.move);
    return 0;
}
