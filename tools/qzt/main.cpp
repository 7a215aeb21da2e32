// qzt: the teacher's tool for test files.
#include "BankFormats.h"
#include "Description.h"
#include "ImportReport.h"
#include "PrintVariants.h"
#include "QuizzardVersion.h"
#include "TestDocumentFile.h"
#include "TestFileReport.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

// Printed to stdout for --help, and to stderr after any usage error.
const char kUsage[] =
    "usage: qzt write DESCRIPTION.json OUT.qzt   build a test file from a JSON description\n"
    "       qzt convert [--from F] [--to F] [--trim-choices] IN OUT\n"
    "                                            move questions between test files and question banks\n"
    "                                            (qzt, gift, aiken, moodle-xml, rtf, text, csv, json;\n"
    "                                            chosen by the file endings, or by the content of a\n"
    "                                            .txt file or one without an ending, unless named);\n"
    "                                            --trim-choices keeps a question with more than five\n"
    "                                            answers: its correct one and the first four wrong ones\n"
    "       qzt list FILE.qzt                    settings and the first line of every question\n"
    "       qzt dump FILE.qzt                    every question with its answers, the correct one marked\n"
    "       qzt print-variants [--questions K] FILE.qzt N OUT.pdf\n"
    "                                            N paper variants drawn as the student program draws,\n"
    "                                            K questions each (the test's setting), and their\n"
    "                                            answer key in OUT-key.pdf\n"
    "       qzt --help | --version\n"
    "exit status: 0 done, 1 input not read or nothing converted, 2 usage error\n";

// Test files take part in conversions like any question bank.
void registerTestFileFormat() {
    // The reader counts every question of the test as imported. A file is recognised when the 15
    // bytes from offset 4 of its head read "Standard Jet DB".
    registerBankFormat({"qzt", QT_TRANSLATE_NOOP("BankFormats", "Quizzard test"), {"qzt"},
                        [](const QString& path, const ImportOptions&) {
                            ImportResult result{readTestDocument(path), {}};
                            result.report.imported = static_cast<int>(result.document.questions.size());
                            return result;
                        },
                        [](const TestDocument& test, const QString& path) { writeTestDocument(path, test); },
                        // A test file is a Jet database.
                        [](const QByteArray& head) { return head.mid(4, 15) == "Standard Jet DB"; }});
}

int convertCommand(QStringList args, QTextStream& out, QTextStream& err) {
    QString from, to;
    ImportOptions options;
    // "--trim-choices" may stand anywhere. For --from and --to, only the first occurrence of each
    // is taken, and an option with no value after it is a usage error. What remains must be
    // exactly IN and OUT.
    options.trimChoices = args.removeAll("--trim-choices") > 0;
    for (const char* option : {"--from", "--to"}) {
        const qsizetype at = args.indexOf(QString::fromLatin1(option));
        if (at < 0) continue;
        if (at + 1 >= args.size()) return 2;
        (QLatin1String(option) == QLatin1String("--from") ? from : to) = args[at + 1];
        args.remove(at, 2);
    }
    if (args.size() != 2) return 2;
    try {
        // The test-file format is registered only after the command line passed its checks. The
        // summary text is printed even when nothing was written, and the exit code is then 1.
        registerTestFileFormat();
        const ConversionSummary summary = convertFile(args[0], args[1], from, to, options);
        out << summary.text << Qt::flush;
        return summary.written ? 0 : 1;
    } catch (const std::exception& error) {
        err << "qzt: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int writeCommand(const QString& jsonPath, const QString& outPath, QTextStream& out, QTextStream& err) {
    try {
        // Any failure, whether in the description or in writing, is one message and exit code 1.
        // The count printed is of the questions in the description.
        const TestDocument test = readDescription(jsonPath);
        writeTestDocument(outPath, test);
        out << outPath << ": " << test.questions.size() << " questions" << Qt::endl;
        return 0;
    } catch (const std::exception& error) {
        err << "qzt: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Documents are laid out to read their text, never shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout), err(stderr);
    // --help and --version work only as the sole argument; "qzt --help x" falls through to the
    // usage error. The comma expressions print first and then return 0.
    if (args.size() == 1 && args[0] == "--help") return std::fputs(kUsage, stdout), 0;
    if (args.size() == 1 && args[0] == "--version") return out << "qzt " QUIZZARD_VERSION << Qt::endl, 0;
    // convert and print-variants return 2 without printing anything, so the usage is printed here.
    if (!args.isEmpty() && args[0] == "convert") {
        const int status = convertCommand(args.mid(1), out, err);
        if (status == 2) std::fputs(kUsage, stderr);
        return status;
    }
    if (!args.isEmpty() && args[0] == "print-variants") {
        const int status = printVariantsCommand(args.mid(1), out, err);
        if (status == 2) std::fputs(kUsage, stderr);
        return status;
    }
    // The other commands are matched by exact argument count, so an extra or missing argument ends
    // in the usage and 2.
    if (args.size() == 3 && args[0] == "write") return writeCommand(args[1], args[2], out, err);
    if (args.size() == 2 && args[0] == "list") return listTestFile(args[1], out, err);
    if (args.size() == 2 && args[0] == "dump") return dumpTestFile(args[1], out, err);
    std::fputs(kUsage, stderr);
    return 2;
}
