/*
 * Runs outside readers of Jet database files and turns their output into values the tests can
 * compare. The readers are mdb-tables and mdb-export from mdbtools, and a node script that uses
 * the mdb-reader package. Each runner fails the calling test through gtest on a nonzero exit, and
 * mdb-export also on any stderr output. parseCsv keeps a NULL cell apart from empty text. The
 * remaining helpers convert between bytes, hex text and zlib streams.
 */
#include "BlackBoxReaders.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>

QStringList mdbTables(const QString& path) {
    // -1 lists one table name per line.
    const ProcessResult result = runProgram("mdb-tables", {"-1", path});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Empty pieces, such as the one after the final newline, are dropped.
    return QString::fromUtf8(result.out).split('\n', Qt::SkipEmptyParts);
}

namespace {

// CSV as mdb-export writes it: quotes doubled inside quoted cells, which may span lines.
ExportedTable parseCsv(const QByteArray& csv) {
    ExportedTable rows;
    std::vector<ExportedCell> row;
    ExportedCell cell;
    // Inside quotes, commas and newlines are part of the cell's text.
    bool inQuotes = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (inQuotes) {
            // A doubled quote inside quotes stands for one literal quote, and the second quote is
            // skipped.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell.text += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cell.text += c;
            }
        } else if (c == '"') {
            // A quote makes the cell non-null even if nothing follows, so "" gives empty text and
            // not NULL.
            inQuotes = true;
            cell.isNull = false;
        } else if (c == ',' || c == '\n') {
            row.push_back(cell);
            cell = {};
            if (c == '\n') {
                rows.push_back(row);
                row.clear();
            }
        } else {
            cell.text += c;
            cell.isNull = false;
        }
    }
    // This adds a last row that has no newline after it. After a final newline both the row and
    // the cell are empty, so nothing is added. For example, "a""b",,x followed by a newline gives
    // one row: a"b, NULL, x.
    if (!row.empty() || !cell.isNull) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

ExportedTable mdbExport(const QString& path, const QString& table) {
    // -b hex writes binary columns as hex text.
    const ProcessResult result = runProgram("mdb-export", {"-b", "hex", path, table});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Warnings on stderr fail the test too, even when the exit code is 0.
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    return parseCsv(result.out);
}

std::optional<QJsonObject> mdbReaderDump(const QString& path) {
    // Without node, the dump is skipped quietly by returning nullopt.
    if (QStandardPaths::findExecutable("node").isEmpty()) return std::nullopt;
    const QString folder = QStringLiteral(QUIZZARD_SOURCE_DIR) + "/tests/mdbreader";
    if (!QDir(folder + "/node_modules/mdb-reader").exists()) {
        // If node is present but the package is missing, the test fails.
        ADD_FAILURE() << "mdb-reader is not installed: run npm install in " << folder.toStdString();
        return std::nullopt;
    }
    const ProcessResult result = runProgram("node", {folder + "/dump.js", path});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(result.out, &error);
    // A parse error fails the test, yet the empty object of the failed document is still returned.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json.object();
}

std::string toHex(const std::vector<std::uint8_t>& bytes) {
    // Uppercase digits, high nibble first: 0x3C gives "3C".
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 0xF];
    }
    return hex;
}

std::vector<std::uint8_t> fromHex(const std::string& hex) {
    const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(hex));
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> inflateWhole(const std::vector<std::uint8_t>& packed) {
    // The first guess is eight times the packed size, and at least 65536 bytes.
    std::vector<std::uint8_t> out(std::max<std::size_t>(packed.size() * 8, 1 << 16));
    for (;;) {
        uLongf size = out.size();
        // uncompress needs the output room up front and sets size to the number of bytes it wrote.
        const int status = uncompress(out.data(), &size, packed.data(), static_cast<uLong>(packed.size()));
        if (status == Z_OK) {
            out.resize(size);
            return out;
        }
        // Z_BUF_ERROR asks for more room; any other failure is thrown.
        if (status != Z_BUF_ERROR) throw std::runtime_error("not a zlib stream");
        // The room grows fourfold on each try: 65536, then 262144, then 1048576.
        out.resize(out.size() * 4);
    }
}
