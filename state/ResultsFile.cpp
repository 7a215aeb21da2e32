#include "ResultsFile.h"

#include "Clock.h"
#include "CurrentSitting.h"
#include "Cp1251.h"
#include "DateTimeText.h"
#include "Messages.h"
#include "Notices.h"
#include "ResultsHelperClient.h"
#include "ResultsLockedFile.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>

namespace {

const QString SharedSaveFailedText = QStringLiteral("Не удалось сохранить результаты в файл");
const QString LocalSaveFailedText = QStringLiteral("Не удалось сохранить результаты в локальный файл");

// The shared file gets 29 attempts to open it, with a wait of 50 ms after each. Once open, it
// waits its turn for the lock up to about 10 s (what 29 attempts of 345 ms gave), so a class
// finishing together on a slow share keeps its records.
constexpr int SharedFileAttempts = 29;
constexpr std::uint32_t AttemptWaitMs = 50;
constexpr std::uint32_t LockWaitMs = SharedFileAttempts * 345;

void completeRecord() {
    SharedState& s = Shared();
    ResultRecord& r = s.Record;
    r.TestTitle = cutToCapacity(s.TestTitle, RecordLayout::TitleCapacity);
    r.QuestionCount = s.QuestionCount;
    r.QuestionCount2 = s.QuestionCount;
    r.PointsPerAnswer = s.PointsPerAnswer;
    r.TestDate = CurrentClock().today();
    r.TimeSpent = cutToCapacity(toCp1251(longTimeText(s.ElapsedTime)), RecordLayout::TimeSpentCapacity);
}

// The file is opened once; the lock is held only for the append itself, never through the
// wait after it, so others get it then. A file system that does not lock at all is appended to
// without the lock, as if it had none.
bool appendWithAttempts(const QString& path, const RecordBytes& record) {
    std::unique_ptr<LockedResultsFile> file;
    for (int attempt = 1; attempt <= SharedFileAttempts && !file; ++attempt) {
        file = LockedResultsFile::open(path);
        if (!file) Delay(AttemptWaitMs);
    }
    if (!file) return false;
    const bool appended = file->lockWithin(LockWaitMs) != LockOutcome::HeldByAnother && file->append(record);
    file.reset();
    Delay(AttemptWaitMs);
    return appended;
}

// The local file is the user's own: one attempt, and no waiting for a lock; a file system
// that does not lock is appended to without it.
bool appendOnce(const QString& path, const RecordBytes& record) {
    const std::unique_ptr<LockedResultsFile> file = LockedResultsFile::open(path, FileAccess::OwnerOnly);
    return file && file->tryLock() != LockOutcome::HeldByAnother && file->append(record);
}

// Saving never stops the program: whatever goes wrong counts as a failed save.
template <typename Save>
bool guarded(Save save) {
    try {
        return save();
    } catch (...) {
        return false;
    }
}

}  // namespace

QString ResultsFileName() {
    const SharedState& s = Shared();
    return s.ResultsFilePath + s.TodayText + QStringLiteral(".qzr");
}

// Completing the record cannot fail on what the program gives it; the file work is guarded.
// Both files are written before either notice: a notice waits for OK, and a workstation switched
// off meanwhile must still have the record in the local copy.
void SaveResults2File() {
    SharedState& s = Shared();
    completeRecord();
    s.SharedResultsFile = ResultsFileName();
    const RecordBytes record = SittingRecordToAppend(encodeRecord(s.Record));
    const bool sharedSaved = guarded([&] {
        if (SittingRecordAppendedBefore(s.SharedResultsFile, record)) return true;
        return appendsThroughHelper(s.SharedResultsFile) ? appendThroughHelper(record)
                                                           : appendWithAttempts(s.SharedResultsFile, record);
    });
    const bool localSaved = guarded([&] {
        return SittingRecordAppendedBefore(s.LocalResultsFile, record) || appendOnce(s.LocalResultsFile, record);
    });
    if (!sharedSaved) ShowNotice(SharedSaveFailedText);
    if (!localSaved) ShowNotice(LocalSaveFailedText);
    SittingRecordSaved();
}

void makeOwnerOnlyFolder(const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
