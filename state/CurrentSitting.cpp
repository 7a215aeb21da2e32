/*
 * Keeps the sitting of the running test in one function-local Keeper and writes it through write()
 * to a local file and to a ShareCopy. The ShareCopy is rebuilt whenever the shared folder setting
 * changes. ContinueSitting either leaves a sitting in toContinue for BeginSitting to take, or
 * makes it current at once when its record was already completed. BeginSitting builds or takes the
 * sitting, captures the run from the shared state, writes it and starts the ten-second timer.
 * SaveSitting and the ending hooks rewrite it until SittingRecordSaved marks it finished and
 * clears it.
 */
#include "CurrentSitting.h"

#include "Clock.h"
#include "Cp1251.h"
#include "Notices.h"
#include "PlainFile.h"
#include "SharedState.h"
#include "SittingFiles.h"
#include "TestRun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The shared TimeLimit is a fraction of a day, and this converts between it and milliseconds.
constexpr double MsPerDay = 86400000.0;
constexpr int SaveEveryMs = 10000;
// Three missed ten-second saves.
constexpr std::int64_t StalledAfterMs = 30000;
// Sittings on the share older than this are not read when looking for a stalled one: a share
// keeps every sitting of every day, and no test runs that long.
constexpr qint64 LongestTestSeconds = 2 * 24 * 3600;
constexpr int AbandonReachesShareMs = 1000;
const QString DamagedSittingText = QStringLiteral("Файл прерванного теста повреждён, он не будет продолжен: %1");

struct Keeper {
    std::optional<Sitting> sitting;  // the test that runs now, from BeginSitting to its end
    std::optional<Sitting> toContinue;  // chosen by ContinueSitting, taken by BeginSitting
    bool saveCutShort = false;       // the sitting continued came with a completed record
    QPointer<QTimer> timer;
    std::unique_ptr<ShareCopy> share;
    QString shareFolder;
};

Keeper& keeper() {
    static Keeper k;
    return k;
}

std::int64_t now() { return CurrentClock().wallClockMs(); }

// Built lazily and replaced when SharedSittingsFolder() no longer names the folder it was made
// for.
ShareCopy& shareCopy() {
    Keeper& k = keeper();
    const QString folder = SharedSittingsFolder();
    if (!k.share || k.shareFolder != folder) {
        k.share = std::make_unique<ShareCopy>(folder);
        k.shareFolder = folder;
    }
    return *k.share;
}

void writeLocally(const Sitting& sitting, const QByteArray& bytes) {
    const QString folder = LocalSittingsFolder();
    // The second attempt happens only when the first failed and the folder could be created, which
    // covers a folder that does not exist yet.
    if (!writeFileAtomically(folder + sitting.fileName(), bytes) && QDir().mkpath(folder))
        writeFileAtomically(folder + sitting.fileName(), bytes);
}

// Local copy first, on this thread; the share's copy follows on its own.
void write(Sitting& sitting) {
    // Stamped before encoding, so the bytes carry it for movedOn and the newest-first sort.
    sitting.savedMs = now();
    const QByteArray bytes = encodeSitting(sitting);
    writeLocally(sitting, bytes);
    shareCopy().post(sitting.fileName(), sitting.id, bytes);
}

double limitOf(const Sitting& sitting) {
    // Example: 1800000 ms gives 0.020833 days, and 15 added minutes give 0.010417, so the limit is
    // 0.03125 days, or 45 minutes.
    return sitting.timeLimitMs / MsPerDay + sitting.addedMinutes / (24.0 * 60.0);
}

void captureRun(Sitting& sitting) {
    const SharedState& s = Shared();
    sitting.record = encodeRecord(s.Record);
    // Kept in 1..questionCount: a position of 0 is saved as 1.
    sitting.currentPosition = std::clamp<std::int32_t>(s.CurrentPosition, 1, sitting.questionCount);
    sitting.answeredCount = s.AnsweredCount;
}

// The teacher's minutes, as the share's copy last read them, lengthen the test at once.
void applyGrant(Sitting& sitting) {
    // -1 when no ShareCopy exists yet. A negative grant, or the minutes already applied, leave
    // TimeLimit untouched.
    const std::int32_t granted = keeper().share ? keeper().share->grantedMinutes(sitting.id) : -1;
    if (granted < 0 || granted == sitting.addedMinutes) return;
    sitting.addedMinutes = granted;
    Shared().TimeLimit = limitOf(sitting);
}

void startSavingEveryTenSeconds() {
    Keeper& k = keeper();
    if (!k.timer) {
        // Parented to the application and created once, then restarted by each BeginSitting.
        k.timer = new QTimer(QCoreApplication::instance());
        k.timer->setInterval(SaveEveryMs);
        QObject::connect(k.timer, &QTimer::timeout, [] { SaveSitting(); });
    }
    k.timer->start();
}

void stopSaving() {
    if (keeper().timer) keeper().timer->stop();
}

std::uint64_t newSittingId() {
    std::uint64_t id = 0;
    while (id == 0) id = QRandomGenerator::system()->generate64();
    return id;
}

QString accountName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

// Every readable sitting of the folder, newest save first; a damaged one is told about, when
// asked, and left where it is. Files not written to since notBefore are not read.
std::vector<Sitting> readSittings(const QString& folder, bool tellDamaged, const QDateTime& notBefore = {}) {
    std::vector<Sitting> sittings;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*") + SittingSuffix}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // The default notBefore is invalid, so by default nothing is skipped for age.
        if (notBefore.isValid() && file.lastModified() < notBefore) continue;
        SittingRead read = readSittingFile(file.filePath());
        if (read.sitting) sittings.push_back(std::move(*read.sitting));
        else if (tellDamaged && read.problem != SittingProblem::Unreadable)
            ShowNotice(DamagedSittingText.arg(QDir::toNativeSeparators(file.filePath())));
    }
    std::sort(sittings.begin(), sittings.end(), [](const Sitting& a, const Sitting& b) { return a.savedMs > b.savedMs; });
    return sittings;
}

// The attempt went on elsewhere, or ended there, after this copy was last saved.
bool movedOn(const Sitting& local) {
    const SittingRead shared = readSittingFile(SharedSittingsFolder() + local.fileName());
    // A shared copy that cannot be read does not count as moved on.
    return shared.sitting && (shared.sitting->state != SittingState::Running || shared.sitting->savedMs > local.savedMs);
}

bool sameStudent(const ResultRecord& a, const ResultRecord& b) {
    return a.LastName == b.LastName && a.FirstName == b.FirstName && a.Group == b.Group;
}

// Compares whole RecordSize chunks from the file's start. A trailing partial chunk is not
// compared, and a match anywhere on a record boundary counts.
bool holdsRecord(const QString& path, const RecordBytes& record) {
    QFile file(path);
    if (!openPlainFile(file)) return false;
    QByteArray chunk;
    while ((chunk = file.read(qint64(RecordSize))).size() == qsizetype(RecordSize))
        if (std::equal(record.begin(), record.end(), reinterpret_cast<const std::uint8_t*>(chunk.constData())))
            return true;
    return false;
}

}  // namespace

std::optional<TestFileIdentity> identifyTestFile(const QString& path) {
    QFile file(path);
    if (!openPlainFile(file)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read failure while hashing gives nullopt rather than the digest of part of the file.
    if (!hash.addData(&file)) return std::nullopt;
    TestFileIdentity identity;
    identity.size = file.size();
    const QByteArray digest = hash.result();
    std::copy(digest.begin(), digest.end(), identity.hash.begin());
    return identity;
}

QString LocalSittingsFolder() {
    const QString local = Shared().LocalResultsFile;
    // Keeps the slash. A path with no slash gives an empty prefix.
    return sittingsFolderIn(local.left(local.lastIndexOf(QLatin1Char('/')) + 1));
}

QString SharedSittingsFolder() { return sittingsFolderIn(Shared().ResultsFilePath); }

std::optional<Sitting> FindInterruptedLocalSitting() {
    for (Sitting& sitting : readSittings(LocalSittingsFolder(), true)) {
        if (sitting.state != SittingState::Running) continue;
        if (!movedOn(sitting)) return sitting;
        // Rewritten only locally, so the next start does not find it again.
        sitting.state = SittingState::Abandoned;
        writeLocally(sitting, encodeSitting(sitting));
    }
    return std::nullopt;
}

std::optional<Sitting> FindStalledSharedSitting(const QString& testFilePath) {
    const std::optional<TestFileIdentity> test = identifyTestFile(testFilePath);
    if (!test) return std::nullopt;
    const ResultRecord& student = Shared().Record;
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-LongestTestSeconds);
    for (Sitting& sitting : readSittings(SharedSittingsFolder(), false, recent)) {
        // A stalled sitting is still running, was last saved more than 30 s ago, ran the same test
        // bytes and belongs to the same last name, first name and group.
        if (sitting.state == SittingState::Running && now() - sitting.savedMs > StalledAfterMs &&
            sitting.testFileSize == test->size && sitting.testFileHash == test->hash &&
            sameStudent(decodeRecord(sitting.record.data()), student))
            return sitting;
    }
    return std::nullopt;
}

QString ResumeQuestionText(const Sitting& sitting) {
    const ResultRecord record = decodeRecord(sitting.record.data());
    return QStringLiteral("Продолжить прерванный тест «%1» (%2 %3, %4)?")
        .arg(fromCp1251(sitting.testTitle), fromCp1251(record.LastName), fromCp1251(record.FirstName),
             fromCp1251(record.Group));
}

bool SittingFitsTest(const Sitting& sitting, const QString& testFilePath) {
    const std::optional<TestFileIdentity> test = identifyTestFile(testFilePath);
    return test && test->size == sitting.testFileSize && test->hash == sitting.testFileHash &&
           QuestionsInTest() == sitting.questionCount && Shared().QuestionRecordCount > sitting.questionCount;
}

void ContinueSitting(const Sitting& sitting) {
    SharedState& s = Shared();
    s.Record = decodeRecord(sitting.record.data());
    s.FirstName = s.Record.FirstName;
    s.LastName = s.Record.LastName;
    s.Group = s.Record.Group;
    s.TimeLimit = limitOf(sitting);
    s.CurrentPosition = sitting.currentPosition;
    s.AnsweredCount = sitting.answeredCount;
    Keeper& k = keeper();
    // A sitting with a completed record skips toContinue. ResumingSitting stays false and
    // SittingHoldsCompletedRecord turns true.
    k.saveCutShort = sitting.completedRecord.has_value();
    if (!k.saveCutShort) {
        k.toContinue = sitting;
        return;
    }
    k.sitting = sitting;  // only its record remains to be saved
    ++k.sitting->resumeCount;
    // The saved resumeCount is one higher, and captureRun takes the record just put into the
    // shared state.
    SaveSitting();
}

// Waits a moment for the share, so the registration that follows does not offer it again.
void AbandonSitting(Sitting sitting) {
    sitting.state = SittingState::Abandoned;
    write(sitting);
    shareCopy().waitUntilWritten(AbandonReachesShareMs);
}

void OfferStalledSharedSitting(const QString& testFilePath) {
    const std::optional<Sitting> stalled = FindStalledSharedSitting(testFilePath);
    if (!stalled) return;
    if (AskQuestion(ResumeQuestionText(*stalled))) ContinueSitting(*stalled);
    else AbandonSitting(*stalled);
}

bool ResumingSitting() { return keeper().toContinue.has_value(); }

void RestoreSittingPosition() {
    // Requires ResumingSitting() to be true, because the optional is dereferenced unchecked.
    const Sitting& sitting = *keeper().toContinue;
    Shared().CurrentPosition = sitting.currentPosition;
    Shared().AnsweredCount = sitting.answeredCount;
}

std::int64_t SittingElapsedMs() {
    const std::optional<Sitting>& sitting = keeper().toContinue;
    // Clamped, so a wall clock set back does not give a negative time.
    return sitting ? std::max<std::int64_t>(0, now() - sitting->startedMs) : 0;
}

bool SittingHoldsCompletedRecord() { return keeper().sitting && keeper().saveCutShort; }

void BeginSitting(const QString& testFilePath) {
    Keeper& k = keeper();
    const SharedState& s = Shared();
    Sitting sitting;
    if (k.toContinue) {
        sitting = std::move(*k.toContinue);
        k.toContinue.reset();
        ++sitting.resumeCount;
        // Cleared so the first-ending rule of SittingTestEnded applies afresh to this run.
        sitting.ending = SittingEnding::None;
    } else {
        k.saveCutShort = false;
        sitting.id = newSittingId();
        sitting.startedMs = now();
        // Example: 0.03125 days becomes 2700000 ms.
        sitting.timeLimitMs = static_cast<std::int32_t>(std::llround(s.TimeLimit * MsPerDay));
        sitting.questionCount = QuestionsInTest();
        sitting.testTitle = s.TestTitle;
        sitting.testFilePath = QFileInfo(testFilePath).absoluteFilePath();
        // If the test file cannot be read, size and hash keep their defaults and no later identity
        // check matches them.
        if (const std::optional<TestFileIdentity> test = identifyTestFile(testFilePath)) {
            sitting.testFileSize = test->size;
            sitting.testFileHash = test->hash;
        }
    }
    // Refreshed for continued sittings too, so they show the machine and account that continued
    // them.
    sitting.workstation = QSysInfo::machineHostName();
    sitting.account = accountName();
    captureRun(sitting);
    QDir().mkpath(LocalSittingsFolder());
    k.sitting = std::move(sitting);
    write(*k.sitting);
    startSavingEveryTenSeconds();
}

void SaveSitting() {
    std::optional<Sitting>& sitting = keeper().sitting;
    if (!sitting) return;
    // The grant goes first so the write carries the new minutes. The capture comes next so it
    // carries the latest answers.
    applyGrant(*sitting);
    captureRun(*sitting);
    write(*sitting);
}

void SittingTestEnded(SittingEnding ending, int position) {
    std::optional<Sitting>& sitting = keeper().sitting;
    if (!sitting || sitting->ending != SittingEnding::None) return;
    sitting->ending = ending;
    if (ending == SittingEnding::UnreadableQuestion) sitting->unreadableQuestion = position;
    SaveSitting();
}

void SittingTestWindowClosed() {
    stopSaving();
    std::optional<Sitting>& sitting = keeper().sitting;
    // Set only when no other ending was told.
    if (sitting && sitting->ending == SittingEnding::None) sitting->ending = SittingEnding::Finished;
    SaveSitting();
}

void SittingFailedToStart(bool unreadableQuestion) {
    stopSaving();
    Keeper& k = keeper();
    k.toContinue.reset();
    if (!k.sitting) return;
    if (unreadableQuestion) SittingTestEnded(SittingEnding::UnreadableQuestion, Shared().CurrentPosition);
    // The ending is written before it is abandoned, so the saved file keeps the unreadable
    // question.
    AbandonSitting(*k.sitting);
    k.sitting.reset();
}

void RecordFocusLoss() {
    if (keeper().sitting) keeper().sitting->focusLosses.push_back(now());
}

RecordBytes SittingRecordToAppend(const RecordBytes& completed) {
    Keeper& k = keeper();
    if (!k.sitting) return completed;
    // The restored record replaces the shared one, so the save appends the same bytes as the save
    // that was cut short.
    if (k.saveCutShort) {
        Shared().Record = decodeRecord(k.sitting->completedRecord->data());
        return *k.sitting->completedRecord;
    }
    k.sitting->completedRecord = completed;
    // Saved before it is returned, so a crash during the append resumes as a cut-short save with
    // these bytes.
    SaveSitting();
    return completed;
}

bool SittingRecordAppendedBefore(const QString& resultsFile, const RecordBytes& record) {
    return keeper().sitting && keeper().saveCutShort && holdsRecord(resultsFile, record);
}

void SittingRecordSaved() {
    Keeper& k = keeper();
    if (!k.sitting) return;
    k.sitting->state = SittingState::Finished;
    write(*k.sitting);
    // Cleared after the finished state is written, so later hooks find no sitting and do nothing.
    k.sitting.reset();
    k.saveCutShort = false;
}

void FlushSittingShareCopy(int ms) {
    if (keeper().share) keeper().share->waitUntilWritten(ms);
}
