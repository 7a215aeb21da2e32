/*
 * Builds the fixtures the test-file tests share. Documents are packed into zlib-stream BLOBs and
 * laid out as Test rows and tables whose texts name their row. Files are written into a
 * per-fixture temporary directory, either as Jet tables through jet::writeDatabase or as raw
 * bytes.
 */
#include "Fixtures.h"

#include "DocumentPacking.h"

#include <QFile>

#include <stdexcept>

Blob bytesOf(const std::string& text) { return Blob(text.begin(), text.end()); }

Blob packed(const std::string& document) { return packDocument(document); }

// A zlib stream is a two-byte header, raw deflate data and a four-byte Adler-32, so only the
// middle is kept: a document the reader must refuse.
Blob rawDeflate(const std::string& document) {
    const Blob zlib = packed(document);
    return Blob(zlib.begin() + 2, zlib.end() - 4);  // without the header and the Adler-32
}

std::vector<jet::Value> packedRow(const std::string& question, const std::vector<std::string>& answers) {
    std::vector<jet::Value> row{packed(question)};
    for (const std::string& answer : answers) row.emplace_back(packed(answer));
    return row;
}

// Row r holds question Qr and answers A1-r to A5-r, counting from 1, so the text tells which row
// and column was read; for example, row 7 gives A3-7 in its third answer.
jet::Table questionTable(int rowCount) {
    std::vector<std::vector<jet::Value>> rows;
    for (int r = 1; r <= rowCount; ++r) {
        const std::string n = std::to_string(r);
        rows.push_back(packedRow("Q" + n, {"A1-" + n, "A2-" + n, "A3-" + n, "A4-" + n, "A5-" + n}));
    }
    return questionTable(rows);
}

QString FixtureDir::write(const QString& fileName, const std::vector<jet::Table>& tables) const {
    const QString file = path(fileName);
    // encodeName gives the local 8-bit form of the path that the std::string writer takes.
    jet::writeDatabase(QFile::encodeName(file).toStdString(), tables);
    return file;
}

QString FixtureDir::writeBytes(const QString& fileName, const QByteArray& bytes) const {
    const QString file = path(fileName);
    QFile out(file);
    // A failed open or a short write throws, so no test goes on with a partial file.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) throw std::runtime_error("write failed");
    return file;
}
