// Writes small good test files into the folder given, as the seeds of the fuzz run, and beside
// them the damaged test files of the suite's fixtures (tests/testfile/fixtures/*.qzt.z).
#include "DocumentPacking.h"
#include "TestTables.h"

#include <QDir>
#include <QFile>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Text that does not compress, so that its BLOB spans LVAL rows and pages.
std::string noise(std::size_t size, unsigned seed) {
    std::string text(size, ' ');
    for (char& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return text;
}

jet::Table info(const std::string& title, int count) {
    return infoTable({title, std::int32_t{count}, std::int32_t{20}, std::int32_t{10}, true, false});
}

jet::Table questions(int rows, std::size_t answerSize) {
    std::vector<std::vector<jet::Value>> table;
    for (int r = 0; r < rows; ++r) {
        std::vector<jet::Value> row{packDocument("{\\rtf1 Q" + std::to_string(r) + "\\par}")};
        for (int a = 1; a <= 5; ++a) row.emplace_back(packDocument(noise(answerSize, static_cast<unsigned>(r * 5 + a))));
        table.push_back(row);
    }
    return questionTable(table);
}

// The fixtures are zlib streams of whole files; each is inflated into the seed folder.
void copyFixtures(const std::string& folder) {
    const QDir fixtures(QStringLiteral(QUIZZARD_SOURCE_DIR "/tests/testfile/fixtures"));
    for (const QString& name : fixtures.entryList({QStringLiteral("*.qzt.z")}, QDir::Files)) {
        QFile in(fixtures.filePath(name));
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QByteArray packedBytes = in.readAll();
        QByteArray bytes(4 * 1024 * 1024, Qt::Uninitialized);
        uLongf size = static_cast<uLongf>(bytes.size());
        if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(packedBytes.constData()),
                       static_cast<uLong>(packedBytes.size())) != Z_OK)
            continue;
        QFile out(QString::fromStdString(folder) + QLatin1Char('/') + name.chopped(2));
        if (out.open(QIODevice::WriteOnly)) out.write(bytes.constData(), static_cast<qint64>(size));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    jet::writeDatabase(folder + "/inline.qzt", {info("Inline", 2), questions(3, 8)});
    jet::writeDatabase(folder + "/lval.qzt", {info("Long values", 1), questions(2, 3000)});
    jet::writeDatabase(folder + "/chain.qzt", {info("Chains", 1), questions(2, 9000)});
    jet::writeDatabase(folder + "/many.qzt", {info("Many", 10), questions(40, 20)});
    copyFixtures(folder);
    return 0;
}
