// The journal over a classroom share, through the latency share at 0, 1 and 5 ms a request: a
// school year of day files (200 files, 30,000 records, each with its signature file, and the
// focus losses of a few exam-mode attempts). Prints, for each round trip, the wall time and the
// requests by kind of one live poll when nothing is new, beside `find` of the same folder, and of
// opening the journal, beside `cat` of the same files. The figures of the journal before it read
// on workers are printed beside them, as measured with this benchmark on the same machine.
#include "DayCount.h"
#include "FocusLosses.h"
#include "Journal.h"
#include "JournalTableModel.h"
#include "LatencyShare.h"
#include "ResultsSignature.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {

constexpr int FileCount = 200, RecordsPerFile = 150, FocusLossFiles = 5;
const QByteArray Key("a school's key for the benchmark");

RecordBytes recordOf(int student) {
    ResultRecord r;
    r.FirstName = "Anna";
    r.LastName = "Student" + std::to_string(student);
    r.Group = "G" + std::to_string(student % 12);
    r.TestTitle = "Test " + std::to_string(student % 15);
    r.TestDate = dayCount(QDate(2026, 9, 1).addDays(student % 270));
    r.TimeSpent = "00:12:00";
    r.QuestionCount = r.QuestionCount2 = 20;
    r.PointsPerAnswer = 1;
    for (int p = 1; p <= 20; ++p) {
        r.slot(p).QuestionRow = p;
        r.slot(p).AnswerOrder = {3, 1, 5, 2, 4};
        r.slot(p).ChosenBox = p % 6;
    }
    return encodeRecord(r);
}

// Day files as the workstations leave them in the results folder, each with its signatures.
QStringList writeYear(const QString& folder) {
    QStringList names;
    for (int f = 0; f < FileCount; ++f) {
        const QString name = QDate(2026, 1, 1).addDays(f).toString(QStringLiteral("dd.MM.yyyy")) + ".qzr";
        QByteArray records, signatures;
        for (int r = 0; r < RecordsPerFile; ++r) {
            const RecordBytes bytes = recordOf(f * RecordsPerFile + r);
            const std::uint64_t offset = std::uint64_t(records.size());
            records.append(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
            signatures += signatureEntry(offset, recordCode(Key, bytes.data(), name, offset));
        }
        QFile file(QDir(folder).filePath(name)), sig(signatureFileOf(QDir(folder).filePath(name)));
        if (!file.open(QIODevice::WriteOnly) || !sig.open(QIODevice::WriteOnly)) return {};
        file.write(records);
        sig.write(signatures);
        // Each day's file was last written on its day; the last one is today's.
        const QDateTime written = f + 1 == FileCount ? QDateTime::currentDateTime()
                                                      : QDateTime(QDate(2026, 1, 1).addDays(f), QTime(15, 0));
        file.setFileTime(written, QFileDevice::FileModificationTime);
        sig.setFileTime(written, QFileDevice::FileModificationTime);
        names << name;
    }
    for (int i = 0; i < FocusLossFiles; ++i) {
        FocusLossFile losses;
        losses.recordKey = recordKeyOf(recordOf(i));
        losses.lastName = QStringLiteral("Student%1").arg(i);
        losses.timeSpent = QStringLiteral("00:12:00");
        losses.losses.push_back({QDateTime(QDate(2026, 1, 1), QTime(9, 0)), 4000});
        writeFocusLossFile(folder, losses);
    }
    // The folders as a classroom's are in a lesson: not changed in the last seconds.
    namespace fs = std::filesystem;
    const auto minuteAgo = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    fs::last_write_time(QDir(folder).filePath(FocusLossFolderName).toStdString(), minuteAgo);
    fs::last_write_time(folder.toStdString(), minuteAgo);
    return names;
}

double runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    tool.start(program, arguments);
    tool.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, double ms, const RequestCounts& requests) {
    std::printf("  %-34s %9.1f ms  %s\n", what, ms, requests.text().c_str());
}

template <typename Work>
void measure(const LatencyShare& share, const char* what, Work&& work) {
    double ms = 0;
    const RequestCounts requests = share.countsOf([&] {
        QElapsedTimer timer;
        timer.start();
        work();
        ms = double(timer.nsecsElapsed()) / 1e6;
    });
    report(what, ms, requests);
}

// Measured with this benchmark before the journal read on workers (main at 46228f5), and with
// the reads on workers through QFile (main at ec4ff2e).
struct Before {
    const char* open;
    const char* poll;
    const char* openWithQFile;  // on workers, each file looked at by QFile for its size, time and kind
};
const std::map<int, Before> before = {
    {0, {"1458 ms, 6636 requests", "73 ms, 2087 requests", "916 ms, 3738 requests (getattr 1507, read 1010)"}},
    {1, {"8553 ms, 6636 requests", "2545 ms, 2087 requests", "1378 ms, 3738 requests (getattr 1507, read 1010)"}},
    {5, {"35625 ms, 6636 requests", "11100 ms, 2087 requests", "2046 ms, 3738 requests (getattr 1507, read 1010)"}},
};

void benchAt(const QString& backing, const QStringList& names, int latencyMs) {
    const LatencyShare share(backing, latencyMs);
    if (!share.isMounted()) {
        std::printf("%d ms: not measured: %s\n", latencyMs, qPrintable(share.why()));
        return;
    }
    const QString folder = share.filePath(QString());
    QStringList paths;
    for (const QString& name : names) paths << share.filePath(name);
    std::printf("%d ms a request:\n", latencyMs);
    measure(share, "cat of the 200 files", [&] { runTool(QStringLiteral("cat"), paths); });
    Journal journal;
    journal.setKey(Key);
    const MarkSettings marks;
    JournalTableModel model(journal, marks);
    qint64 workerMs = 0;
    QObject::connect(&model, &JournalTableModel::workDone, [&](bool, const JournalWork& work) { workerMs = work.ms; });
    measure(share, "journal open (goal <= 2000 ms at 5)", [&] {
        model.openFolder(folder);
        model.waitForWork();
    });
    std::printf("  %-34s %9lld ms  on workers, the rest taking it in on the window's thread\n", "", workerMs);
    std::printf("  %-34s %9s     before: %s\n", "", "", before.at(latencyMs).open);
    std::printf("  %-34s %9s     on workers, QFile's looks: %s\n", "", "", before.at(latencyMs).openWithQFile);
    measure(share, "find of the folder", [&] { runTool(QStringLiteral("find"), {folder}); });
    measure(share, "live poll, nothing new (goal <= 4)", [&] {
        model.start(JournalWork::Poll);
        model.waitForWork();
    });
    std::printf("  %-34s %9s     before: %s, on the window's thread\n", "", "", before.at(latencyMs).poll);
    std::printf("  %zu attempts\n", journal.attempts().size());
}

}  // namespace

// bench_journal_share --write-year FOLDER only writes the year's files there, to look at the
// journal over the latency share by hand.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--write-year"))
        return QDir().mkpath(arguments[2]) && !writeYear(arguments[2]).isEmpty() ? 0 : 1;
    QTemporaryDir backing;
    const QStringList names = writeYear(backing.path());
    if (names.isEmpty()) return 1;
    std::printf("journal over a share: %d day files of %d records, with signatures and %d focus-loss files\n",
                FileCount, RecordsPerFile, FocusLossFiles);
    for (const int latencyMs : {0, 1, 5}) benchAt(backing.path(), names, latencyMs);
    return 0;
}
