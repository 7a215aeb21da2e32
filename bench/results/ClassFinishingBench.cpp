// A class finishing together: 30 workstations save at the same moment to one shared results file
// whose flush takes 40 ms, as over a network share. Prints how long the last save waited and how
// many saves gave up on the shared file, for the saves as they are against the former attempts
// (29 single tries of the lock, 50 ms apart, about 1.45 s in all), in the same run. Each save also
// appends to a local file of its own, as the program does, through the same slowed flush.
#include "Messages.h"
#include "ResultsFile.h"
#include "ResultsLockedFile.h"
#include "SharedState.h"
#include "WritersAtOnce.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int Writers = 30;
constexpr int SlowFlushMs = 40;

class SlowFlushLayer final : public FileLockLayer {
public:
    LockOutcome tryLock(NativeFile file) override { return SystemLockLayer().tryLock(file); }
    void unlock(NativeFile file) override { SystemLockLayer().unlock(file); }
    bool flush(NativeFile file) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(SlowFlushMs));
        return SystemLockLayer().flush(file);
    }
};

enum class Policy { AsTheyAre, FormerAttempts };

bool appendIfLocked(const QString& path, const RecordBytes& record) {
    auto file = LockedResultsFile::open(path);
    return file && file->tryLock() == LockOutcome::Locked && file->append(record);
}

// The saves before the attempts waited for the lock: one try per attempt, then 50 ms.
bool formerSave(const SharedState& s) {
    const RecordBytes record = encodeRecord(s.Record);
    bool shared = false;
    for (int attempt = 1; attempt <= 29 && !shared; ++attempt) {
        shared = appendIfLocked(ResultsFileName(), record);
        Delay(50);
    }
    appendIfLocked(s.LocalResultsFile, record);
    return shared;
}

bool saveOnce(Policy policy, const QString& folder, int writer) {
    finishClassTest(folder, folder, writer);
    return policy == Policy::AsTheyAre ? saveAsTheProgram() : formerSave(Shared());
}

struct ClassResult {
    ClassOutcome saves;
    qint64 recordsInSharedFile = 0;
};

ClassResult runClass(Policy policy) {
    QTemporaryDir dir(QDir::currentPath() + "/bench-class-XXXXXX");
    ClassResult result;
    result.saves = runWritersAtOnce(Writers, [&](int writer) {
        SlowFlushLayer layer;
        setLockLayer(&layer);
        return saveOnce(policy, dir.path(), writer);
    });
    result.recordsInSharedFile = QFileInfo(dir.filePath("11.12.2026.qzr")).size() / qint64(RecordSize);
    return result;
}

void print(const char* name, const ClassResult& r) {
    std::printf("%-34s last save waited %7.0f ms   gave up %2d of %d   records in shared file %lld\n", name,
                r.saves.lastMs, r.saves.failed, Writers, static_cast<long long>(r.recordsInSharedFile));
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    std::printf("%d writers saving at once to one shared file, flush slowed to %d ms\n", Writers, SlowFlushMs);
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        print("  saves as they are (about 10 s):", runClass(Policy::AsTheyAre));
        print("  former attempts (about 1.45 s):", runClass(Policy::FormerAttempts));
    }
    return 0;
}
