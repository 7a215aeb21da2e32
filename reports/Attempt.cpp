/*
 * Turns one results record, either as raw bytes or as a parsed StoredRecord, into an Attempt. Its
 * texts are decoded from code page 1251 with control characters replaced, its time spent is parsed
 * to seconds, and its score figures are derived from the record's counts. Both builders use the
 * same helpers, so one record gives the same texts, seconds and score on either path. On the byte
 * path, SharedTexts lets a repeated text be decoded once and the same QString be handed out after
 * that.
 */
#include "Attempt.h"

#include "Cp1251.h"
#include "DayCount.h"
#include "LittleEndian.h"

#include <algorithm>

namespace L = RecordLayout;

namespace {

QString printableText(const std::uint8_t* bytes, std::size_t length) {
    // The string is made at full length first and filled in place, one character per input byte,
    // since code page 1251 is single-byte.
    QString text(qsizetype(length), Qt::Uninitialized);
    for (std::size_t i = 0; i < length; ++i) {
        const QChar c(cp1251ToUnicode(bytes[i]));
        // Only the Other_Control category is replaced, so tab, newline and escape bytes become
        // U+FFFD while letters, punctuation and spaces pass through.
        text[qsizetype(i)] = c.category() == QChar::Other_Control ? QChar(QChar::ReplacementCharacter) : c;
    }
    return text;
}

// Names come from files anyone can write.
QString printableField(const std::uint8_t* record, std::size_t field, std::size_t capacity, SharedTexts* shared) {
    // shortStringIn gives the field's text limited to its capacity. With a SharedTexts the decoded
    // text is looked up or cached; without one it is decoded afresh.
    const std::string_view text = shortStringIn(record, field, capacity);
    return shared ? shared->textOf(text)
                  : printableText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

int twoDigits(const QString& text, qsizetype at) {
    const QChar tens = text[at], ones = text[at + 1];
    // Any non-digit gives -1, which the range checks in secondsOf then reject along with
    // out-of-range values.
    return tens.isDigit() && ones.isDigit() ? tens.digitValue() * 10 + ones.digitValue() : -1;
}

// "hh:mm:ss" as the student program writes it; anything else counts as no time.
int secondsOf(const QString& text) {
    // Example: "01:02:03" gives 3600 + 120 + 3 = 3723, while "1:02:03" (seven characters) or
    // "25:00:00" give 0.
    if (text.size() != 8 || text[2] != QLatin1Char(':') || text[5] != QLatin1Char(':')) return 0;
    const int hours = twoDigits(text, 0), minutes = twoDigits(text, 3), seconds = twoDigits(text, 6);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) return 0;
    return hours * 3600 + minutes * 60 + seconds;
}

// What a record's counts make of the score; asked within the record's slots.
void setScore(Attempt& a, std::int32_t correct, std::int32_t asked, float pointsPerAnswer) {
    a.correct = correct;
    // asked is clamped to 0..SlotCount because it sizes questionSlots and bounds the slots read.
    // correct is kept as read.
    a.asked = std::clamp<std::int32_t>(asked, 0, SlotCount);
    a.points = a.correct * double(pointsPerAnswer);
    // percent uses the clamped count, so 7 correct of 10 asked gives 70.0. No questions asked
    // gives 0 instead of a division by zero.
    a.percent = a.asked > 0 ? 100.0 * a.correct / a.asked : 0;
}

}  // namespace

// The transparent hash and equal_to<> let a string_view be looked up without building a
// std::string; one is built only when the text is new.
QString SharedTexts::textOf(std::string_view cp1251) {
    const auto found = texts_.find(cp1251);
    if (found != texts_.end()) return found->second;
    return texts_.emplace(std::string(cp1251), printableText(reinterpret_cast<const std::uint8_t*>(cp1251.data()), cp1251.size()))
        .first->second;
}

QString printableCp1251(const std::string& cp1251) {
    return printableText(reinterpret_cast<const std::uint8_t*>(cp1251.data()), cp1251.size());
}

Attempt attemptOfBytes(const std::uint8_t* b, const QString& file, qint64 offset, SharedTexts* shared) {
    Attempt a;
    a.file = file;
    a.offset = offset;
    a.date = dateOfDayCount(getF64(b + L::TestDate));
    a.lastName = printableField(b, L::LastName, L::NameCapacity, nullptr);  // nearly always new
    a.firstName = printableField(b, L::FirstName, L::NameCapacity, shared);
    a.group = printableField(b, L::Group, L::GroupCapacity, shared);
    a.test = printableField(b, L::TestTitle, L::TitleCapacity, shared);
    a.timeSpent = printableField(b, L::TimeSpent, L::TimeSpentCapacity, shared);
    a.seconds = secondsOf(a.timeSpent);
    setScore(a, getI32(b + L::CorrectCount), getI32(b + L::QuestionCount), getF32(b + L::PointsPerAnswer));
    // setScore has already clamped asked, so the loop reads positions 1 to asked and fills
    // questionSlots[p - 1] in order.
    a.questionSlots.reserve(std::size_t(a.asked));
    for (int p = 1; p <= a.asked; ++p) a.questionSlots.push_back(slotIn(b, p));
    return a;
}

Attempt attemptOf(const StoredRecord& stored, const QString& file) {
    const ResultRecord& r = stored.record;
    Attempt a;
    a.file = file;
    a.offset = stored.offset;
    a.date = dateOfDayCount(r.TestDate);
    // cutToCapacity limits each text to its field's capacity before decoding, as shortStringIn
    // does on the byte path, so both paths give the same texts.
    a.lastName = printableCp1251(cutToCapacity(r.LastName, L::NameCapacity));
    a.firstName = printableCp1251(cutToCapacity(r.FirstName, L::NameCapacity));
    a.group = printableCp1251(cutToCapacity(r.Group, L::GroupCapacity));
    a.test = printableCp1251(cutToCapacity(r.TestTitle, L::TitleCapacity));
    a.timeSpent = printableCp1251(cutToCapacity(r.TimeSpent, L::TimeSpentCapacity));
    a.seconds = secondsOf(a.timeSpent);
    setScore(a, r.CorrectCount, r.QuestionCount, r.PointsPerAnswer);
    // Copies only the first asked slots, asked having been clamped by setScore.
    a.questionSlots.assign(r.Slots.begin(), r.Slots.begin() + a.asked);
    return a;
}
