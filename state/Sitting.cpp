/*
 * Converts a Sitting to and from bytes: a fixed little-endian block, then length-prefixed texts, a
 * count of focus-loss times with the times themselves, and a CRC-32 over everything before it.
 * decodeSitting checks in turn the size, magic, version, checksum, enum bytes and variable part,
 * the last through a bounds-checked Cursor. It then runs consistent(), which decodes the stored
 * record and checks its slots against the counts. Each failure yields a SittingProblem and no
 * Sitting. readSittingFile caps how much it loads before decoding.
 */
#include "Sitting.h"

#include "LittleEndian.h"
#include "PlainFile.h"

#include <QFile>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// The fixed part, at these offsets; then the texts and the focus losses; then a CRC-32 of all
// that comes before it, so a torn or damaged file is told from a sitting.
namespace At {
constexpr std::size_t Magic = 0, Version = 8, State = 12, Ending = 13, HasCompleted = 14;
constexpr std::size_t Id = 16, Started = 24, Saved = 32, TimeLimit = 40, AddedMinutes = 44;
constexpr std::size_t QuestionCount = 48, Position = 52, Answered = 56, Resumes = 60, Unreadable = 64;
// Record starts at 112 because the 32-byte hash runs from 80. The completed record always has its
// space after the record, and the texts always start after both, whether or not a completed record
// is present.
constexpr std::size_t TestSize = 72, TestHash = 80, Record = 112, CompletedRecord = Record + RecordSize;
constexpr std::size_t Texts = CompletedRecord + RecordSize;
}  // namespace At

constexpr char Magic[8] = {'Q', 'Z', 'S', 'I', 'T', 'T', 'N', 'G'};
constexpr std::size_t CrcSize = 4;
constexpr std::uint32_t MostFocusLosses = 4096;
constexpr std::int32_t MostAddedMinutes = 24 * 60;

std::uint32_t crcOf(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0L, data, static_cast<uInt>(size)));
}

void appendText(QByteArray& out, const QByteArray& text) {
    // A text longer than 65535 bytes is cut to fit its two-byte length; for example, a 70000-byte
    // title is stored as its first 65535 bytes with the length bytes FF FF.
    const auto size = static_cast<std::uint16_t>(std::min<qsizetype>(text.size(), 0xFFFF));
    out.append(char(size & 0xFF)).append(char(size >> 8)).append(text.left(size));
}

void appendU32(QByteArray& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    putU32(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// Reads the variable part, each step checked against the end of the data.
class Cursor {
public:
    Cursor(const std::uint8_t* at, std::size_t size) : at_(at), left_(size) {}
    bool text(QByteArray& out) {
        if (left_ < 2) return false;
        const std::size_t size = std::size_t(at_[0]) | std::size_t(at_[1]) << 8;
        // The length is compared with left_ - 2 rather than added to 2, so a large length cannot
        // overflow; the check above guarantees left_ is at least 2.
        if (left_ - 2 < size) return false;
        out = QByteArray(reinterpret_cast<const char*>(at_ + 2), qsizetype(size));
        skip(2 + size);
        return true;
    }
    bool u32(std::uint32_t& out) {
        if (left_ < 4) return false;
        out = getU32(at_);
        skip(4);
        return true;
    }
    bool i64(std::int64_t& out) {
        if (left_ < 8) return false;
        out = static_cast<std::int64_t>(getU64(at_));
        skip(8);
        return true;
    }
    bool atEnd() const { return left_ == 0; }

private:
    void skip(std::size_t n) {
        at_ += n;
        left_ -= n;
    }
    const std::uint8_t* at_;
    std::size_t left_;
};

bool isPermutation(const std::array<std::int32_t, 5>& order) {
    std::array<bool, 5> seen{};
    for (const std::int32_t n : order) {
        // All five entries must be distinct values from 1 to 5: {2,1,3,5,4} passes, while
        // {1,1,3,4,5} fails at the second 1.
        if (n < 1 || n > 5 || seen[std::size_t(n - 1)]) return false;
        seen[std::size_t(n - 1)] = true;
    }
    return true;
}

// The slots of the test as the draw and the test window leave them, and counts that fit them.
bool consistent(const Sitting& s) {
    if (s.questionCount < 1 || s.questionCount > SlotCount) return false;
    if (s.currentPosition < 1 || s.currentPosition > s.questionCount) return false;
    if (s.answeredCount < 0 || s.answeredCount > s.questionCount || s.resumeCount < 0) return false;
    if (s.timeLimitMs < 0 || s.addedMinutes < 0 || s.addedMinutes > MostAddedMinutes) return false;
    if (s.testFileSize < 0 || s.id == 0) return false;
    // Each asked position must name a question row of at least 1, hold an answer order that is a
    // permutation, and have a chosen box from 0 to 5, where 0 means unanswered.
    const ResultRecord record = decodeRecord(s.record.data());
    int answered = 0;
    for (int p = 1; p <= s.questionCount; ++p) {
        const QuestionSlot& slot = record.slot(p);
        if (slot.QuestionRow < 1 || !isPermutation(slot.AnswerOrder) || slot.ChosenBox < 0 || slot.ChosenBox > 5)
            return false;
        answered += slot.ChosenBox > 0 ? 1 : 0;
    }
    // The stored answer count must equal the number of slots with a chosen box, so a file cannot
    // claim more or fewer answers than its record shows.
    if (answered != s.answeredCount) return false;
    // The unreadable question's position is checked only when the ending names it.
    return s.ending != SittingEnding::UnreadableQuestion ||
           (s.unreadableQuestion >= 1 && s.unreadableQuestion <= s.questionCount);
}

bool knownState(std::uint8_t value) { return value >= 1 && value <= 3; }
bool knownEnding(std::uint8_t value) { return value <= 3; }

SittingRead refused(SittingProblem problem) { return {std::nullopt, problem}; }

}  // namespace

QString Sitting::fileName() const {
    // The id is written as 16 lower-case hex digits padded with zeros; id 255 gives
    // 00000000000000ff.qzs.
    return QStringLiteral("%1").arg(id, 16, 16, QLatin1Char('0')) + SittingSuffix;
}

QByteArray encodeSitting(const Sitting& s) {
    // The fixed part starts out zero-filled, so the reserved bytes, and the completed-record area
    // when there is none, are written as zero.
    QByteArray out(qsizetype(At::Texts), '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(out.data());
    std::memcpy(b + At::Magic, Magic, sizeof Magic);
    putI32(b + At::Version, SittingFormatVersion);
    b[At::State] = static_cast<std::uint8_t>(s.state);
    b[At::Ending] = static_cast<std::uint8_t>(s.ending);
    b[At::HasCompleted] = s.completedRecord ? 1 : 0;
    putU64(b + At::Id, s.id);
    putU64(b + At::Started, static_cast<std::uint64_t>(s.startedMs));
    putU64(b + At::Saved, static_cast<std::uint64_t>(s.savedMs));
    putI32(b + At::TimeLimit, s.timeLimitMs);
    putI32(b + At::AddedMinutes, s.addedMinutes);
    putI32(b + At::QuestionCount, s.questionCount);
    putI32(b + At::Position, s.currentPosition);
    putI32(b + At::Answered, s.answeredCount);
    putI32(b + At::Resumes, s.resumeCount);
    putI32(b + At::Unreadable, s.unreadableQuestion);
    putU64(b + At::TestSize, static_cast<std::uint64_t>(s.testFileSize));
    std::copy(s.testFileHash.begin(), s.testFileHash.end(), b + At::TestHash);
    std::copy(s.record.begin(), s.record.end(), b + At::Record);
    if (s.completedRecord) std::copy(s.completedRecord->begin(), s.completedRecord->end(), b + At::CompletedRecord);
    appendText(out, QByteArray::fromStdString(s.testTitle));
    appendText(out, s.testFilePath.toUtf8());
    appendText(out, s.workstation.toUtf8());
    appendText(out, s.account.toUtf8());
    // At most MostFocusLosses times are stored and any beyond that are dropped, so the count
    // written always matches the times that follow it.
    const auto losses = static_cast<std::uint32_t>(std::min<std::size_t>(s.focusLosses.size(), MostFocusLosses));
    appendU32(out, losses);
    for (std::uint32_t i = 0; i < losses; ++i) {
        std::uint8_t bytes[8];
        putU64(bytes, static_cast<std::uint64_t>(s.focusLosses[i]));
        out.append(reinterpret_cast<const char*>(bytes), 8);
    }
    appendU32(out, crcOf(reinterpret_cast<const std::uint8_t*>(out.constData()), std::size_t(out.size())));
    return out;
}

SittingRead decodeSitting(const QByteArray& bytes) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    // Data shorter than the magic is TooShort; longer data whose first eight bytes differ is
    // NotASitting.
    if (size < sizeof Magic || std::memcmp(b, Magic, sizeof Magic) != 0)
        return refused(size < sizeof Magic ? SittingProblem::TooShort : SittingProblem::NotASitting);
    if (size < At::Texts + CrcSize) return refused(SittingProblem::TooShort);
    // A higher version is reported as NewerVersion so the caller can tell it apart; a lower or
    // negative one is NotASitting.
    if (getI32(b + At::Version) != SittingFormatVersion)
        return refused(getI32(b + At::Version) > SittingFormatVersion ? SittingProblem::NewerVersion
                                                                      : SittingProblem::NotASitting);
    // The checksum is verified before any field is trusted, so a torn or damaged file is reported
    // as Damaged rather than Inconsistent.
    if (crcOf(b, size - CrcSize) != getU32(b + size - CrcSize)) return refused(SittingProblem::Damaged);
    if (!knownState(b[At::State]) || !knownEnding(b[At::Ending]) || b[At::HasCompleted] > 1)
        return refused(SittingProblem::Inconsistent);
    Sitting s;
    s.state = static_cast<SittingState>(b[At::State]);
    s.ending = static_cast<SittingEnding>(b[At::Ending]);
    s.id = getU64(b + At::Id);
    s.startedMs = static_cast<std::int64_t>(getU64(b + At::Started));
    s.savedMs = static_cast<std::int64_t>(getU64(b + At::Saved));
    s.timeLimitMs = getI32(b + At::TimeLimit);
    s.addedMinutes = getI32(b + At::AddedMinutes);
    s.questionCount = getI32(b + At::QuestionCount);
    s.currentPosition = getI32(b + At::Position);
    s.answeredCount = getI32(b + At::Answered);
    s.resumeCount = getI32(b + At::Resumes);
    s.unreadableQuestion = getI32(b + At::Unreadable);
    s.testFileSize = static_cast<std::int64_t>(getU64(b + At::TestSize));
    std::copy(b + At::TestHash, b + At::TestHash + s.testFileHash.size(), s.testFileHash.begin());
    std::copy(b + At::Record, b + At::Record + RecordSize, s.record.begin());
    if (b[At::HasCompleted]) {
        s.completedRecord.emplace();
        std::copy(b + At::CompletedRecord, b + At::CompletedRecord + RecordSize, s.completedRecord->begin());
    }
    // The cursor covers only the bytes between the fixed part and the CRC. The size was already
    // checked to be at least At::Texts + CrcSize, so this subtraction cannot wrap.
    Cursor cursor(b + At::Texts, size - At::Texts - CrcSize);
    QByteArray title, path, workstation, account;
    std::uint32_t losses = 0;
    if (!cursor.text(title) || !cursor.text(path) || !cursor.text(workstation) || !cursor.text(account) ||
        !cursor.u32(losses) || losses > MostFocusLosses)
        return refused(SittingProblem::Inconsistent);
    s.focusLosses.resize(losses);
    for (std::int64_t& at : s.focusLosses)
        if (!cursor.i64(at)) return refused(SittingProblem::Inconsistent);
    // Bytes left over after the last time mean the layout does not fit, so the file is refused.
    if (!cursor.atEnd()) return refused(SittingProblem::Inconsistent);
    s.testTitle = title.toStdString();
    s.testFilePath = QString::fromUtf8(path);
    s.workstation = QString::fromUtf8(workstation);
    s.account = QString::fromUtf8(account);
    if (!consistent(s)) return refused(SittingProblem::Inconsistent);
    return {std::move(s), SittingProblem::None};
}

// Only plain files are opened: a pipe or a device named like a sitting would block the reader.
SittingRead readSittingFile(const QString& path) {
    QFile file(path);
    if (!openPlainFile(file)) return refused(SittingProblem::Unreadable);
    // One byte more than the limit is read, so an oversized file is refused as NotASitting instead
    // of being decoded from a truncated prefix.
    const QByteArray bytes = file.read(MostSittingBytes + 1);
    if (bytes.size() > MostSittingBytes) return refused(SittingProblem::NotASitting);
    return decodeSitting(bytes);
}
