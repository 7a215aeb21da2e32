#pragma once
// A class finishing together, for the save benchmarks: one process per workstation, all started
// at the same moment, each timing its own save.
#include <QString>
#include <functional>

// The saves of a class: how long the last one took, and how many failed.
struct ClassOutcome {
    double lastMs = 0;
    int failed = 0;
};

// Forks writers processes that wait together until the start pipe closes, then each runs
// save(writer), which says whether it saved, and reports how long that took through the result
// pipe. Returns when all have ended.
ClassOutcome runWritersAtOnce(int writers, const std::function<bool(int writer)>& save);

// A workstation whose student has just finished the test "Class" on 11.12.2026: its results go
// to sharedFolder and to a local file of the writer's own in localFolder.
void finishClassTest(const QString& sharedFolder, const QString& localFolder, int writer);

// The program's save; true when it showed no notice, so the shared file has the record.
bool saveAsTheProgram();
