// A class finishing together through the latency share at 0, 1 and 5 ms a request: 30 writers
// save at the same moment to one shared results file, each also to a local file of its own.
// Prints the time of the last save and the requests of all of them, for the saves as they are
// (a blocking lock waited for on a thread), for the same saves with the lock tried every 5 ms,
// and for the plain reference in the same run: each writer opens the file, takes the blocking
// lock, writes one record at the end, fsyncs and closes (goal: the saves within twice its time).
#include "LatencyShare.h"
#include "ResultsFile.h"
#include "ResultsLockedFile.h"
#include "WritersAtOnce.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Writers = 30;
const QString DayFile = QStringLiteral("11.12.2026.qzr");

// The system's locks, but only tried: the save polls for the lock every few milliseconds.
class TriedOnlyLayer final : public FileLockLayer {
public:
    LockOutcome tryLock(NativeFile file) override { return SystemLockLayer().tryLock(file); }
    void unlock(NativeFile file) override { SystemLockLayer().unlock(file); }
    bool flush(NativeFile file) override { return SystemLockLayer().flush(file); }
};

enum class Job { Saves, SavesPolling, Reference };

bool plainAppend(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = off_t(1) << 62;
    range.l_len = 1;
    const std::vector<char> record(RecordSize, 'r');
    bool written = fcntl(fd, F_OFD_SETLKW, &range) == 0;
    const off_t end = lseek(fd, 0, SEEK_END);
    written = written && end >= 0 &&
              pwrite(fd, record.data(), record.size(), end / off_t(RecordSize) * off_t(RecordSize)) == off_t(RecordSize) &&
              fsync(fd) == 0;
    close(fd);
    return written;
}

ClassOutcome runClass(Job job, const QString& sharedFolder) {
    QTemporaryDir local;
    const ClassOutcome last = runWritersAtOnce(Writers, [&](int writer) {
        TriedOnlyLayer triedOnly;
        if (job == Job::SavesPolling) setLockLayer(&triedOnly);
        return job == Job::Reference ? plainAppend(sharedFolder + "/" + DayFile)
                                     : (finishClassTest(sharedFolder, local.path(), writer), saveAsTheProgram());
    });
    QFile::remove(sharedFolder + "/" + DayFile);
    return last;
}

void measure(const char* name, Job job, const LatencyShare& share) {
    ClassOutcome outcome;
    const RequestCounts requests = share.countsOf([&] { outcome = runClass(job, share.filePath(QStringLiteral("results"))); });
    std::printf("  %-40s last save %8.1f ms  failed %2d  requests %s\n", name, outcome.lastMs, outcome.failed,
                requests.text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir source;
    QDir(source.path()).mkdir(QStringLiteral("results"));
    std::printf("%d writers saving at once to one shared file through the latency share\n", Writers);
    for (const int latencyMs : {0, 1, 5}) {
        const LatencyShare share(source.path(), latencyMs);
        if (!share.isMounted()) {
            std::printf("latency share at %d ms: not measured, %s\n", latencyMs, qPrintable(share.why()));
            continue;
        }
        std::printf("at %d ms a request:\n", latencyMs);
        measure("saves, the lock waited for", Job::Saves, share);
        measure("saves, the lock tried every 5 ms", Job::SavesPolling, share);
        measure("  reference: lock, write, fsync", Job::Reference, share);
    }
    return 0;
}
