/*
 * Converts between ResultRecord and its fixed RecordSize-byte image at the RecordLayout offsets,
 * through the get and put helpers. A short string is a length byte followed by up to capacity
 * bytes. encodeRecord starts from a zeroed array and fills it field by field; decodeRecord reads
 * every field and all SlotCount slots back. shortStringIn and slotIn read one field in place, so a
 * reader scanning many records need not decode each whole.
 */
#include "ResultRecord.h"

#include "LittleEndian.h"

#include <algorithm>

namespace L = RecordLayout;

namespace {

void putShortString(std::uint8_t* at, const std::string& value, std::size_t capacity) {
    // Cutting first keeps the length byte within capacity and the copy inside the field: a 35-byte
    // name with capacity 30 stores 30 and its first 30 bytes.
    const std::string kept = cutToCapacity(value, capacity);
    at[0] = static_cast<std::uint8_t>(kept.size());
    std::copy(kept.begin(), kept.end(), at + 1);
}

// The row goes at +0, the five answers at +4 to +23 and the box at +28, so bytes 24 to 27 of each
// 32-byte slot are never written and keep the zero from encodeRecord.
void putSlot(std::uint8_t* at, const QuestionSlot& slot) {
    putI32(at + L::SlotQuestionRow, slot.QuestionRow);
    for (std::size_t b = 0; b < 5; ++b) putI32(at + L::SlotAnswerOrder + 4 * b, slot.AnswerOrder[b]);
    putI32(at + L::SlotChosenBox, slot.ChosenBox);
}

}  // namespace

std::string_view shortStringIn(const std::uint8_t* record, std::size_t field, std::size_t capacity) {
    const std::uint8_t* at = record + field;
    // The length is clamped to capacity, so a damaged prefix of 200 in a 30-character field yields
    // 30 bytes. The view points into record and lasts only as long as those bytes.
    return {reinterpret_cast<const char*>(at + 1), std::min<std::size_t>(at[0], capacity)};
}

QuestionSlot slotIn(const std::uint8_t* record, int position) {
    // Slot p starts at Slots + (p - 1) * SlotSize: slot 1 at 252, slot 100 at 3420, ending at 3452
    // where CorrectCount begins.
    const std::uint8_t* at = record + L::Slots + L::SlotSize * static_cast<std::size_t>(position - 1);
    QuestionSlot slot;
    slot.QuestionRow = getI32(at + L::SlotQuestionRow);
    for (std::size_t b = 0; b < 5; ++b) slot.AnswerOrder[b] = getI32(at + L::SlotAnswerOrder + 4 * b);
    slot.ChosenBox = getI32(at + L::SlotChosenBox);
    return slot;
}

// The cut counts bytes, which for these single-byte code page texts are characters.
std::string cutToCapacity(const std::string& value, std::size_t capacity) {
    return value.size() > capacity ? value.substr(0, capacity) : value;
}

RecordBytes encodeRecord(const ResultRecord& record) {
    RecordBytes bytes{};
    std::uint8_t* b = bytes.data();
    putShortString(b + L::FirstName, record.FirstName, L::NameCapacity);
    putShortString(b + L::LastName, record.LastName, L::NameCapacity);
    putShortString(b + L::Group, record.Group, L::GroupCapacity);
    putShortString(b + L::TestTitle, record.TestTitle, L::TitleCapacity);
    putF64(b + L::TestDate, record.TestDate);
    putShortString(b + L::TimeSpent, record.TimeSpent, L::TimeSpentCapacity);
    // All SlotCount slots are written, including those past QuestionCount.
    for (std::size_t i = 0; i < record.Slots.size(); ++i)
        putSlot(b + L::Slots + L::SlotSize * i, record.Slots[i]);
    putI32(b + L::CorrectCount, record.CorrectCount);
    putI32(b + L::QuestionCount, record.QuestionCount);
    // Written as the record holds it; a QuestionCount2 that differs from QuestionCount is encoded
    // anyway and classifyRecord then calls the bytes Damaged.
    putI32(b + L::QuestionCount2, record.QuestionCount2);
    putF32(b + L::PointsPerAnswer, record.PointsPerAnswer);
    return bytes;
}

ResultRecord decodeRecord(const std::uint8_t* b) {
    ResultRecord record;
    record.FirstName = std::string(shortStringIn(b, L::FirstName, L::NameCapacity));
    record.LastName = std::string(shortStringIn(b, L::LastName, L::NameCapacity));
    record.Group = std::string(shortStringIn(b, L::Group, L::GroupCapacity));
    record.TestTitle = std::string(shortStringIn(b, L::TestTitle, L::TitleCapacity));
    record.TestDate = getF64(b + L::TestDate);
    record.TimeSpent = std::string(shortStringIn(b, L::TimeSpent, L::TimeSpentCapacity));
    // Decoding checks nothing; judging the bytes is classifyRecord's work.
    for (int p = 1; p <= SlotCount; ++p) record.slot(p) = slotIn(b, p);
    record.CorrectCount = getI32(b + L::CorrectCount);
    record.QuestionCount = getI32(b + L::QuestionCount);
    record.QuestionCount2 = getI32(b + L::QuestionCount2);
    record.PointsPerAnswer = getF32(b + L::PointsPerAnswer);
    return record;
}
