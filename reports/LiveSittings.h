#pragma once
// The tests in progress, as the shared sittings folder shows them: one row per sitting, read
// again only when its file changed, so a poll of a class costs one listing of the folder and one
// look at each file. No widgets; the journal's live view polls it off its window's thread.
#include "Sitting.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

enum class LiveState { Running, Interrupted, Resumed, Finished, Abandoned };

struct LiveSittingRow {
    QString fileName;
    std::uint64_t id = 0;
    QString lastName, firstName, group, test, workstation;  // printable
    int answered = 0, asked = 0;
    std::optional<qint64> msLeft;  // while it runs; below zero once the time is up
    qint64 lastSaveMs = 0;         // wall clock, ms since 1970 UTC
    LiveState state = LiveState::Running;
    int addedMinutes = 0;          // the larger of the sitting's and its grant file's
    int focusLosses = 0;
    SittingEnding ending = SittingEnding::None;
    int unreadableQuestion = 0;
    std::optional<std::size_t> recordFingerprint;  // of the record it saved, as the journal counts it
};

struct LivePoll {
    std::vector<LiveSittingRow> rows;  // newest save first
    QStringList refused;               // "NAME: why", sittings that cannot be read
    int listings = 0, looks = 0, reads = 0;  // what the poll cost in file system calls
};

// A sitting not saved to for this long has stopped: its workstation died or hangs.
inline constexpr qint64 InterruptedAfterMs = 30000;

LiveState liveStateOf(const Sitting& sitting, qint64 nowMs);
QString sittingProblemText(SittingProblem problem);

class LiveSittings {
public:
    void open(const QString& resultsFolder);  // the folder of the results files
    const QString& sittingsFolder() const { return folder_; }
    LivePoll poll(qint64 nowMs);

private:
    struct Seen {
        qint64 size = -1;
        QDateTime modified;
        std::optional<Sitting> sitting;
        SittingProblem problem = SittingProblem::None;
        int grantedMinutes = 0;
    };
    QString folder_;
    std::map<QString, Seen> seen_;  // by file name: sittings and grant files
};
