#include "ResultsFileReader.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <memory>

namespace {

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

namespace {

constexpr qint64 RecordsPerRead = 303;  // just over a megabyte a read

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        contents.error = file.errorString();
        return contents;
    }
    if (file.isSequential()) {
        // A device such as /dev/zero never ends; only files hold records.
        contents.error = QStringLiteral("not a regular file");
        return contents;
    }
    contents.size = file.size();
    contents.modified = file.fileTime(QFileDevice::FileModificationTime);
    if (from > 0 && !file.seek(from)) {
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
