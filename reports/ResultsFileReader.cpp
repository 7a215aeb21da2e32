#include "ResultsFileReader.h"

#include "LittleEndian.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>

namespace L = RecordLayout;

namespace {

constexpr double LastDay = 2958465;  // 31 December 9999 as a day count
constexpr std::int32_t MaxQuestionRow = 1000000;  // far beyond any test table a teacher writes

bool lengthFits(const std::uint8_t* bytes, std::size_t field, std::size_t capacity) {
    return bytes[field] <= capacity;
}

// Slots a writer filled hold a row number, answers 1..5 and a box 0..5; zeros stand for no detail.
bool slotsPlausible(const std::uint8_t* b, std::int32_t count) {
    for (std::int32_t p = 0; p < count; ++p) {
        const std::uint8_t* slot = b + L::Slots + std::size_t(p) * L::SlotSize;
        const std::int32_t row = getI32(slot + L::SlotQuestionRow);
        const std::int32_t box = getI32(slot + L::SlotChosenBox);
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
    return lengthFits(b, L::FirstName, L::NameCapacity) && lengthFits(b, L::LastName, L::NameCapacity) &&
           lengthFits(b, L::Group, L::GroupCapacity) && lengthFits(b, L::TestTitle, L::TitleCapacity) &&
           lengthFits(b, L::TimeSpent, L::TimeSpentCapacity) && count >= 1 && count <= SlotCount &&
           getI32(b + L::QuestionCount2) == count && correct >= 0 && correct <= count &&
           std::isfinite(date) && date == std::floor(date) && date >= 1 && date <= LastDay &&
           std::isfinite(points) && points >= 0 && slotsPlausible(b, count);
}

QString problem(const QString& path, qint64 offset, const QString& what) {
    return QStringLiteral("%1: offset %2: %3").arg(path).arg(offset).arg(what);
}

// Fills the buffer unless the file ends first; a pipe may hand over less than asked at a time.
qint64 readUpTo(QFile& file, std::uint8_t* into, qint64 wanted) {
    qint64 total = 0;
    while (total < wanted) {
        const qint64 got = file.read(reinterpret_cast<char*>(into) + total, wanted - total);
        if (got < 0) return -1;
        if (got == 0) break;
        total += got;
    }
    return total;
}

}  // namespace

RecordState classifyRecord(const std::uint8_t* bytes) {
    if (std::all_of(bytes, bytes + RecordSize, [](std::uint8_t b) { return b == 0; }))
        return RecordState::Empty;
    return fieldsPlausible(bytes) ? RecordState::Whole : RecordState::Damaged;
}

namespace {

constexpr qint64 RecordsPerRead = 32;  // about 110 KB a read: below the size malloc maps afresh each time

void classifyInto(ResultsFileContents& contents, const QString& path, const std::uint8_t* bytes, qint64 offset,
                  const RecordVisitor& visit) {
    switch (classifyRecord(bytes)) {
    case RecordState::Whole: visit(bytes, offset, qHash(QByteArrayView(bytes, qsizetype(RecordSize)))); break;
    case RecordState::Empty: contents.problems << problem(path, offset, QStringLiteral("empty record (zero padding), skipped")); break;
    case RecordState::Damaged: contents.problems << problem(path, offset, QStringLiteral("damaged record, skipped")); break;
    }
}

}  // namespace

ResultsFileContents scanResultsFile(const QString& path, qint64 from, const RecordVisitor& visit) {
    ResultsFileContents contents;
    contents.wholeEnd = from;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // A device such as /dev/zero never ends; only files hold records.
        contents.error = QStringLiteral("not a regular file");
        return contents;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || (from > 0 && !file.seek(from))) {
        contents.error = file.errorString();
        return contents;
    }
    constexpr qint64 BufferSize = RecordsPerRead * qint64(RecordSize);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(BufferSize));
    for (qint64 offset = from;;) {
        const qint64 got = readUpTo(file, buffer.get(), BufferSize);
        if (got < 0) {
            contents.error = file.errorString();
            return contents;
        }
        const qint64 whole = got / qint64(RecordSize);
        for (qint64 r = 0; r < whole; ++r, offset += qint64(RecordSize))
            classifyInto(contents, path, buffer.get() + r * qint64(RecordSize), offset, visit);
        contents.wholeEnd = offset;
        const qint64 tail = got - whole * qint64(RecordSize);
        if (tail > 0)
            contents.problems << problem(path, offset,
                                         QStringLiteral("partial record of %1 bytes at the end, skipped").arg(tail));
        if (got < BufferSize) break;  // the end of the file
    }
    contents.readable = true;
    return contents;
}

ResultsFileContents readResultsFile(const QString& path, qint64 from) {
    std::vector<StoredRecord> records;
    ResultsFileContents contents =
        scanResultsFile(path, from, [&](const std::uint8_t* bytes, qint64 offset, std::size_t fingerprint) {
            records.push_back({decodeRecord(bytes), offset, fingerprint});
        });
    contents.records = std::move(records);
    return contents;
}
