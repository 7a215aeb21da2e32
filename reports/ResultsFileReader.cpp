#include "ResultsFileReader.h"

#include "ReadOnlyFile.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace {

QString problem(const QString& path, qint64 offset, const QString& what) {
    return QStringLiteral("%1: offset %2: %3").arg(path).arg(offset).arg(what);
}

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

// Only what the file held when it was opened is read: no read past its end just to find the end.
ResultsFileContents scanResultsFile(const QString& path, qint64 from, const RecordVisitor& visit) {
    ResultsFileContents contents;
    contents.wholeEnd = from;
    ReadOnlyFile file(path);
    if (!file.isOpen()) {
        contents.error = file.error();
        return contents;
    }
    contents.size = file.size();
    contents.modified = file.modified();
    constexpr qint64 BufferSize = RecordsPerRead * qint64(RecordSize);
    const qint64 bufferSize = std::clamp(contents.size - from, qint64(RecordSize), BufferSize);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(bufferSize));
    qint64 offset = from;
    do {
        // A file that says it holds nothing new is read once all the same, so one that cannot be read says so.
        const qint64 left = contents.size - offset;
        const qint64 wanted = left > 0 ? std::min(bufferSize, left) : qint64(RecordSize);
        const qint64 got = file.readAt(offset, reinterpret_cast<char*>(buffer.get()), wanted);
        if (got < 0) {
            contents.error = file.error();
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
        if (tail > 0 || got < wanted) break;  // a torn tail ends the file; a short read, a file cut meanwhile
    } while (offset < contents.size);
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
