// Reads arbitrary bytes with every bank reader, and writes whatever one accepts in every format:
// each exporter must finish on every document a reader accepts. Run it on the readers' corpora.
#include "AikenFormat.h"
#include "CsvFormat.h"
#include "GiftFormat.h"
#include "JsonFormat.h"
#include "MoodleXmlFormat.h"
#include "WordProcessorFormat.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

ImportResult importJsonWithPictures(const QByteArray& bytes, const ImportOptions&) {
    return importJsonDescriptionBytes(bytes, QDir(QStringLiteral(JSON_PICTURE_FOLDER)));
}

void exportEverywhere(const TestDocument& test) {
    for (auto write : {exportGift, exportAiken, exportMoodleXml, exportWordProcessorRtf, exportPlainText,
                       exportJsonDescription})
        write(test);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (auto read : {importGift, importAiken, importMoodleXml, importWordProcessorRtf, importPlainText, importCsv,
                      importJsonWithPictures}) {
        try {
            exportEverywhere(read(bytes, {}).document);
        } catch (const FormatError&) {
        }
    }
    return 0;
}
