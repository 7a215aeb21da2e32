#pragma once
// A sitting: one attempt in progress, kept on disk so that it survives a crash and can move to
// another workstation. It holds the result record as it stands, byte for byte, and what the
// record does not: which test file, the wall-clock start, the position on screen and how the
// attempt ended. The results file's record is never changed for it.
#include "ResultRecord.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class SittingState : std::uint8_t { Running = 1, Finished = 2, Abandoned = 3 };

// How the test ended; None while it runs. A test that ended stays Running until its record is saved.
enum class SittingEnding : std::uint8_t {
    None = 0,
    Finished = 1,            // the finish button, the close box or the last answer
    TimeOut = 2,
    UnreadableQuestion = 3,  // question number unreadableQuestion could not be read
};

using TestFileHash = std::array<std::uint8_t, 32>;  // SHA-256 of the test file's bytes

struct Sitting {
    std::uint64_t id = 0;  // names the file: the same in the local and the shared copy
    SittingState state = SittingState::Running;
    SittingEnding ending = SittingEnding::None;
    std::int32_t unreadableQuestion = 0;  // position, with SittingEnding::UnreadableQuestion
    std::int64_t startedMs = 0;           // wall clock (ms since 1970, UTC) when the test began
    std::int64_t savedMs = 0;             // wall clock of the last save
    std::int32_t timeLimitMs = 0;         // of the test file, without the minutes added
    std::int32_t addedMinutes = 0;        // granted by the teacher
    std::int32_t questionCount = 0;       // asked in this test
    std::int32_t currentPosition = 1;     // the question on screen
    std::int32_t answeredCount = 0;       // answers committed
    std::int32_t resumeCount = 0;         // times continued after an interruption
    std::int64_t testFileSize = 0;
    TestFileHash testFileHash{};
    RecordBytes record{};                 // the ResultRecord as it stands
    // The record as completed for the results files, once the save has begun: a save cut short
    // appends exactly these bytes when the attempt is continued, so a copy is recognised.
    std::optional<RecordBytes> completedRecord;
    std::string testTitle;                // code page 1251, as the test file gives it
    QString testFilePath, workstation, account;
    std::vector<std::int64_t> focusLosses;  // wall clock of each time the test window lost focus

    QString fileName() const;  // "<id as 16 hex digits>.qzs"
};

inline constexpr std::int32_t SittingFormatVersion = 1;
inline const QString SittingSuffix = QStringLiteral(".qzs");

// Why a file is not a sitting the program can use.
enum class SittingProblem { None, Unreadable, TooShort, NotASitting, NewerVersion, Damaged, Inconsistent };

struct SittingRead {
    std::optional<Sitting> sitting;
    SittingProblem problem = SittingProblem::None;
};

QByteArray encodeSitting(const Sitting& sitting);
// Defensive: a truncated, damaged or hostile file gives a problem, never a crash.
SittingRead decodeSitting(const QByteArray& bytes);
SittingRead readSittingFile(const QString& path);

// Larger files are not sittings; a hostile share cannot make a reader load more.
inline constexpr qint64 MostSittingBytes = 64 * 1024;
