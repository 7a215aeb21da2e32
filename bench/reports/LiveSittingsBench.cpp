// Polls a class of 40 sittings as the journal's live view does every 2 s: the first poll reads
// every file, later ones only those saved since. Prints the time and the file system calls of
// each kind of poll against the goal of 50 ms for 40 sittings on a local disk.
#include "LiveSittings.h"
#include "SittingFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Sittings = 40, Rounds = 50;
// A fixed time in milliseconds handed to every poll, so the figures never depend on the clock.
constexpr qint64 Now = 1'765'000'000'000;

Sitting sittingOf(std::uint64_t id) {
    Sitting s;
    s.id = id;
    // Started 600,000 ms (ten minutes) before Now and saved 3,000 ms before it, under a 1,800,000
    // ms (thirty minute) limit.
    s.startedMs = Now - 600'000;
    s.savedMs = Now - 3'000;
    s.timeLimitMs = 1'800'000;
    s.questionCount = 30;
    ResultRecord record;
    record.LastName = "Student" + std::to_string(id);
    for (int p = 1; p <= 30; ++p) {
        record.slot(p).QuestionRow = p;
        record.slot(p).AnswerOrder = {2, 3, 1, 5, 4};
    }
    s.record = encodeRecord(record);
    s.testTitle = "Geography";
    s.testFilePath = QStringLiteral("/srv/tests/geography.qzt");
    s.workstation = QStringLiteral("class-%1").arg(id);
    return s;
}

// Sorts a copy and takes element size / 2 as the median: index 25 of 50 rounds, the upper of the
// two middle values. The call counts are those of the last poll alone.
void report(const char* what, std::vector<double> ms, const LivePoll& poll) {
    std::sort(ms.begin(), ms.end());
    std::printf("  %-34s median %6.2f ms   %d listing + %d looks + %d reads = %d calls   (goal: < 50 ms)\n", what,
                ms[ms.size() / 2], poll.listings, poll.looks, poll.reads, poll.listings + poll.looks + poll.reads);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = sittingsFolderIn(dir.path() + "/");
    QDir().mkpath(folder);
    std::vector<Sitting> all;
    for (int i = 1; i <= Sittings; ++i) {
        all.push_back(sittingOf(std::uint64_t(i)));
        writeFileAtomically(folder + all.back().fileName(), encodeSitting(all.back()));
    }
    std::printf("live view, %d sittings on a local disk, %d polls each:\n", Sittings, Rounds);
    std::vector<double> cold, warm, oneSaved;
    LivePoll last;
    QElapsedTimer timer;
    // A new LiveSittings each round, so every timed poll is a first poll that reads all 40 files.
    for (int r = 0; r < Rounds; ++r) {
        LiveSittings live;
        live.open(dir.path());
        timer.start();
        last = live.poll(Now);
        cold.push_back(timer.nsecsElapsed() / 1e6);
    }
    report("first poll (every file read)", cold, last);
    LiveSittings live;
    live.open(dir.path());
    // An untimed poll first, so the timed polls below find nothing saved since.
    live.poll(Now);
    for (int r = 0; r < Rounds; ++r) {
        timer.start();
        last = live.poll(Now);
        warm.push_back(timer.nsecsElapsed() / 1e6);
    }
    report("poll of an unchanged class", warm, last);
    for (int r = 0; r < Rounds; ++r) {
        // Sittings are saved in turn, r % 40, each save adding 1,000 ms to savedMs and rewriting
        // the file, so every poll meets one file saved since the last; sitting 1 is saved at
        // rounds 0 and 40, its savedMs reaching Now - 1,000, still before Now.
        Sitting& s = all[std::size_t(r % Sittings)];
        s.savedMs += 1000;
        writeFileAtomically(folder + s.fileName(), encodeSitting(s));
        timer.start();
        last = live.poll(Now);
        oneSaved.push_back(timer.nsecsElapsed() / 1e6);
    }
    report("poll after one save", oneSaved, last);
    return 0;
}
