/*
 * Keeps the list of question-bank formats and picks one for a file by a given name, by the file's
 * ending or by the file's first bytes. Import, export and conversion then go through the chosen
 * entry's read and write functions. The list is a function-local static, so its order decides
 * which ending and which content test win, and registerBankFormat puts new entries ahead of all of
 * it. fillSettings gives an imported test a title and a question count. summaryText turns an
 * ImportReport into the lines shown after a conversion.
 */
#include "BankFormats.h"

#include "AikenFormat.h"
#include "BankFile.h"
#include "CsvFormat.h"
#include "GiftFormat.h"
#include "JsonFormat.h"
#include "MoodleXmlFormat.h"
#include "WordProcessorFormat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int kQuestionsPerTest = 10;
constexpr qint64 kHeadBytes = 64 * 1024;  // enough to see a bank's first questions

// QSaveFile writes to a temporary file and replaces the target only on commit. A failed open, a
// short write or a failed commit throws, and the uncommitted temporary is discarded, so the old
// file stays as it was.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FormatError(path, QCoreApplication::translate("BankFormats", "cannot write: %1").arg(file.errorString()));
}

using BytesReader = ImportResult (*)(const QByteArray&, const ImportOptions&);

// Adapts a byte reader to a path by reading the whole file with readBankFile first. A null write
// leaves format.write empty, which makes the format read only. A null recognizes leaves that
// function empty too, so content detection passes the format over.
BankFormat bytesFormat(const QString& name, const char* label, QStringList suffixes, BytesReader read,
                       QByteArray (*write)(const TestDocument&), bool (*recognizes)(const QByteArray&)) {
    BankFormat format{name, label, std::move(suffixes),
                      [read](const QString& path, const ImportOptions& options) { return read(readBankFile(path), options); },
                      {}, recognizes};
    if (write) format.write = [write](const TestDocument& test, const QString& path) { writeBytes(path, write(test)); };
    return format;
}

// In the order the content is recognized: the formats that announce themselves first, the
// word-processor layout, which a GIFT or Aiken bank could also pass for, last.
std::vector<BankFormat>& formats() {
    static std::vector<BankFormat> all{
        bytesFormat("moodle-xml", QT_TRANSLATE_NOOP("BankFormats", "Moodle XML"), {"xml"}, importMoodleXml,
                    exportMoodleXml, looksLikeMoodleXml),
        bytesFormat("rtf", QT_TRANSLATE_NOOP("BankFormats", "Word processor document"), {"rtf"},
                    importWordProcessorRtf, exportWordProcessorRtf, looksLikeRtf),
        {"json", QT_TRANSLATE_NOOP("BankFormats", "JSON description"), {"json"},
         [](const QString& path, const ImportOptions&) {
             // Unlike the byte readers, this one is also given the file's folder.
             return importJsonDescriptionBytes(readBankFile(path), QFileInfo(path).absoluteDir());
         },
         [](const TestDocument& test, const QString& path) { writeBytes(path, exportJsonDescription(test)); },
         looksLikeJsonDescription},
        bytesFormat("aiken", QT_TRANSLATE_NOOP("BankFormats", "Aiken"), {"aiken.txt", "aiken"}, importAiken,
                    exportAiken, looksLikeAiken),
        bytesFormat("gift", QT_TRANSLATE_NOOP("BankFormats", "GIFT"), {"gift.txt", "gift"}, importGift, exportGift,
                    looksLikeGift),
        bytesFormat("text", QT_TRANSLATE_NOOP("BankFormats", "Plain text"), {"txt"}, importPlainText, exportPlainText,
                    looksLikePlainTextLayout),
        bytesFormat("csv", QT_TRANSLATE_NOOP("BankFormats", "Spreadsheet CSV or TSV"), {"csv", "tsv"}, importCsv,
                    nullptr, nullptr),
    };
    return all;
}

QString names() {
    QStringList list;
    for (const BankFormat& format : formats()) list << format.name;
    return list.join(", ");
}

const BankFormat* formatNamed(const QString& name) {
    const auto& all = formats();
    const auto found = std::find_if(all.begin(), all.end(), [&](const BankFormat& f) { return f.name == name; });
    return found == all.end() ? nullptr : &*found;
}

// The format whose ending the file has, and the ending.
std::pair<const BankFormat*, QString> formatOfName(const QString& path) {
    // The whole file name is lower-cased, so "Bank.GIFT.TXT" matches gift's "gift.txt" before
    // plain text's "txt", because gift comes earlier in the list.
    const QString file = QFileInfo(path).fileName().toLower();
    for (const BankFormat& format : formats())
        for (const QString& suffix : format.suffixes)
            if (file.endsWith("." + suffix)) return {&format, suffix};
    return {nullptr, {}};
}

QString cannotTell() {
    return QCoreApplication::translate("BankFormats", "cannot tell the format from the file name or its content; "
                                                      "name it with --from or --to (%1)")
        .arg(names());
}

// Banks carry no test settings; the test takes its title from the file and asks fewer questions
// than it holds, as the student program requires.
void fillSettings(TestDocument& test, const QString& source) {
    // Example: 8 questions with 15 requested give min(15, 7) = 7. 30 questions with 15 requested
    // give 15, clamped to 10. A single question gives 0, raised to 1.
    if (test.settings.title.isEmpty()) test.settings.title = QFileInfo(source).completeBaseName();
    const int count = static_cast<int>(test.questions.size());
    test.settings.questionsPerTest = std::clamp(std::min(test.settings.questionsPerTest, count - 1), 1, kQuestionsPerTest);
}

// A format without write, such as csv, is refused here, with its name given as the position.
const BankFormat& writableBankFormat(const QString& path, const QString& name) {
    const BankFormat& chosen = chooseBankFormat(path, name);
    if (!chosen.write)
        throw FormatError(chosen.name,
                          QCoreApplication::translate("BankFormats", "is read only; a test cannot be written in it"));
    return chosen;
}

QString warningLine(const ImportWarning& warning) {
    // The report counts questions from zero; the message shows them from one.
    return "  " + QCoreApplication::translate("BankImport", "dropped: question %1 \"%2\": %3")
                      .arg(warning.question + 1)
                      .arg(warning.title, warning.reason) +
           "\n";
}

QString countedLine(WarningKind kind, int count) {
    // Passing the count with %n selects the translation's plural form.
    const QString text =
        kind == WarningKind::TrueFalse
            ? QCoreApplication::translate("BankImport",
                                          "note: %n true/false question(s): two answers, the other three slots are empty",
                                          nullptr, count)
            : QCoreApplication::translate("BankImport",
                                          "note: %n question(s) with fewer than five answers: the other slots are empty",
                                          nullptr, count);
    return "  " + text + "\n";
}

}  // namespace

const std::vector<BankFormat>& bankFormats() { return formats(); }

// Because it is inserted at the front, a registered format is matched before the built-in ones by
// name, by ending and by content.
void registerBankFormat(BankFormat format) { formats().insert(formats().begin(), std::move(format)); }

QString bankFormatLabel(const QString& name) {
    const BankFormat* format = formatNamed(name);
    return format == nullptr ? name : QCoreApplication::translate("BankFormats", format->label);
}

const BankFormat& chooseBankFormat(const QString& path, const QString& name) {
    if (!name.isEmpty()) {
        if (const BankFormat* format = formatNamed(name)) return *format;
        throw FormatError(name,
                          QCoreApplication::translate("BankFormats", "unknown format; the formats are %1").arg(names()));
    }
    if (const BankFormat* format = formatOfName(path).first) return *format;
    throw FormatError(path, QCoreApplication::translate("BankFormats", "cannot tell the format from the file name; "
                                                                       "name it with --from or --to (%1)")
                                .arg(names()));
}

const BankFormat& bankFormatOfFile(const QString& path, const QString& name) {
    if (!name.isEmpty()) return chooseBankFormat(path, name);
    const auto [byName, suffix] = formatOfName(path);
    // A ".txt" ending is too common to trust, so such files are identified by content, and plain
    // text is used only when nothing recognizes them. Example: "notes.txt" holding the line
    // "ANSWER: B" and matching no earlier format is read as Aiken.
    if (byName != nullptr && suffix != "txt") return *byName;
    if (const BankFormat* byContent = formatNamed(bankFormatOfContent(readBankFileHead(path, kHeadBytes)))) return *byContent;
    if (byName != nullptr) return *byName;
    throw FormatError(path, cannotTell());
}

QString bankFormatOfContent(const QByteArray& head) {
    for (const BankFormat& format : formats())
        if (format.recognizes && format.recognizes(head)) return format.name;
    return {};
}

ImportResult importBankFile(const QString& path, const QString& format, const ImportOptions& options) {
    // The file is checked before its format is detected, so a folder or an oversized file is
    // refused before any of it is read.
    checkBankFile(path);
    const BankFormat& chosen = bankFormatOfFile(path, format);
    ImportResult result = chosen.read(path, options);
    result.report.format = chosen.name;
    fillSettings(result.document, path);
    return result;
}

void exportBankFile(const TestDocument& test, const QString& path, const QString& format) {
    writableBankFormat(path, format).write(test, path);
}

ConversionSummary convertFile(const QString& in, const QString& out, const QString& from, const QString& to,
                              const ImportOptions& options) {
    // The target format is resolved first, so an unknown or read-only output fails before the
    // input is read.
    const BankFormat& target = writableBankFormat(out, to);
    const ImportResult result = importBankFile(in, from, options);
    ConversionSummary summary{result.report, false, summaryText(in, result.report)};
    // When no question was imported, the summary is returned unwritten and out is left as it was.
    if (result.report.imported == 0) return summary;
    target.write(result.document, out);
    summary.written = true;
    return summary;
}

int questionsWithLosses(const ImportReport& report) {
    // A set, so a question with several dropped parts counts once.
    std::set<int> lost;
    for (const ImportWarning& warning : report.warned)
        if (warning.kind == WarningKind::Lost) lost.insert(warning.question);
    return static_cast<int>(lost.size());
}

QString summaryText(const QString& source, const ImportReport& report) {
    std::map<WarningKind, int> counted;
    QString details;
    for (const SkippedQuestion& skipped : report.skipped)
        details += "  " + QCoreApplication::translate("BankImport", "skipped: %1 \"%2\": %3")
                              .arg(skipped.position, skipped.title, skipped.reason) + "\n";
    // Lost warnings get a line each. Other kinds are only counted, and the map lists their counts
    // in WarningKind order.
    for (const ImportWarning& warning : report.warned) {
        if (warning.kind == WarningKind::Lost)
            details += warningLine(warning);
        else
            ++counted[warning.kind];
    }
    for (const auto& [kind, count] : counted) details += countedLine(kind, count);
    const QString read = report.format.isEmpty()
                             ? source
                             : QCoreApplication::translate("BankImport", "%1, read as %2").arg(source, bankFormatLabel(report.format));
    QString text = QCoreApplication::translate("BankImport", "%1: %2 questions imported, %3 skipped, %4 with something dropped")
                       .arg(read).arg(report.imported).arg(report.skipped.size()).arg(questionsWithLosses(report)) + "\n" + details;
    if (report.imported == 0)
        text += QCoreApplication::translate("BankImport", "nothing imported; no file written") + "\n";
    return text;
}
