// A school year of results (30,000 records in 200 files): opening the journal, filters and sorts
// through the window's table model, and the item analysis of 2,000 attempts of one test, each beside plainly reading the same bytes.
#include "DayCount.h"
#include "ItemAnalysis.h"
#include "Journal.h"
#include "JournalTableModel.h"
#include "JournalView.h"
#include "JournalXlsx.h"
#include "QuestionMatrix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

constexpr int FileCount = 200, RecordsPerFile = 150, QuestionsAsked = 20, Rounds = 3;

QByteArray randomRecord(std::mt19937& random, int student) {
    ResultRecord r;
    r.FirstName = "\xC0\xED\xED\xE0";                                // Анна, in code page 1251
    r.LastName = "\xC8\xE2\xE0\xED\xEE\xE2\xE0" + std::to_string(student);  // Иванова…
    r.Group = "G" + std::to_string(student % 12);
    r.TestTitle = "Test " + std::to_string(student % 15);
    r.TestDate = dayCount(QDate(2026, 9, 1).addDays(student % 270));
    r.TimeSpent = "00:12:00";
    r.QuestionCount = r.QuestionCount2 = QuestionsAsked;
    r.PointsPerAnswer = 1;
    for (int p = 1; p <= QuestionsAsked; ++p) {
        QuestionSlot& slot = r.slot(p);
        slot.QuestionRow = int(random() % 40) + 1;
        slot.AnswerOrder = {3, 1, 5, 2, 4};
        slot.ChosenBox = int(random() % 6);
        if (slot.isCorrect()) ++r.CorrectCount;
    }
    const RecordBytes b = encodeRecord(r);
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

template <typename F>
double millisecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

qint64 readPlainly(const QStringList& paths) {
    qint64 total = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) total += file.readAll().size();
    }
    return total;
}

}  // namespace

int main() {
    QTemporaryDir dir;
    std::mt19937 random(7);
    QStringList paths;
    for (int f = 0; f < FileCount; ++f) {
        const QString path = dir.filePath(QStringLiteral("ws%1/%2.qzr").arg(f % 10).arg(f));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        for (int r = 0; r < RecordsPerFile; ++r) file.write(randomRecord(random, f * RecordsPerFile + r));
        paths << path;
    }
    // Each figure is the median of a few rounds, and each round reads the same bytes plainly too,
    // so a busy machine slows the reference as much as the work.
    qint64 bytes = 0;
    std::vector<double> plainRounds, scanRounds, openRounds;
    Journal journal;
    for (int round = 0; round < Rounds; ++round) {
        plainRounds.push_back(millisecondsOf([&] { bytes = readPlainly(paths); }));
        scanRounds.push_back(millisecondsOf([&] {
            for (const QString& path : paths) scanResultsFile(path, 0, [](const std::uint8_t*, qint64, std::size_t) {});
        }));
        openRounds.push_back(millisecondsOf([&] { journal.open(dir.path()); }));
    }
    const double plain = median(plainRounds);
    std::printf("%zu records in %d files, %lld bytes; medians of %d rounds\n", journal.attempts().size(), FileCount,
                bytes, Rounds);
    const auto report = [plain](const char* what, double ms, const char* goal) {
        std::printf("%-30s %8.2f ms  plain read %6.2f ms  (%5.1f x)  goal %s\n", what, ms, plain, ms / plain, goal);
    };
    report("records read and checked", median(scanRounds), "-");
    report("journal open, first round", openRounds.front(), "< 1000 ms");  // memory fresh from the system
    report("journal open", median(openRounds), "< 1000 ms");

    // Filters and sorts as the window does them: through its table model and the sorting,
    // filtering proxy over it.
    const MarkSettings marks;
    JournalTableModel model(journal, marks);
    JournalProxyModel proxy(&model);
    model.openFolder(dir.path());
    model.waitForWork();
    model.waitForWork();
    JournalFilter filter;
    filter.group = QStringLiteral("G3");
    // rowCount makes the proxy map its rows, which it otherwise puts off until a view asks.
    int rows = 0;
    report("table: sort by last name", millisecondsOf([&] { proxy.sort(int(JournalColumn::LastName)); rows = proxy.rowCount(); }), "< 50 ms");
    report("table: filter by group", millisecondsOf([&] { proxy.setJournalFilter(filter); rows = proxy.rowCount(); }), "< 50 ms");
    report("table: all again", millisecondsOf([&] { proxy.setJournalFilter({}); rows = proxy.rowCount(); }), "< 50 ms");
    report("table: sort by mark", millisecondsOf([&] { proxy.sort(int(JournalColumn::Mark), Qt::DescendingOrder); rows = proxy.rowCount(); }), "< 50 ms");
    report("table: sort by percent", millisecondsOf([&] { proxy.sort(int(JournalColumn::Percent), Qt::DescendingOrder); rows = proxy.rowCount(); }), "< 50 ms");
    filter = {};
    filter.name = QString::fromUtf8("нова12");
    report("table: filter by part of a name", millisecondsOf([&] { proxy.setJournalFilter(filter); rows = proxy.rowCount(); }), "< 50 ms");
    std::printf("rows in the table: %d\n", rows);

    filter = {};
    filter.test = QStringLiteral("Test 4");
    proxy.setJournalFilter(filter);
    const std::vector<const Attempt*> oneTest = proxy.shownAttempts();
    std::printf("attempts of one test: %zu\n", oneTest.size());
    report("item analysis of one test", millisecondsOf([&] { analyseItems(oneTest); }), "< 100 ms");

    // Item statistics of 2,000 attempts of a 100-question test (drawn from 120 rows), beside a plain
    // pass that only counts the right answers of the same slots.
    std::vector<Attempt> large;
    for (int s = 0; s < 2000; ++s) {
        Attempt a;
        a.test = QStringLiteral("Large");
        a.asked = 100;
        for (int p = 1; p <= 100; ++p) {
            QuestionSlot slot;
            slot.QuestionRow = int(random() % 120) + 1;
            slot.AnswerOrder = {3, 1, 5, 2, 4};
            slot.ChosenBox = int(random() % 6);
            a.correct += slot.isCorrect();
            a.questionSlots.push_back(slot);
        }
        a.percent = a.correct;
        large.push_back(std::move(a));
    }
    std::vector<const Attempt*> largeShown;
    for (const Attempt& a : large) largeShown.push_back(&a);
    int right = 0;
    const double counting = millisecondsOf([&] {
        for (const Attempt* a : largeShown)
            for (const QuestionSlot& slot : a->questionSlots) right += slot.isCorrect();
    });
    const double statistics = millisecondsOf([&] { analyseItems(largeShown); });
    std::printf("%-30s %8.2f ms  counting right answers %6.2f ms  goal < 100 ms\n", "item statistics, 2000 x 100",
                statistics, counting);

    // The question matrix of every attempt to XLSX, beside the journal sheet of the same attempts.
    proxy.setJournalFilter({});
    const std::vector<const Attempt*> all = proxy.shownAttempts();
    double matrixMs = 0, journalMs = 0;
    matrixMs = millisecondsOf([&] {
        writeQuestionMatrixXlsx(dir.filePath("matrix.xlsx"), questionMatrices(analyseItems(all), all));
    });
    journalMs = millisecondsOf([&] { writeJournalXlsx(dir.filePath("journal.xlsx"), all, marks); });
    std::printf("%-30s %8.2f ms  journal sheet alone %6.2f ms  goal < 3000 ms  (%zu attempts, right %d)\n",
                "question matrix to XLSX", matrixMs, journalMs, all.size(), right);
    return 0;
}
