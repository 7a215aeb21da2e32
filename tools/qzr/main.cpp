// qzr: reads results files (.qzr) for teachers. See usageText for the commands.
// Stretches that are not whole records are named on stderr. Exit codes: 0 done, 1 a file could
// not be read or an output not written, 2 a wrong command line.
// qzr loads no translation: its words are English, its numbers written the C locale's way.
#include "Attempt.h"
#include "ClassReport.h"
#include "ItemAnalysis.h"
#include "JournalXlsx.h"
#include "QuestionMatrix.h"
#include "ResultsReport.h"
#include "QuizzardVersion.h"
#include "TestFolder.h"
#include "WholeFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// The text printed by --help to stdout and, on a wrong command line, to stderr. Exit code 3 in its
// list is set only by verifyCommand; the other commands return 0, 1 or 2.
const char* const UsageText =
    "usage: qzr list|csv|json FILE...      the records as a table, CSV or JSON\n"
    "       qzr xlsx [--tests FOLDER] OUT.xlsx FILE...\n"
    "                                      the records as a spreadsheet, with a sheet of the\n"
    "                                      question matrix of each test\n"
    "       qzr matrix [--tests FOLDER] OUT.xlsx|OUT.csv FILE...\n"
    "                                      the question matrix of each test: a line per attempt,\n"
    "                                      a column per question, 1 right, 0 wrong, empty\n"
    "                                      unanswered or not asked\n"
    "       qzr stats [--tests FOLDER] [--json] [--min-sample N] FILE...\n"
    "                                      item analysis per test title: the test's figures and\n"
    "                                      each question's; flags only for questions answered at\n"
    "                                      least N times (10)\n"
    "       qzr report [--tests FOLDER] [--students] OUT.pdf FILE...\n"
    "                                      a class report; --students adds a page per attempt\n"
    "       qzr verify [--key KEY] [--remember STATE] FILE...\n"
    "                                      each record's signature: confirmed, unsigned,\n"
    "                                      altered (key: /etc/quizzard/results.key); with\n"
    "                                      --remember, files that shrank or were rewritten\n"
    "                                      since the last run are named\n"
    "       qzr --help | --version\n"
    "--tests FOLDER: the test files of FOLDER, found by their titles, give each question its text.\n"
    "Exit codes: 0 done, 1 a file could not be read or written, 2 a wrong command line,\n"
    "3 (verify) a record not confirmed or a file changed behind the reader.\n";

// Converts to UTF-8 and writes the raw bytes with fwrite, so the output is UTF-8 whatever the
// locale. No newline is added and the stream is not flushed here.
void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Every command-line error ends here: the usage goes to stderr and the caller returns 2.
int usage() {
    writeTo(stderr, QString::fromLatin1(UsageText));
    return 2;
}

// The records of all files read, in file order and then record order. attempts[i] and rows[i] come
// from the same stored record. exitCode becomes 1 once any file could not be read.
struct ReadFiles {
    std::vector<Attempt> attempts;
    std::vector<ResultRow> rows;
    int exitCode = 0;
    // Pointers into attempts for the analysis and report functions. They stay valid only while
    // this ReadFiles lives and its attempts vector is not changed.
    std::vector<const Attempt*> all() const {
        std::vector<const Attempt*> pointers;
        for (const Attempt& a : attempts) pointers.push_back(&a);
        return pointers;
    }
};

// A file that cannot be read is named on stderr and sets exit code 1, but reading goes on with the
// next path. The problems and records it yielded are still used. Each stored record becomes both
// an Attempt, which keeps its path, and a ResultRow.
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

// An absent value prints as "-"; otherwise it is written in fixed point with the given decimals,
// e.g. 0.5 with 3 gives "0.500".
QString figure(const std::optional<double>& value, int decimals = 3) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("-");
}

// Two lines per test, plus a third when questions are drawn from a pool. The mean always has three
// decimals and the median one. Figures that may be absent print "-", and the error ratio has one
// decimal.
QString testFiguresText(const TestStats& t) {
    const TestFigures& f = t.figures;
    QString text = QStringLiteral("%1: %2 attempts\n").arg(t.title).arg(t.attempts);
    text += QStringLiteral("questions per attempt %1, over %2 attempts: mean %3, median %4, sd %5, skewness %6, "
                           "kurtosis %7\nalpha (KR-20) %8, error ratio %9%, standard error of measurement %10\n")
                .arg(f.itemsPerAttempt)
                .arg(f.attempts)
                .arg(QString::number(f.mean, 'f', 3), QString::number(f.median, 'f', 1), figure(f.sd),
                     figure(f.skewness), figure(f.kurtosis), figure(f.alpha), figure(f.errorRatio, 1), figure(f.sem));
    // The pool size is rowsInFile when it is positive, else the number of question stats. For
    // example, 20 per attempt from 60 rows prints "drawn 20 at a time from 60".
    if (t.drawnFromPool())
        text += QStringLiteral("questions are drawn %1 at a time from %2: each was answered by few students\n")
                    .arg(f.itemsPerAttempt)
                    .arg(t.rowsInFile > 0 ? t.rowsInFile : int(t.questions.size()));
    return text;
}

// Each set flag adds a word with a leading space, so the result can follow the last column
// directly. It is empty when no flag is set.
QString flagsText(const QuestionStats& q) {
    QString flags;
    if (q.smallSample) flags += QStringLiteral(" small-sample");
    if (q.tooEasy) flags += QStringLiteral(" too-easy");
    if (q.tooHard) flags += QStringLiteral(" too-hard");
    if (q.likelyWrongKey) flags += QStringLiteral(" likely-wrong-key");
    return flags;
}

// For each test: its figures, a column header, then one line per question. With withTexts, a
// question's text follows its line, indented, unless the text is empty.
QString statsText(const std::vector<TestStats>& tests, bool withTexts) {
    QString text;
    for (const TestStats& t : tests) {
        text += testFiguresText(t);
        text += QStringLiteral("row  asked  correct  unanswered  chosen 1..5          facility  discrimination"
                               "  efficiency  upper/lower  alpha-if-deleted\n");
        for (const QuestionStats& q : t.questions) {
            QStringList chosen;
            for (int c : q.chosen) chosen << QString::number(c);
            // Positive widths pad on the left so numbers line up under the header. The -19 width
            // left-aligns the chosen counts: "3 5 0 1 2" takes 9 characters and is followed by 10
            // spaces.
            text += QStringLiteral("%1 %2 %3 %4  %5 %6  %7  %8  %9  %10%11\n")
                        .arg(q.row, 3).arg(q.asked, 6).arg(q.correct, 8).arg(q.unanswered, 11)
                        .arg(chosen.join(QLatin1Char(' ')), -19)
                        .arg(q.facility, 8, 'f', 3)
                        .arg(figure(q.discrimination), 14)
                        .arg(figure(q.efficiency), 10)
                        .arg(figure(q.upperLower), 11)
                        .arg(figure(q.alphaIfDeleted), 16)
                        .arg(flagsText(q));
            if (withTexts && !q.text.isEmpty()) text += QStringLiteral("     %1\n").arg(q.text);
        }
    }
    return text;
}

// main calls this only with list, csv or json, so at() always finds a report. The report is
// written even when some file could not be read, and the exit code is still that of readFiles.
int textCommand(const QString& command, const QStringList& files) {
    const std::map<QString, std::function<QString(const std::vector<ResultRow>&)>> reports = {
        {QStringLiteral("list"), listReport}, {QStringLiteral("csv"), csvReport}, {QStringLiteral("json"), jsonReport}};
    const ReadFiles read = readFiles(files);
    writeTo(stdout, reports.at(command)(read.rows));
    return read.exitCode;
}

// "--NAME VALUE" taken out of the arguments: empty when absent, nullopt when it has no value.
std::optional<QString> takeOption(QStringList& arguments, const QString& name) {
    const qsizetype at = arguments.indexOf(name);
    if (at < 0) return QString();
    if (at + 1 >= arguments.size()) return std::nullopt;
    const QString value = arguments[at + 1];
    arguments.remove(at, 2);
    return value;
}

// The options every command that analyses takes, out of its arguments.
struct Analysis {
    // Empty means no --tests was given, and question texts are then not attached.
    QString testsFolder;
    int minimumSample = DefaultMinimumSample;
    bool valid = true;
};

// valid is false when either option lacks a value, or when --min-sample is not a whole number of
// at least 1. So "--min-sample 0" and "--min-sample x" both lead to usage. Both options are
// removed, leaving only paths.
Analysis takeAnalysisOptions(QStringList& arguments) {
    Analysis analysis;
    const std::optional<QString> tests = takeOption(arguments, QStringLiteral("--tests"));
    const std::optional<QString> sample = takeOption(arguments, QStringLiteral("--min-sample"));
    bool number = true;
    // An absent --min-sample returns an empty string, so the default stays and number stays true.
    if (sample && !sample->isEmpty()) analysis.minimumSample = sample->toInt(&number);
    analysis.valid = tests && sample && number && analysis.minimumSample >= 1;
    if (tests) analysis.testsFolder = *tests;
    return analysis;
}

// The item analysis of the attempts, with the question texts when a tests folder was given.
std::optional<std::vector<TestStats>> analyse(const ReadFiles& read, const Analysis& options) {
    // The analysis runs before the folder is checked. A path that is not a folder makes the
    // command fail with 1, not 2. Unreadable test files and questions whose texts could not be
    // attached are only warnings on stderr.
    std::vector<TestStats> tests = analyseItems(read.all(), options.minimumSample);
    if (options.testsFolder.isEmpty()) return tests;
    if (!QFileInfo(options.testsFolder).isDir()) {
        writeTo(stderr, QStringLiteral("qzr: %1 is not a folder\n").arg(options.testsFolder));
        return std::nullopt;
    }
    const TestFolderIndex index = indexTestFolder(options.testsFolder);
    for (const QString& problem : index.unreadable + attachQuestionTexts(tests, index))
        writeTo(stderr, QStringLiteral("qzr: %1\n").arg(problem));
    return tests;
}

int statsCommand(QStringList arguments) {
    // removeAll drops every "--json", wherever it stands. After the options are taken, the
    // remaining arguments are all results files; none at all is a usage error.
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    const Analysis options = takeAnalysisOptions(arguments);
    if (!options.valid || arguments.isEmpty()) return usage();
    const ReadFiles read = readFiles(arguments);
    const std::optional<std::vector<TestStats>> tests = analyse(read, options);
    if (!tests) return 1;
    // Question texts are printed only when a tests folder was given, since only then were they
    // attached.
    const bool withTexts = !options.testsFolder.isEmpty();
    writeTo(stdout, json ? itemAnalysisJson(*tests, withTexts) : statsText(*tests, withTexts));
    return read.exitCode;
}

// A name ending in .csv, in any case, gets CSV; any other name gets xlsx. So "out.CSV" is CSV and
// "out.txt" is a spreadsheet. The CSV is built in memory and then written whole; a short write
// reports the device's error string.
QString writeMatrix(const QString& out, const std::vector<QuestionMatrix>& matrices) {
    if (!out.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return writeQuestionMatrixXlsx(out, matrices);
    const QByteArray csv = questionMatrixCsv(matrices);
    return writeWholeFile(out, [&](QIODevice& file) {
        return file.write(csv) == csv.size() ? QString() : file.errorString();
    });
}

// The test files of the report's tests, read once each.
std::function<std::vector<TestQuestion>(const Attempt&)> questionsFrom(const QString& testsFolder) {
    // The index and the cache are shared pointers, so every copy of the returned function uses one
    // map. The first attempt with a given title reads its test file, and later ones reuse the
    // stored rows. A title with no file, or with a file that throws, is stored as empty rows and
    // is not tried again.
    auto index = std::make_shared<TestFolderIndex>(indexTestFolder(testsFolder));
    auto read = std::make_shared<std::map<QString, std::vector<TestQuestion>>>();
    return [index, read](const Attempt& attempt) {
        const QString& title = attempt.test;
        const auto known = read->find(title);
        if (known != read->end()) return known->second;
        std::vector<TestQuestion> rows;
        try {
            if (!index->fileOf(title).isEmpty()) rows = readTestQuestions(index->fileOf(title));
        } catch (const std::exception&) {  // shown by row, as without a tests folder
        }
        return (*read)[title] = rows;
    };
}

// After the options, the first argument is the output path and the rest are results files, so at
// least two are needed. --students is accepted only with report. All three outputs share one item
// analysis and one set of question matrices. Each writer returns an error string, which is empty
// on success.
int fileCommand(const QString& command, QStringList arguments) {
    const bool students = arguments.removeAll(QStringLiteral("--students")) > 0;
    const Analysis options = takeAnalysisOptions(arguments);
    if (!options.valid || arguments.size() < 2 || (students && command != QLatin1String("report"))) return usage();
    const QString out = arguments[0];
    const ReadFiles read = readFiles(arguments.mid(1));
    const std::optional<std::vector<TestStats>> tests = analyse(read, options);
    if (!tests) return 1;
    const MarkSettings marks;
    const std::vector<QuestionMatrix> matrices = questionMatrices(*tests, read.all());
    QString error;
    if (command == QLatin1String("xlsx")) {
        error = writeJournalXlsx(out, read.all(), marks, matrices);
    } else if (command == QLatin1String("matrix")) {
        error = writeMatrix(out, matrices);
    } else {
        // The C locale keeps the report's numbers in the same form as the rest of qzr's output.
        ClassReport report = classReportOf(read.all(), marks, QLocale::c());
        report.tests = *tests;
        report.matrices = matrices;
        // The report gets a way to look up question texts only with --students.
        if (students) report.questionsOf = questionsFrom(options.testsFolder);
        error = writeClassReportPdf(out, report);
    }
    // A failed write is named on stderr and returns 1, replacing any read exit code. Otherwise the
    // result of reading is returned.
    if (error.isEmpty()) return read.exitCode;
    writeTo(stderr, QStringLiteral("qzr: %1\n").arg(error));
    return 1;
}

// Decided from raw argv, before Qt starts, because the application type must be chosen when it is
// constructed. report always paints. stats, matrix and xlsx paint only if "--tests" appears
// anywhere: "qzr stats --tests T a.qzr" gives true, "qzr stats a.qzr" gives false.
bool paints(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string_view command = argv[1];
    const bool withTexts = std::find(argv, argv + argc, std::string_view("--tests")) != argv + argc;
    return command == "report" || (withTexts && (command == "stats" || command == "matrix" || command == "xlsx"));
}

// The word printed in the last column of each verify line.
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
    // The size in bytes of the file when it was last read; hash is the hex SHA-256 of that many
    // leading bytes.
    qint64 length = 0;
    QByteArray hash;
};

// A missing or unreadable state file gives an empty map, so every file counts as seen for the
// first time. The path is everything after the second space, so paths containing spaces survive.
// "120 HASH /data/a b.qzr" maps "/data/a b.qzr" to length 120. Lines with fewer than three parts,
// such as a trailing empty line, are skipped.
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

// Hashes at most length bytes; a shorter file hashes what it has. A file that cannot be opened
// gives an empty result, which differs from any non-empty stored hash.
QByteArray hashOfStart(const QString& path, qint64 length) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly)) return {};
    hash.addData(file.read(length));
    return hash.result().toHex();
}

// For each file: compare it with the remembered state, record its new state, then check and print
// every record's seal. The state is written back at the end.
int verifyCommand(QStringList arguments) {
    const std::optional<QString> keyFile = takeOption(arguments, QStringLiteral("--key"));
    const std::optional<QString> stateFile = takeOption(arguments, QStringLiteral("--remember"));
    if (!keyFile || !stateFile || arguments.isEmpty()) return usage();
    // With no --key, takeOption returns an empty string and the default key file from
    // resultsKeyFile is used.
    const QString keyPath = keyFile->isEmpty() ? resultsKeyFile() : *keyFile;
    const std::optional<QByteArray> key = readResultsKey(keyPath);
    int exitCode = 0;
    // Without a key, records are still listed, each as "not checked", and the exit code is already
    // 3.
    if (!key) {
        writeTo(stderr, QStringLiteral("qzr: no key in %1: signatures are not checked\n").arg(keyPath));
        exitCode = 3;
    }
    // Keys are absolute paths, so a file named relatively in one run and absolutely in another
    // still matches.
    std::map<QString, ReadBefore> remembered = stateFile->isEmpty() ? std::map<QString, ReadBefore>{} : readRemembered(*stateFile);
    for (const QString& path : arguments) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const qint64 length = QFileInfo(path).size();
        // Only files seen before are checked. A file now shorter was cut; otherwise its first
        // remembered-length bytes must hash the same. A file that was 100 bytes and is now 150 has
        // its first 100 bytes compared, and the 50 appended bytes are allowed.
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
        // The new length and hash are stored even when a change was found, so the next run
        // compares against today's file. Entries for files not named in this run stay in the map
        // and are written back.
        remembered[absolute] = {length, hashOfStart(path, length)};
        const std::optional<RecordCodes> codes = readSignatureFile(path);
        const QString name = QFileInfo(path).fileName();
        const ResultsFileContents contents =
            scanResultsFile(path, 0, [&](const std::uint8_t* bytes, qint64 offset, std::size_t) {
                const RecordSeal seal = !key ? RecordSeal::NotChecked
                                        : codes ? sealOf(*key, *codes, bytes, name, std::uint64_t(offset))
                                                : RecordSeal::Unsigned;
                // std::max keeps the exit code at 3 once it is set, and any record that is not
                // confirmed raises it to 3.
                if (seal != RecordSeal::Confirmed) exitCode = std::max(exitCode, 3);
                const Attempt a = attemptOfBytes(bytes, path, offset);
                // One tab-separated line per record: path, offset, last name, first name, group,
                // test, seal.
                writeTo(stdout, QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                                    .arg(path).arg(offset).arg(a.lastName, a.firstName, a.group, a.test,
                                                               QString::fromLatin1(sealName(seal))));
            });
        if (!contents.readable) {
            writeTo(stderr, QStringLiteral("qzr: cannot read %1: %2\n").arg(path, contents.error));
            // std::max leaves an earlier 3 in place, so a changed or unconfirmed file outranks an
            // unreadable one.
            exitCode = std::max(exitCode, 1);
        }
        for (const QString& problem : contents.problems) writeTo(stderr, problem + QLatin1Char('\n'));
    }
    if (!stateFile->isEmpty()) {
        // QSaveFile replaces the state file only on commit, so an interrupted write keeps the old
        // state. If it cannot be opened, the state is not saved and no message is printed.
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
    // The report paints and question texts are laid out; they need fonts but no screen.
    const bool needsFonts = paints(argc, argv);
    // A platform the user set is kept; otherwise offscreen is used so fonts work without a
    // display.
    if (needsFonts && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication is created only when painting or text layout is needed; other commands run
    // on a plain QCoreApplication.
    std::unique_ptr<QCoreApplication> app(needsFonts ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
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
    // Every command except --help and --version needs at least one more argument.
    if (arguments.size() < 2) return usage();
    if (command == QLatin1String("list") || command == QLatin1String("csv") || command == QLatin1String("json"))
        return textCommand(command, arguments.mid(1));
    if (command == QLatin1String("stats")) return statsCommand(arguments.mid(1));
    if (command == QLatin1String("xlsx") || command == QLatin1String("report") || command == QLatin1String("matrix"))
        return fileCommand(command, arguments.mid(1));
    if (command == QLatin1String("verify")) return verifyCommand(arguments.mid(1));
    return usage();
}
