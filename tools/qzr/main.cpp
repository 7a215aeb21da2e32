// qzr: reads results files (.qzr) for teachers. See usageText for the commands.
// Stretches that are not whole records are named on stderr. Exit codes: 0 done, 1 a file could
// not be read or an output not written, 2 a wrong command line.
#include "Attempt.h"
#include "ClassReport.h"
#include "ItemAnalysis.h"
#include "JournalXlsx.h"
#include "ResultsReport.h"
#include "TestFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

const char* const UsageText =
    "usage: qzr list|csv|json FILE...      the records as a table, CSV or JSON\n"
    "       qzr xlsx OUT.xlsx FILE...      the records as a spreadsheet\n"
    "       qzr stats [--tests FOLDER] [--json] FILE...\n"
    "                                      item analysis per test title; with --tests the\n"
    "                                      first line of each question, from the test files\n"
    "                                      of FOLDER found by their titles\n"
    "       qzr report OUT.pdf FILE...     a class report\n"
    "       qzr verify [--key KEY] [--remember STATE] FILE...\n"
    "                                      each record's signature: confirmed, unsigned,\n"
    "                                      altered (key: /etc/quizzard/results.key); with\n"
    "                                      --remember, files that shrank or were rewritten\n"
    "                                      since the last run are named\n"
    "       qzr --help | --version\n"
    "Exit codes: 0 done, 1 a file could not be read or written, 2 a wrong command line,\n"
    "3 (verify) a record not confirmed or a file changed behind the reader.\n";

void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int usage() {
    writeTo(stderr, QString::fromLatin1(UsageText));
    return 2;
}

struct ReadFiles {
    std::vector<Attempt> attempts;
    std::vector<ResultRow> rows;
    int exitCode = 0;
    std::vector<const Attempt*> all() const {
        std::vector<const Attempt*> pointers;
        for (const Attempt& a : attempts) pointers.push_back(&a);
        return pointers;
    }
};

ReadFiles readFiles(const QStringList& paths) {
    ReadFiles read;
    for (const QString& path : paths) {
        const ResultsFileContents contents = readResultsFile(path);
        if (!contents.readable) {
            writeTo(stderr, QStringLiteral("qzr: cannot read %1: %2\n").arg(path, contents.error));
            read.exitCode = 1;
        }
        for (const QString& problem : contents.problems) writeTo(stderr, problem + QLatin1Char('\n'));
        for (const StoredRecord& stored : contents.records) {
            read.attempts.push_back(attemptOf(stored, path));
            read.rows.push_back(rowOf(stored.record));
        }
    }
    return read;
}

QString statsText(const std::vector<TestStats>& tests, bool withTexts) {
    QString text;
    for (const TestStats& t : tests) {
        text += QStringLiteral("%1: %2 attempts\n").arg(t.title).arg(t.attempts);
        text += QStringLiteral("row  asked  correct  unanswered  chosen 1..5          facility  discrimination\n");
        for (const QuestionStats& q : t.questions) {
            QStringList chosen;
            for (int c : q.chosen) chosen << QString::number(c);
            QString flags;
            if (q.tooEasy) flags += QStringLiteral(" too-easy");
            if (q.tooHard) flags += QStringLiteral(" too-hard");
            if (q.likelyWrongKey) flags += QStringLiteral(" likely-wrong-key");
            text += QStringLiteral("%1 %2 %3 %4  %5 %6  %7%8\n")
                        .arg(q.row, 3).arg(q.asked, 6).arg(q.correct, 8).arg(q.unanswered, 11)
                        .arg(chosen.join(QLatin1Char(' ')), -19)
                        .arg(q.facility, 8, 'f', 3)
                        .arg(q.discrimination ? QString::number(*q.discrimination, 'f', 3) : QStringLiteral("-"), 14)
                        .arg(flags);
            if (withTexts && !q.text.isEmpty()) text += QStringLiteral("     %1\n").arg(q.text);
        }
    }
    return text;
}

int textCommand(const QString& command, const QStringList& files) {
    const std::map<QString, std::function<QString(const std::vector<ResultRow>&)>> reports = {
        {QStringLiteral("list"), listReport}, {QStringLiteral("csv"), csvReport}, {QStringLiteral("json"), jsonReport}};
    const ReadFiles read = readFiles(files);
    writeTo(stdout, reports.at(command)(read.rows));
    return read.exitCode;
}

// "--tests FOLDER" taken out of the arguments; nullopt when it is there without a folder.
std::optional<QString> takeTestsFolder(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--tests"));
    if (at < 0) return QString();
    if (at + 1 >= arguments.size()) return std::nullopt;
    const QString folder = arguments[at + 1];
    arguments.remove(at, 2);
    return folder;
}

int statsCommand(QStringList arguments) {
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    const std::optional<QString> testsFolder = takeTestsFolder(arguments);
    if (!testsFolder || arguments.isEmpty()) return usage();
    const bool withTexts = !testsFolder->isEmpty();
    if (withTexts && !QFileInfo(*testsFolder).isDir()) {
        writeTo(stderr, QStringLiteral("qzr: %1 is not a folder\n").arg(*testsFolder));
        return 1;
    }
    const ReadFiles read = readFiles(arguments);
    std::vector<TestStats> tests = analyseItems(read.all());
    if (withTexts) {
        const TestFolderIndex index = indexTestFolder(*testsFolder);
        for (const QString& problem : index.unreadable + attachQuestionTexts(tests, index))
            writeTo(stderr, QStringLiteral("qzr: %1\n").arg(problem));
    }
    writeTo(stdout, json ? itemAnalysisJson(tests, withTexts) : statsText(tests, withTexts));
    return read.exitCode;
}

int fileCommand(const QString& command, const QString& out, const QStringList& files) {
    const ReadFiles read = readFiles(files);
    const MarkSettings marks;
    const QString error = command == QLatin1String("xlsx")
                              ? writeJournalXlsx(out, read.all(), marks)
                              : writeClassReportPdf(out, englishReportTexts(read.all(), marks), read.all(), marks);
    if (error.isEmpty()) return read.exitCode;
    writeTo(stderr, QStringLiteral("qzr: %1\n").arg(error));
    return 1;
}

// "--NAME VALUE" taken out of the arguments; nullopt when it is there without a value.
std::optional<QString> takeOption(QStringList& arguments, const QString& name) {
    const qsizetype at = arguments.indexOf(name);
    if (at < 0) return QString();
    if (at + 1 >= arguments.size()) return std::nullopt;
    const QString value = arguments[at + 1];
    arguments.remove(at, 2);
    return value;
}

const char* sealName(RecordSeal seal) {
    switch (seal) {
    case RecordSeal::NotChecked: return "not checked";
    case RecordSeal::Confirmed: return "confirmed";
    case RecordSeal::Unsigned: return "unsigned";
    case RecordSeal::Altered: return "altered";
    }
    return "";
}

// What was read of each file last time: "LENGTH SHA256 PATH" a line. A file now shorter, or whose
// first LENGTH bytes differ, was cut or rewritten: records are only ever appended.
struct ReadBefore {
    qint64 length = 0;
    QByteArray hash;
};

std::map<QString, ReadBefore> readRemembered(const QString& stateFile) {
    std::map<QString, ReadBefore> remembered;
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly)) return remembered;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 3) continue;
        remembered[QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2))] = {parts[0].toLongLong(), parts[1]};
    }
    return remembered;
}

QByteArray hashOfStart(const QString& path, qint64 length) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly)) return {};
    hash.addData(file.read(length));
    return hash.result().toHex();
}

int verifyCommand(QStringList arguments) {
    const std::optional<QString> keyFile = takeOption(arguments, QStringLiteral("--key"));
    const std::optional<QString> stateFile = takeOption(arguments, QStringLiteral("--remember"));
    if (!keyFile || !stateFile || arguments.isEmpty()) return usage();
    const QString keyPath = keyFile->isEmpty() ? resultsKeyFile() : *keyFile;
    const std::optional<QByteArray> key = readResultsKey(keyPath);
    int exitCode = 0;
    if (!key) {
        writeTo(stderr, QStringLiteral("qzr: no key in %1: signatures are not checked\n").arg(keyPath));
        exitCode = 3;
    }
    std::map<QString, ReadBefore> remembered = stateFile->isEmpty() ? std::map<QString, ReadBefore>{} : readRemembered(*stateFile);
    for (const QString& path : arguments) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const qint64 length = QFileInfo(path).size();
        if (const auto before = remembered.find(absolute); before != remembered.end()) {
            if (length < before->second.length) {
                writeTo(stderr, QStringLiteral("qzr: %1: shorter than when it was last read (%2 bytes, was %3)\n")
                                    .arg(path).arg(length).arg(before->second.length));
                exitCode = 3;
            } else if (hashOfStart(path, before->second.length) != before->second.hash) {
                writeTo(stderr, QStringLiteral("qzr: %1: rewritten since it was last read\n").arg(path));
                exitCode = 3;
            }
        }
        remembered[absolute] = {length, hashOfStart(path, length)};
        const std::optional<RecordCodes> codes = readSignatureFile(path);
        const QString name = QFileInfo(path).fileName();
        const ResultsFileContents contents =
            scanResultsFile(path, 0, [&](const std::uint8_t* bytes, qint64 offset, std::size_t) {
                const RecordSeal seal = !key ? RecordSeal::NotChecked
                                        : codes ? sealOf(*key, *codes, bytes, name, std::uint64_t(offset))
                                                : RecordSeal::Unsigned;
                if (seal != RecordSeal::Confirmed) exitCode = std::max(exitCode, 3);
                const Attempt a = attemptOfBytes(bytes, path, offset);
                writeTo(stdout, QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                                    .arg(path).arg(offset).arg(a.lastName, a.firstName, a.group, a.test,
                                                               QString::fromLatin1(sealName(seal))));
            });
        if (!contents.readable) {
            writeTo(stderr, QStringLiteral("qzr: cannot read %1: %2\n").arg(path, contents.error));
            exitCode = std::max(exitCode, 1);
        }
        for (const QString& problem : contents.problems) writeTo(stderr, problem + QLatin1Char('\n'));
    }
    if (!stateFile->isEmpty()) {
        QSaveFile out(*stateFile);
        if (out.open(QIODevice::WriteOnly)) {
            for (const auto& [path, read] : remembered)
                out.write(QByteArray::number(read.length) + ' ' + read.hash + ' ' + path.toUtf8() + '\n');
            out.commit();
        }
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const bool paints = argc > 1 && (QByteArray(argv[1]) == "report" ||
                                     (QByteArray(argv[1]) == "stats" && std::find(argv, argv + argc, std::string_view("--tests")) != argv + argc));
    // The report paints and stats may lay out question texts; they need fonts but no screen.
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(paints ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help")) {
        writeTo(stdout, QString::fromLatin1(UsageText));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        writeTo(stdout, QStringLiteral("qzr %1\n").arg(QStringLiteral(QUIZZARD_VERSION)));
        return 0;
    }
    if (arguments.size() < 2) return usage();
    if (command == QLatin1String("list") || command == QLatin1String("csv") || command == QLatin1String("json"))
        return textCommand(command, arguments.mid(1));
    if (command == QLatin1String("stats")) return statsCommand(arguments.mid(1));
    if (command == QLatin1String("verify")) return verifyCommand(arguments.mid(1));
    if ((command == QLatin1String("xlsx") || command == QLatin1String("report")) && arguments.size() >= 3)
        return fileCommand(command, arguments[1], arguments.mid(2));
    return usage();
}
