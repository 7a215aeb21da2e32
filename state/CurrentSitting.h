#pragma once
// The sitting of the test that runs now, and the hooks through which the steps keep it: the
// test window saves it after every move and every 10 s, the save of the results marks it
// finished, and the start of the program or the registration may continue one left running.
// Everything here runs on the user-interface thread.
#include "Sitting.h"

#include <QString>
#include <optional>

// Size and SHA-256 of the test file's bytes; nullopt when it cannot be read.
struct TestFileIdentity {
    std::int64_t size = 0;
    TestFileHash hash{};
};
std::optional<TestFileIdentity> identifyTestFile(const QString& path);

// The folders of the sittings: inside the local Reports folder and inside ResultsFilePath.
QString LocalSittingsFolder();
QString SharedSittingsFolder();

// --- Continuing an interrupted test

// The local sitting left running, newest first. One the shared copy shows continued or ended
// elsewhere is marked abandoned here without asking.
std::optional<Sitting> FindInterruptedLocalSitting();
// A running sitting on the share of this student and test, not saved to for more than 30 s.
std::optional<Sitting> FindStalledSharedSitting(const QString& testFilePath);
// "Продолжить прерванный тест «…» (Фамилия Имя, группа)?"
QString ResumeQuestionText(const Sitting& sitting);
// Whether the test open now is the one the sitting ran: same size, same bytes, same count.
bool SittingFitsTest(const Sitting& sitting, const QString& testFilePath);
// Puts the sitting's record and student into the shared state; the next StartTest continues it,
// or, when its save had begun, is skipped so that only the results are saved.
void ContinueSitting(const Sitting& sitting);
// Written abandoned where it was found: locally, and on the share when it came from there.
void AbandonSitting(Sitting sitting);
// Asked after registration: continues a stalled sitting of this student from the share.
void OfferStalledSharedSitting(const QString& testFilePath);

// --- Hooks of the test window

bool ResumingSitting();            // StartTest continues a sitting instead of drawing questions
void RestoreSittingPosition();     // CurrentPosition and AnsweredCount of the sitting continued
std::int64_t SittingElapsedMs();   // wall-clock time since the test began; 0 for a new test
bool SittingHoldsCompletedRecord();  // the save had begun: StartTest has nothing to do
void BeginSitting(const QString& testFilePath);  // new or continued; saves every 10 s from now
void SaveSitting();                // after every move; picks up the minutes the teacher added
void SittingTestEnded(SittingEnding ending, int position = 0);  // the first ending counts
void SittingTestWindowClosed();    // an ending not told otherwise is a finished test
void SittingFailedToStart(bool unreadableQuestion);  // no record will come: abandoned
void RecordFocusLoss();            // the test window lost the focus

// --- Hooks of the results save

// The bytes to append: those of a save that was cut short, else the ones given, kept first.
RecordBytes SittingRecordToAppend(const RecordBytes& completed);
// Only for a sitting whose save was cut short: whether the file already ends in this record.
bool SittingRecordAppendedBefore(const QString& resultsFile, const RecordBytes& record);
void SittingRecordSaved();         // the sitting is finished and no longer current

// Waits up to ms for the share's copy; at the end of the program.
void FlushSittingShareCopy(int ms);
