// The journal shows each attempt with the version of its test it was taken with, names that
// version, and finds tests saved into its tests folder while it is open.
#include "AttemptDetailView.h"
#include "DayCount.h"
#include "ItemAnalysisView.h"
#include "JournalWidget.h"
#include "ModalWindows.h"
#include "TestDocumentFile.h"
#include "TestVersionStore.h"
#include "VersionedSave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every one of the rows questions is answered in box 1 with answer order 1 to 5 and counted
// correct, one point each. The encoded bytes are returned ready to be written as a day file.
QByteArray attemptOn(QDate day, const char* last, int rows) {
    ResultRecord r;
    r.FirstName = "Ann";
    r.LastName = last;
    r.Group = "G1";
    r.TestTitle = "Math";
    r.TestDate = dayCount(day);
    r.TimeSpent = "00:03:00";
    r.QuestionCount = r.QuestionCount2 = rows;
    r.PointsPerAnswer = 1;
    for (int p = 1; p <= rows; ++p) {
        r.slot(p).QuestionRow = p;
        r.slot(p).AnswerOrder = {1, 2, 3, 4, 5};
        r.slot(p).ChosenBox = 1;
        ++r.CorrectCount;
    }
    const RecordBytes b = encodeRecord(r);
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Each question text is wrapped as minimal RTF, with one right answer, one wrong answer and three
// empty ones.
TestDocument mathTest(const QStringList& questions) {
    TestDocument document;
    document.settings.title = "Math";
    for (const QString& q : questions)
        document.questions.push_back({("{\\rtf1 " + q + "}").toLatin1(), {"{\\rtf1 right}", "{\\rtf1 wrong}", {}, {}, {}}});
    return document;
}

// The two days fall on either side of the Tuesday save done in SetUp.
const QDate Monday(2025, 3, 10), Wednesday(2025, 3, 12);

// Monday's class took the test with questions A, B, C; on Tuesday A was deleted; Wednesday's
// class took B, C.
class JournalVersions : public ::testing::Test {
protected:
    QTemporaryDir results, tests;
    JournalWidget journal;
    // The A, B, C test is written first, then B, C is saved over it with a version stamped Tuesday
    // 9:00. The file now holds B, C, and the older version is kept in the versions folder.
    // Monday's attempt has 3 rows and Wednesday's 2, matching what each day had. The fixture waits
    // for the tests index because every test below looks up tests by title.
    void SetUp() override {
        const QString test = tests.filePath("math.qzt");
        writeTestDocument(test, mathTest({"A", "B", "C"}));
        saveKeepingVersions(test, mathTest({"B", "C"}), versionsFolderOf(test),
                            QDateTime(Monday.addDays(1), QTime(9, 0)));
        writeDay(Monday, attemptOn(Monday, "Monday", 3));
        writeDay(Wednesday, attemptOn(Wednesday, "Wednesday", 2));
        journal.resize(1000, 600);
        journal.show();
        journal.openFolder(results.path());
        journal.setTestsFolder(tests.path());
        QTRY_VERIFY(journal.testsIndexer().hasIndex());
    }
    void writeDay(QDate day, const QByteArray& bytes) {
        QFile file(results.filePath(day.toString("dd.MM.yyyy") + ".qzr"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Returns the proxy row showing that last name, or -1 if no row does.
    int rowOf(const QString& lastName) const {
        for (int r = 0; r < journal.proxy()->rowCount(); ++r)
            if (journal.proxy()->index(r, int(JournalColumn::LastName)).data().toString() == lastName) return r;
        return -1;
    }
};

// Monday's attempt came before Tuesday's save, so its detail must show the kept version and name
// it as a saved version. Wednesday's attempt shows the test as the file holds it now. Column 5 of
// the questions table holds the question text.
TEST_F(JournalVersions, EachAttemptsDetailShowsTheQuestionsOfItsVersionAndNamesIt) {
    const struct {
        const char* student;
        QStringList texts;
        const char* source;
    } cases[] = {
        {"Monday", {"A", "B", "C"}, "version saved"},
        {"Wednesday", {"B", "C"}, "as it is now"},
    };
    for (const auto& c : cases) {
        QStringList texts;
        QString source;
        // The handler runs while the modal detail is open; the checks after showDetailOf read what
        // it captured. A hidden source label is recorded as empty text, which fails the contains
        // check.
        onModal<AttemptDetailView>([&](AttemptDetailView* detail) {
            for (int r = 0; r < detail->questions()->rowCount(); ++r) texts << detail->questions()->item(r, 5)->text();
            source = detail->source()->isVisibleTo(detail) ? detail->source()->text() : QString();
        });
        journal.showDetailOf(rowOf(c.student));
        EXPECT_EQ(texts, c.texts) << c.student;
        EXPECT_TRUE(source.contains(c.source)) << c.student << ": " << source.toStdString();
    }
}

// Item analysis splits the attempts by the test version they were taken with. Tab 0 holds the
// older A, B, C version, whose "versionSource" label says it was replaced, and tab 1 holds the
// current B, C. Each tab's table has the question text in column 1.
TEST_F(JournalVersions, ItemAnalysisHasATabForEachVersionWithItsTexts) {
    std::vector<QStringList> texts;
    QStringList tabs, sources;
    onModal<ItemAnalysisView>([&](ItemAnalysisView* view) {
        for (int t = 0; t < view->tabs()->count(); ++t) {
            tabs << view->tabs()->tabText(t);
            auto* table = view->tabs()->widget(t)->findChild<QTableWidget*>();
            QStringList column;
            for (int r = 0; r < table->rowCount(); ++r) column << table->item(r, 1)->text();
            texts.push_back(column);
            sources << view->tabs()->widget(t)->findChild<QLabel*>("versionSource")->text();
        }
    });
    journal.showItemAnalysis();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (QStringList{"A", "B", "C"}));
    EXPECT_EQ(texts[1], (QStringList{"B", "C"}));
    EXPECT_TRUE(tabs[1].contains("as it is now")) << tabs[1].toStdString();
    EXPECT_TRUE(sources[0].contains("replaced")) << sources[0].toStdString();
}

// Saved by the editor, or copied in, while the journal is open: found without choosing the
// folder again.
TEST_F(JournalVersions, ATestAddedToTheFolderIsFoundWhileOpen) {
    // Before the new file exists, no test titled "Physics" is known.
    EXPECT_TRUE(journal.testsIndexer().current().fileOf("Physics").isEmpty());
    TestDocument physics = mathTest({"P"});
    physics.settings.title = "Physics";
    QDir().mkpath(tests.filePath("new"));
    // The new file goes into a subfolder created after the index was built, so the folder watch
    // has to pick up new folders too. The wait allows up to 8 s.
    writeTestDocument(tests.filePath("new/physics.qzt"), physics);
    QTRY_VERIFY_WITH_TIMEOUT(!journal.testsIndexer().current().fileOf("Physics").isEmpty(), 8000);
    // The status text then contains "2", the number of tests now in the folder.
    EXPECT_TRUE(journal.testsStatus()->text().contains("2")) << journal.testsStatus()->text().toStdString();
}

}  // namespace
