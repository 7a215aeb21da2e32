/*
 * Forks one process per writer and holds each at a start pipe until the parent closes its own end,
 * so all the saves begin together. Each child times save(writer) and writes a fixed-size
 * SaveOutcome to one shared result pipe. The parent reads until every write end is closed, keeps
 * the largest time and counts the failures, then reaps the children. Inside a child,
 * finishClassTest must run before saveAsTheProgram, which reads the shared state it fills.
 */
#include "WritersAtOnce.h"

#include "Notices.h"
#include "ResultsFile.h"
#include "SharedState.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class CountingNotices final : public Notices {
public:
    int shown = 0;
    // Each notice the save shows is counted; a count above zero makes the save a failure.
    void notice(const QString&) override { ++shown; }
    bool question(const QString&) override { return false; }
};

struct SaveOutcome {
    double ms = 0;
    bool failed = false;
};

[[noreturn]] void runWriter(int writer, const std::function<bool(int)>& save, int startPipe[2], int resultPipe) {
    close(startPipe[1]);
    char go;
    // read returns 0 only once every write end is closed: this child's own end at 217, the other
    // children's, and the parent's after all the forks. A byte or an error exits without saving.
    if (read(startPipe[0], &go, 1) != 0) _exit(1);
    const auto start = std::chrono::steady_clock::now();
    const bool saved = save(writer);
    const SaveOutcome outcome{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                              !saved};
    // A record this small is written to the pipe in one piece, so the 30 children's outcomes never
    // interleave.
    _exit(write(resultPipe, &outcome, sizeof outcome) == sizeof outcome ? 0 : 1);
}

}  // namespace

ClassOutcome runWritersAtOnce(int writers, const std::function<bool(int writer)>& save) {
    int startPipe[2], resultPipe[2];
    if (pipe(startPipe) != 0 || pipe(resultPipe) != 0) std::exit(1);
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = fork();
        // runWriter never returns, so the child cannot reach the rest of the loop.
        if (child == 0) runWriter(w, save, startPipe, resultPipe[1]);
        children.push_back(child);
    }
    close(startPipe[0]);
    close(startPipe[1]);
    // Without this the parent would hold a write end itself, and the read loop below would never
    // see end of file.
    close(resultPipe[1]);
    ClassOutcome result;
    SaveOutcome outcome;
    // Ends when every child has exited and so closed its end of the result pipe.
    while (read(resultPipe[0], &outcome, sizeof outcome) == sizeof outcome) {
        result.lastMs = std::max(result.lastMs, outcome.ms);
        result.failed += outcome.failed ? 1 : 0;
    }
    close(resultPipe[0]);
    for (pid_t child : children) waitpid(child, nullptr, 0);
    return result;
}

void finishClassTest(const QString& sharedFolder, const QString& localFolder, int writer) {
    SharedState& s = Shared();
    s.ResultsFilePath = sharedFolder + "/";
    s.TodayText = "11.12.2026";
    // One local file per writer, e.g. writer 3 gets local-3.qzr, so the local saves never share a
    // file.
    s.LocalResultsFile = localFolder + QStringLiteral("/local-%1.qzr").arg(writer);
    s.TestTitle = "Class";
    s.QuestionCount = 10;
    s.PointsPerAnswer = 1;
}

bool saveAsTheProgram() {
    CountingNotices notices;
    // The counter lives on this stack, so it is unset again before the function returns.
    setNotices(&notices);
    SaveResults2File();
    setNotices(nullptr);
    return notices.shown == 0;
}
