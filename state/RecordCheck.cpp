/*
 * Sorts RecordSize bytes into an all-zero gap, a record some writer could have produced, or
 * damage, reading each field where the layout puts it. classifyRecord rules out all zeros first;
 * fieldsPlausible then checks every length prefix, both question counts, the correct count, the
 * date and the points, and only after those the slots, as many as the question count says.
 */
#include "RecordCheck.h"

#include "LittleEndian.h"

#include <algorithm>
#include <cmath>

namespace L = RecordLayout;

namespace {

constexpr double LastDay = 2958465;  // 31 December 9999 as a day count
constexpr std::int32_t MaxQuestionRow = 1000000;  // far beyond any test table a teacher writes

// The length byte must not exceed the capacity: a last name with prefix 31 in its 30-character
// field fails, since its text would run into the next field.
bool lengthFits(const std::uint8_t* bytes, std::size_t field, std::size_t capacity) {
    return bytes[field] <= capacity;
}

// Slots a writer filled hold a row number, answers 1..5 and a box 0..5; zeros stand for no detail.
bool slotsPlausible(const std::uint8_t* b, std::int32_t count) {
    // Only the first count slots are looked at; the slots after them are not checked.
    for (std::int32_t p = 0; p < count; ++p) {
        const std::uint8_t* slot = b + L::Slots + std::size_t(p) * L::SlotSize;
        const std::int32_t row = getI32(slot + L::SlotQuestionRow);
        const std::int32_t box = getI32(slot + L::SlotChosenBox);
        // The row is only bounded, not matched against any test table; box 0 means unanswered.
        if (row < 0 || row > MaxQuestionRow || box < 0 || box > 5) return false;
        for (std::size_t a = 0; a < 5; ++a) {
            const std::int32_t answer = getI32(slot + L::SlotAnswerOrder + 4 * a);
            if (answer < 0 || answer > 5) return false;
        }
    }
    return true;
}

bool fieldsPlausible(const std::uint8_t* b) {
    const std::int32_t count = getI32(b + L::QuestionCount);
    const std::int32_t correct = getI32(b + L::CorrectCount);
    const double date = getF64(b + L::TestDate);
    const float points = getF32(b + L::PointsPerAnswer);
    // Because && stops at the first false term, slotsPlausible runs only once count is known to be
    // 1..SlotCount, so its loop stays inside the record. A NaN, infinite or fractional date from
    // torn bytes fails too.
    return lengthFits(b, L::FirstName, L::NameCapacity) && lengthFits(b, L::LastName, L::NameCapacity) &&
           lengthFits(b, L::Group, L::GroupCapacity) && lengthFits(b, L::TestTitle, L::TitleCapacity) &&
           lengthFits(b, L::TimeSpent, L::TimeSpentCapacity) && count >= 1 && count <= SlotCount &&
           getI32(b + L::QuestionCount2) == count && correct >= 0 && correct <= count &&
           std::isfinite(date) && date == std::floor(date) && date >= 1 && date <= LastDay &&
           std::isfinite(points) && points >= 0 && slotsPlausible(b, count);
}

}  // namespace

RecordState classifyRecord(const std::uint8_t* bytes) {
    // This comes first because an all-zero record fails count >= 1 and would otherwise be called
    // Damaged.
    if (std::all_of(bytes, bytes + RecordSize, [](std::uint8_t b) { return b == 0; }))
        return RecordState::Empty;
    return fieldsPlausible(bytes) ? RecordState::Whole : RecordState::Damaged;
}
