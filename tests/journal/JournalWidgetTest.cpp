// The journal window driven as a teacher would: filters, sorting by a header click, an attempt's
// detail with and without its test file, the mark scales, reopening, and attempts arriving while
// it watches the folder.
#include "AttemptDetailView.h"
#include "ItemAnalysisView.h"
#include "JournalWidget.h"
#include "ModalWindows.h"
#include "LiveSittingsView.h"
#include "SittingFiles.h"
#include "MarkScaleDialog.h"
#include "MarkScaleStore.h"
#include "PaperVariantsDialog.h"
#include "QuestionMatrixView.h"
#include "RecordFixtures.h"
#include "RichTextView.h"
#include "TestDocumentFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each element of answers is the answer number chosen for that question, with 0 meaning
// unanswered. Answer order 2, 1, 3, 4, 5 puts answer 2 in box 1 and answer 1 in box 2. Answer 1 is
// the right one, so {1, 2, 0, 1} gives 2 right out of 4.
QByteArray recordBytes(const char* last, const char* group, std::vector<int> answers, const char* title = "Math",
                       QDate date = QDate(2026, 12, 7)) {
    ResultRecord r = answeredRecord(last, group, title, date, answers, {2, 1, 3, 4, 5});
    r.TimeSpent = "00:03:00";
    r.PointsPerAnswer = 1;
    return bytesOf({r});
}

// Settings go to a folder of the test's own, before the window reads them.
struct SettingsOfItsOwn {
    QTemporaryDir settingsDir;
    // Redirecting native user-scope QSettings sends the mark scales the window remembers into a
    // temporary folder. The redirect applies to every QSettings made afterwards in the process.
    SettingsOfItsOwn() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path()); }
};

// Test "Math": row r asks "Question r" with answers "answer k of r"; the first is the right one.
void writeMathTest(const QString& path) {
    // Four questions with five answers each. The bold line inside each question becomes a second
    // plain-text line, "in bold", when the question is shown.
    TestDocument document;
    document.settings.title = "Math";
    for (int r = 1; r <= 4; ++r) {
        AuthoredQuestion question;
        question.question = QStringLiteral("{\\rtf1 Question %1\\par {\\b in bold}}").arg(r).toLatin1();
        for (int k = 1; k <= 5; ++k) question.answers[std::size_t(k - 1)] = QStringLiteral("{\\rtf1 answer %1 of %2}").arg(k).arg(r).toLatin1();
        document.questions.push_back(question);
    }
    writeTestDocument(path, document);
}

// Accepts every message box that comes up while it lives, whatever runs before it, and keeps the
// last one's text.
struct MessageBoxAnswerer {
    QString told;
    QTimer timer;
    // The 10 ms timer runs on the event loop, so it also fires inside the modal loops of code that
    // blocks. Only message boxes are accepted; any other modal dialog is left open.
    MessageBoxAnswerer() {
        timer.callOnTimeout([this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });
        timer.start(10);
    }
};

// SettingsOfItsOwn is a base class, and bases are constructed before members, so settings are
// redirected before journal is built.
class JournalWindow : public ::testing::Test, public SettingsOfItsOwn {
protected:
    QTemporaryDir dir, tests;
    JournalWidget journal;
    // The fixture writes three attempts into one day file named dd.MM.yyyy. Orlov (G1) has 4 of 4
    // right, Belov (G2) has 2 right and one unanswered, and Zaitsev (G1) has 1 right, which is
    // 25%.
    void SetUp() override {
        QFile file(dir.filePath("07.12.2026.qzr"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recordBytes("Orlov", "G1", {1, 1, 1, 1}) + recordBytes("Belov", "G2", {1, 2, 0, 1}) +
                   recordBytes("Zaitsev", "G1", {2, 2, 2, 1}));
        file.close();
        journal.resize(1000, 600);
        journal.show();
        journal.openFolder(dir.path());
    }
    QString lastNameAt(int row) const {
        return journal.proxy()->index(row, int(JournalColumn::LastName)).data().toString();
    }
    int rowOf(const QString& lastName) const {
        for (int r = 0; r < journal.proxy()->rowCount(); ++r)
            if (lastNameAt(r) == lastName) return r;
        return -1;
    }
    // The test is placed in a subfolder so the indexer has to search below the tests folder. The
    // method then waits until indexing has finished, so lookups by title can succeed.
    void useTestsFolder() {
        QDir().mkpath(tests.filePath("algebra"));
        writeMathTest(tests.filePath("algebra/math.qzt"));
        journal.setTestsFolder(tests.path());
        QTRY_VERIFY(!journal.testsIndexer().indexing());
    }
};

// Choosing G1 leaves Orlov and Zaitsev, and the totals label then contains that count. The search
// "zai" finds "Zaitsev", so name matching ignores case. Index 0 of the group filter shows every
// group again.
TEST_F(JournalWindow, FiltersByGroupAndNameAndUpdatesTheTotals) {
    EXPECT_EQ(journal.proxy()->rowCount(), 3);
    journal.groupFilter()->setCurrentIndex(journal.groupFilter()->findText("G1"));
    EXPECT_EQ(journal.proxy()->rowCount(), 2);
    EXPECT_TRUE(journal.totals()->text().contains("2")) << journal.totals()->text().toStdString();
    QTest::keyClicks(journal.nameSearch(), "zai");
    ASSERT_EQ(journal.proxy()->rowCount(), 1);
    EXPECT_EQ(lastNameAt(0), "Zaitsev");
    journal.nameSearch()->clear();
    journal.groupFilter()->setCurrentIndex(0);
    EXPECT_EQ(journal.proxy()->rowCount(), 3);
}

TEST_F(JournalWindow, HeaderClicksSortByThatColumnBothWays) {
    QHeaderView* header = journal.table()->horizontalHeader();
    const auto clickColumn = [&](JournalColumn column) {
        // The click lands in the middle of the section, in viewport coordinates, so scrolling or
        // resized columns do not move it onto a neighbour.
        const int x = header->sectionViewportPosition(int(column)) + header->sectionSize(int(column)) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    // The first click on a column sorts ascending (Belov first) and a second click reverses it
    // (Zaitsev first). A click on another column, Percent, starts ascending again: Zaitsev's 25%
    // comes first and Orlov's 100% comes last.
    clickColumn(JournalColumn::LastName);
    EXPECT_EQ(lastNameAt(0), "Belov");
    clickColumn(JournalColumn::LastName);
    EXPECT_EQ(lastNameAt(0), "Zaitsev");
    clickColumn(JournalColumn::Percent);
    EXPECT_EQ(lastNameAt(0), "Zaitsev") << "25% first";
    EXPECT_EQ(lastNameAt(2), "Orlov");
}

// The table's proxy sorts with the journal's own order by any column, both ways.
TEST(JournalProxy, SortsByAnyColumnBothWays) {
    QTemporaryDir dir;
    const QDate day(2026, 12, 7);
    QFile file(dir.filePath("r.qzr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recordBytes("\xC8\xE2\xE0\xED\xEE\xE2", "G1", {1, 1, 1, 1}, "Math", day) +  // Иванов, 100%
               recordBytes("Petrov", "G2", {1, 1, 2, 2}, "Math", day.addDays(1)) +            // 50%
               recordBytes("Sidorov", "G1", {1, 2, 2, 2}, "Physics", day.addDays(2)) +        // 25%
               recordBytes("Ivanova", "G1", {1, 1, 1, 2}, "Math", day.addDays(3)));           // 75%
    file.close();
    Journal journal;
    const MarkSettings marks;
    JournalTableModel model(journal, marks);
    JournalProxyModel proxy(&model);
    model.openFolder(dir.path());
    model.waitForWork();
    const struct {
        JournalColumn column;
        Qt::SortOrder order;
        QString first, last;
    } cases[] = {
        {JournalColumn::Percent, Qt::AscendingOrder, "Sidorov", QString::fromUtf8("Иванов")},
        {JournalColumn::Date, Qt::DescendingOrder, "Ivanova", QString::fromUtf8("Иванов")},
        {JournalColumn::Mark, Qt::DescendingOrder, QString::fromUtf8("Иванов"), "Sidorov"},
        {JournalColumn::Test, Qt::DescendingOrder, "Sidorov", {}},
    };
    for (const auto& c : cases) {
        proxy.sort(int(c.column), c.order);
        // shownAttempts lists the attempts in the proxy's current order, so its front and back are
        // the first and last rows.
        const std::vector<const Attempt*> shown = proxy.shownAttempts();
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown.front()->lastName, c.first) << int(c.column);
        if (!c.last.isEmpty()) EXPECT_EQ(shown.back()->lastName, c.last) << int(c.column);
    }
}

// No tests folder is set here, so the rows come from the record alone. The zero-delay single shot
// runs once the modal detail's own event loop is spinning, which lets it find the dialog as the
// active modal widget. reject then closes the dialog so showDetailOf can return. Columns 3 and 4
// hold the chosen answer and the verdict.
TEST_F(JournalWindow, DetailShowsEachQuestionTheAnswerChosenAndUnanswered) {
    const int belov = rowOf("Belov");
    QStringList verdicts, answers;
    QTimer::singleShot(0, [&] {
        auto* detail = qobject_cast<AttemptDetailView*>(QApplication::activeModalWidget());
        ASSERT_NE(detail, nullptr);
        for (int r = 0; r < detail->questions()->rowCount(); ++r) {
            answers << detail->questions()->item(r, 3)->text();
            verdicts << detail->questions()->item(r, 4)->text();
        }
        detail->reject();
    });
    journal.showDetailOf(belov);
    EXPECT_EQ(answers, (QStringList{"1", "2", "-", "1"})) << "answers, not the boxes they stood in";
    EXPECT_EQ(verdicts, (QStringList{"Right", "Wrong", "Unanswered", "Right"}));
}

// All three attempts are of "Math", so only one tab is expected.
TEST_F(JournalWindow, ItemAnalysisShowsOneTabPerTest) {
    int tabs = -1;
    QTimer::singleShot(0, [&] {
        auto* view = qobject_cast<ItemAnalysisView*>(QApplication::activeModalWidget());
        ASSERT_NE(view, nullptr);
        tabs = view->tabs()->count();
        view->reject();
    });
    journal.showItemAnalysis();
    EXPECT_EQ(tabs, 1);
}

// With the test found, column 5 of row 1 shows only the first line of question 2, while
// questionText shows both lines. For each box the marker's text is split at the line break and its
// second line kept. On unanswered question 3 only box 2 carries a marker, because answer 1, the
// right one, stands in box 2.
TEST_F(JournalWindow, DetailWithTheTestFoundShowsTheQuestionAndItsAnswersInTheirBoxes) {
    useTestsFolder();
    EXPECT_TRUE(journal.testsStatus()->text().contains("1")) << journal.testsStatus()->text().toStdString();
    struct Shown {
        QString verdict, question;
        QStringList markers, answers;
    };
    std::vector<Shown> shown;
    QString firstLine;
    onModal<AttemptDetailView>([&](AttemptDetailView* detail) {
        firstLine = detail->questions()->item(1, 5)->text();
        for (int row : {1, 2}) {  // Belov: question 2 wrong, question 3 unanswered
            detail->questions()->setCurrentCell(row, 0);
            Shown s{detail->verdict()->text(), detail->questionText()->toPlainText(), {}, {}};
            for (int box = 1; box <= 5; ++box) {
                s.markers << detail->markerOfBox(box)->text().section('\n', 1);
                s.answers << detail->answerInBox(box)->toPlainText();
            }
            shown.push_back(s);
        }
    });
    journal.showDetailOf(rowOf("Belov"));
    EXPECT_EQ(firstLine, "Question 2");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].verdict.contains("Wrong")) << shown[0].verdict.toStdString();
    EXPECT_EQ(shown[0].question, "Question 2\nin bold");
    // Boxes show answers 2, 1, 3, 4, 5; Belov chose answer 2, in box 1.
    EXPECT_EQ(shown[0].answers, (QStringList{"answer 2 of 2", "answer 1 of 2", "answer 3 of 2", "answer 4 of 2", "answer 5 of 2"}));
    EXPECT_EQ(shown[0].markers, (QStringList{"chosen, wrong", "the right answer", "", "", ""}));
    EXPECT_TRUE(shown[1].verdict.contains("Unanswered"));
    EXPECT_EQ(shown[1].markers, (QStringList{"", "the right answer", "", "", ""}));
}

// The test file is overwritten with junk bytes so it cannot be parsed. Case 1 keeps the tests
// folder, and the note says the file could not be read. Case 2 points the tests folder at the
// results folder, which holds no test titled "Math". In both cases the detail falls back to five
// columns, has no verdict widget, and takes its verdicts from the record alone.
TEST_F(JournalWindow, DetailWithoutAReadableTestFallsBackToRowsWithANote) {
    useTestsFolder();
    QFile damaged(tests.filePath("algebra/math.qzt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, '\x7f'));
    damaged.close();
    const struct {
        QString testsFolder;
        const char* note;
    } cases[] = {{tests.path(), "could not be read"}, {dir.path(), "No test titled \"Math\""}};
    for (const auto& c : cases) {
        if (c.testsFolder != tests.path()) {
            journal.setTestsFolder(c.testsFolder);
            QTRY_VERIFY(!journal.testsIndexer().indexing());
        }
        QString notes;
        int columns = 0;
        QStringList verdicts;
        onModal<AttemptDetailView>([&](AttemptDetailView* detail) {
            for (QLabel* label : detail->findChildren<QLabel*>()) notes += label->text() + "|";
            columns = detail->questions()->columnCount();
            for (int r = 0; r < detail->questions()->rowCount(); ++r) verdicts << detail->questions()->item(r, 4)->text();
            EXPECT_EQ(detail->verdict(), nullptr);
        });
        journal.showDetailOf(rowOf("Belov"));
        EXPECT_TRUE(notes.contains(c.note)) << notes.toStdString();
        EXPECT_EQ(columns, 5);
        EXPECT_EQ(verdicts, (QStringList{"Right", "Wrong", "Unanswered", "Right"}));
    }
}

// With the test found, column 1, headed "Question", shows the first line of each question's text.
TEST_F(JournalWindow, ItemAnalysisShowsTheQuestionTextsOfTheTestFound) {
    useTestsFolder();
    QStringList texts;
    onModal<ItemAnalysisView>([&](ItemAnalysisView* view) {
        auto* table = view->tabs()->widget(0)->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Question");
        for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, 1)->text();
    });
    journal.showItemAnalysis();
    EXPECT_EQ(texts, (QStringList{"Question 1", "Question 2", "Question 3", "Question 4"}));
}

// Over three rounds the two folders are swapped while a row is selected and the view is scrolled
// to the bottom, and the row count must follow each folder. processEvents lets deferred updates
// run before the count is checked.
TEST_F(JournalWindow, ReopeningFoldersWhileTheTableIsShownAndSizedByContent) {
    QTemporaryDir other;
    QFile file(other.filePath("08.12.2026.qzr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recordBytes("Lonely-with-a-long-name", "G9", {1}));
    file.close();
    for (int round = 0; round < 3; ++round) {
        journal.table()->selectRow(2);
        journal.table()->scrollToBottom();
        journal.openFolder(other.path());
        QApplication::processEvents();
        ASSERT_EQ(journal.proxy()->rowCount(), 1);
        EXPECT_EQ(lastNameAt(0), "Lonely-with-a-long-name");
        journal.table()->selectRow(0);
        journal.openFolder(dir.path());
        QApplication::processEvents();
        ASSERT_EQ(journal.proxy()->rowCount(), 3);
    }
    // A file cut shorter is named in a warning, and the attempts read from it stay in the table.
    EXPECT_TRUE(journal.tamperingWarning()->isHidden());
    QFile shared(dir.filePath("07.12.2026.qzr"));
    ASSERT_TRUE(shared.open(QIODevice::ReadWrite));
    // Resizing the file to one record's size cuts it below what the journal has already read.
    ASSERT_TRUE(shared.resize(qint64(RecordSize)));
    shared.close();
    journal.table()->selectRow(2);
    journal.refresh();
    QApplication::processEvents();
    ASSERT_EQ(journal.proxy()->rowCount(), 3);
    EXPECT_FALSE(journal.tamperingWarning()->isHidden());
    EXPECT_TRUE(journal.tamperingWarning()->text().contains(dir.filePath("07.12.2026.qzr")));
}

// Records beside the helper are unsigned; the filter to signed records leaves none of them.
TEST_F(JournalWindow, SignatureColumnAndTheFilterToSignedRecords) {
    EXPECT_EQ(journal.proxy()->headerData(int(JournalColumn::Seal), Qt::Horizontal).toString(), "Signature");
    const QString seal = journal.proxy()->index(0, int(JournalColumn::Seal)).data().toString();
    EXPECT_TRUE(seal == "unsigned" || seal == "not checked") << seal.toStdString();
    journal.confirmedOnly()->setChecked(true);
    EXPECT_EQ(journal.proxy()->rowCount(), 0);
    journal.confirmedOnly()->setChecked(false);
    EXPECT_EQ(journal.proxy()->rowCount(), 3);
}

// Each fault is refused separately. Setting row 0, column 1 to 60 would make the thresholds rise,
// so OK is refused with "fall from 5 to 3". A value of -1 is outside 0 to 100, and "many" is not a
// number. Every refusal opens a message box, so refuseOnce is armed before OK is pressed. The
// dialog must stay open, and the old text is put back so the next fault is the only one.
TEST_F(JournalWindow, MarkScalesAreCheckedThenShownInTheTableAndTheExportsAndRemembered) {
    QStringList refusals;
    const auto refuseOnce = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            refusals << box->text();
            box->accept();
        });
    };
    onModal<MarkScaleDialog>([&](MarkScaleDialog* dialog) {
        QTableWidget* scales = dialog->scales();
        const auto pressOk = [&] { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); };
        const struct {
            int row, column;
            const char* text;
        } faults[] = {{0, 1, "60"}, {0, 3, "-1"}, {0, 2, "many"}};
        for (const auto& f : faults) {
            const QString before = scales->item(f.row, f.column)->text();
            scales->item(f.row, f.column)->setText(f.text);
            refuseOnce();
            pressOk();
            EXPECT_TRUE(dialog->isVisible()) << f.text;
            scales->item(f.row, f.column)->setText(before);
        }
        dialog->titleChoice()->setCurrentText("Math");
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Add a scale for this test") QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(scales->rowCount(), 2);
        scales->item(1, 1)->setText("30");
        // "20,5" with a decimal comma is read as 20.5, as the check on math.from below shows.
        scales->item(1, 2)->setText("20,5");
        scales->item(1, 3)->setText("10");
        EXPECT_TRUE(dialog->problem().isEmpty()) << dialog->problem().toStdString();
        dialog->accept();
    });
    journal.editMarkScales();
    ASSERT_EQ(refusals.size(), 3);
    EXPECT_TRUE(refusals[0].contains("fall from 5 to 3")) << refusals[0].toStdString();
    EXPECT_TRUE(refusals[1].contains("between 0 and 100")) << refusals[1].toStdString();
    EXPECT_TRUE(refusals[2].contains("\"many\" is not a number")) << refusals[2].toStdString();

    const MarkScale math = journal.marks().scaleFor("Math");
    EXPECT_EQ(math.from, (std::array<double, 3>{30, 20.5, 10}));
    // Zaitsev's 25% falls between 20.5 and 30 on the new Math scale, which gives mark 4. The same
    // scale must come back from the stored settings.
    EXPECT_EQ(journal.proxy()->index(rowOf("Zaitsev"), int(JournalColumn::Mark)).data().toInt(), 4) << "25% on 30/20.5/10";
    EXPECT_EQ(storedMarkSettings().scaleFor("Math"), math);
    const QString csv = dir.filePath("marks.csv");
    ASSERT_TRUE(journal.exportCsv(csv).isEmpty());
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // The CSV row carries time 00:03:00, 1 right, 4 asked, 1 point, 25.0% and mark 4.
    EXPECT_TRUE(exported.readAll().contains("Zaitsev,Ann,G1,Math,00:03:00,1,4,1,25.0,4"));
}

#ifdef Q_OS_UNIX
// Appending with cat from a separate process means the window only learns of the change through
// its folder watch, which must show the new row within 2 s. Novikov's new group G3 must then also
// appear in the group filter.
TEST_F(JournalWindow, AnAttemptAppendedByAnotherProcessAppearsWithinTwoSeconds) {
    const QString record = dir.filePath("one.bin");
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recordBytes("Novikov", "G3", {1, 1, 2, 2}));
    file.close();
    QProcess::execute("sh", {"-c", QStringLiteral("cat '%1' >> '%2'").arg(record, dir.filePath("07.12.2026.qzr"))});
    QTRY_COMPARE_WITH_TIMEOUT(journal.proxy()->rowCount(), 4, 2000);
    EXPECT_NE(journal.groupFilter()->findText("G3"), -1);

    // The copy goes under another day's name in a subfolder ws2 but has the same bytes, so its
    // records are not added a second time.
    QProcess::execute("sh", {"-c", QStringLiteral("mkdir -p '%1/ws2' && cat '%2' > '%1/ws2/08.12.2026.qzr'")
                                       .arg(dir.path(), dir.filePath("07.12.2026.qzr"))});
    journal.refresh();  // what the poll would do, without waiting for it
    EXPECT_EQ(journal.proxy()->rowCount(), 4) << "a copy of the shared file adds nothing";

    QProcess::execute("sh", {"-c", QStringLiteral("cat '%1' > '%2'").arg(record, dir.filePath("09.12.2026.qzr"))});
    QTRY_COMPARE_WITH_TIMEOUT(journal.proxy()->rowCount(), 5, 3000);  // a new day's file, found by the poll
}
#endif


// A running sitting, one stopped for a minute, and a finished one whose record is in the table:
// the live view shows the first two; the third's ending, a question its test file could not
// give, is marked beside its attempt. Five more minutes for one student reach its grant file.
TEST_F(JournalWindow, TestsInProgressShowBesideTheTableAndGetMoreTime) {
    // Each sitting started 5 minutes ago, was saved 2 s ago, has a 20-minute limit and 4
    // questions. answeredCount counts the questions whose chosen box in the copied record is above
    // 0, so Petrov's {1, 0, 0, 0} shows as "1 / 4".
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto sittingOf = [&](std::uint64_t id, const QByteArray& record) {
        Sitting s;
        s.id = id;
        s.startedMs = now - 5 * 60'000;
        s.savedMs = now - 2'000;
        s.timeLimitMs = 20 * 60'000;
        s.questionCount = 4;
        std::copy(record.begin(), record.end(), s.record.begin());
        for (int p = 1; p <= 4; ++p) s.answeredCount += decodeRecord(s.record.data()).slot(p).ChosenBox > 0 ? 1 : 0;
        s.testTitle = "Math";
        s.workstation = QStringLiteral("class-0%1").arg(id);
        return s;
    };
    const QString folder = dir.filePath("sittings/");
    QDir().mkpath(folder);
    const Sitting running = sittingOf(1, recordBytes("Petrov", "G1", {1, 0, 0, 0}));
    Sitting stopped = sittingOf(2, recordBytes("Sidorov", "G2", {1, 2, 0, 0}));
    // Pushing the last save back to 60 s makes this sitting show as interrupted, while one saved 2
    // s ago shows as running.
    stopped.savedMs = now - 60'000;
    Sitting finished = sittingOf(3, recordBytes("Zaitsev", "G1", {2, 2, 2, 1}));
    finished.state = SittingState::Finished;
    finished.ending = SittingEnding::UnreadableQuestion;
    finished.unreadableQuestion = 3;
    // The finished sitting's completed record is Zaitsev's, which is already in the table, so the
    // live view leaves it out. Its test-column cell instead gets the unreadable-question tooltip
    // and an icon.
    finished.completedRecord = finished.record;
    for (const Sitting* s : std::initializer_list<const Sitting*>{&running, &stopped, &finished})
        ASSERT_TRUE(writeFileAtomically(folder + s->fileName(), encodeSitting(*s)));

    LiveSittingsView& live = *journal.liveView();
    ASSERT_TRUE(live.pollAndWait(5000));
    QTableWidget& rows = *live.table();
    ASSERT_EQ(rows.rowCount(), 2) << "the finished attempt is in the table already";
    EXPECT_EQ(rows.item(0, 0)->text(), QStringLiteral("Petrov Ann"));
    EXPECT_EQ(rows.item(0, 4)->text(), QStringLiteral("1 / 4"));
    EXPECT_EQ(rows.item(0, 7)->text(), QStringLiteral("running"));
    EXPECT_EQ(rows.item(1, 0)->text(), QStringLiteral("Sidorov Ann"));
    EXPECT_EQ(rows.item(1, 7)->text(), QStringLiteral("interrupted"));
    EXPECT_EQ(rows.item(1, 3)->text(), QStringLiteral("class-02"));

    const QModelIndex zaitsev = journal.proxy()->index(rowOf("Zaitsev"), int(JournalColumn::Test));
    EXPECT_EQ(zaitsev.data(Qt::ToolTipRole).toString(), QStringLiteral("question 3 of the test file could not be read"));
    EXPECT_FALSE(zaitsev.data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(journal.proxy()->index(rowOf("Orlov"), int(JournalColumn::Test)).data(Qt::ToolTipRole).isNull());

    // Row 0 is Petrov, sitting 1. The grant reaches only that sitting's grant file, and sitting 2
    // reads 0. After a poll the time column shows "(+5 min)", and a second grant adds up to 10.
    rows.selectRow(0);
    ASSERT_TRUE(live.grantMinutes(5));
    EXPECT_EQ(readGrantMinutes(folder, 1), 5);
    EXPECT_EQ(readGrantMinutes(folder, 2), 0);
    ASSERT_TRUE(live.pollAndWait(5000));
    EXPECT_TRUE(rows.item(0, 5)->text().endsWith(QStringLiteral("(+5 min)"))) << rows.item(0, 5)->text().toStdString();
    ASSERT_TRUE(live.grantMinutes(5));
    EXPECT_EQ(readGrantMinutes(folder, 1), 10) << "grants add up";
}

// Only the right-answer column and the wrong-answer columns of row 1, which is question 2, are
// collected. Each cell gives a total followed by the upper, middle and lower thirds' counts in
// brackets.
TEST_F(JournalWindow, ItemAnalysisShowsHowEachThirdOfTheClassChoseEachAnswer) {
    QStringList row2;
    onModal<ItemAnalysisView>([&](ItemAnalysisView* view) {
        auto* table = view->tabs()->widget(0)->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString header = table->horizontalHeaderItem(c)->text();
            if (header == "Right (1)" || header.startsWith("Wrong ")) row2 << table->item(1, c)->text();
        }
    });
    journal.showItemAnalysis();
    // Orlov (4 right) is the upper third, Belov (2) the middle, Zaitsev (1) the lower; on question
    // 2 Orlov chose the right answer, the other two answer 2.
    EXPECT_EQ(row2, (QStringList{"1 (1/0/0)", "2 (0/1/1)", "0 (0/0/0)", "0 (0/0/0)", "0 (0/0/0)"}));
}

// The G2 filter leaves only Belov. His line gives 1 for a right answer, 0 for a wrong one, "-" for
// unanswered, then a total of 2. Each question header's tooltip is its number followed by the
// first line of its text.
TEST_F(JournalWindow, QuestionMatrixShowsTheFilteredAttemptsQuestionByQuestion) {
    useTestsFolder();
    journal.groupFilter()->setCurrentIndex(journal.groupFilter()->findText("G2"));
    QStringList line, tips;
    int lines = -1;
    onModal<QuestionMatrixView>([&](QuestionMatrixView* view) {
        auto* table = qobject_cast<QTableWidget*>(view->findChild<QTabWidget*>()->widget(0));
        ASSERT_NE(table, nullptr);
        lines = table->rowCount();
        for (int c = 0; c < table->columnCount(); ++c) {
            line << table->item(0, c)->text();
            tips << table->horizontalHeaderItem(c)->toolTip();
        }
    });
    journal.showQuestionMatrix();
    EXPECT_EQ(lines, 1) << "G2 alone";
    EXPECT_EQ(line, (QStringList{"Belov Ann, G2", "1", "0", "-", "1", "2"}));
    EXPECT_EQ(tips[2], "2. Question 2");
}

// A teacher's Russian desktop: the translation installed and the C library printing "0,5".
TEST_F(JournalWindow, XlsxOnARussianDesktopHasRussianHeadersAndSheetsNumbersAsNumbersAndDatesAsDates) {
    // The test needs node and the xlsx module installed under tests/xlsxreader; dump.js prints the
    // workbook as JSON, and each cell has a type "t" and a value "v".
    if (QStandardPaths::findExecutable("node").isEmpty()) GTEST_SKIP() << "node is not installed";
    const QString reader = QStringLiteral(QUIZZARD_SOURCE_DIR) + "/tests/xlsxreader";
    ASSERT_TRUE(QDir(reader + "/node_modules/xlsx").exists()) << "run npm install in " << reader.toStdString();
    useTestsFolder();
    QTranslator russian;
    ASSERT_TRUE(russian.load(":/translations/quizzard-teacher_ru"));
    QCoreApplication::installTranslator(&russian);
    // The previous numeric locale is saved so the scope guard can put it back and remove the
    // translator even when an ASSERT leaves early. Setting a Russian numeric locale is what makes
    // the C library print a decimal comma.
    const std::string numbersBefore = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr) << "ru_RU.UTF-8 is not generated: scripts/install-deps.sh does it";
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_NUMERIC, numbersBefore.c_str());
        QCoreApplication::removeTranslator(&russian);
    });
    const QString out = dir.filePath("journal.xlsx");
    ASSERT_EQ(journal.exportXlsx(out), QString());

    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With TZ set to UTC the reader prints date cells unshifted, so they can be compared as fixed
    // strings.
    environment.insert("TZ", "UTC");
    node.setProcessEnvironment(environment);
    node.start("node", {reader + "/dump.js", out});
    ASSERT_TRUE(node.waitForFinished(60000));
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const QJsonArray sheets = QJsonDocument::fromJson(node.readAllStandardOutput())["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0]["name"].toString(), QString::fromUtf8("Журнал"));
    EXPECT_EQ(sheets[1]["name"].toString(), "Math");
    const auto texts = [](const QJsonArray& row) {
        QStringList cells;
        for (const QJsonValue& cell : row) cells << cell["v"].toVariant().toString();
        return cells;
    };
    const QJsonArray journalRows = sheets[0]["rows"].toArray(), matrixRows = sheets[1]["rows"].toArray();
    // Both sheets have a header row plus one row for each of the three attempts; the matrix sheet
    // is named after the test.
    ASSERT_EQ(journalRows.size(), 4);
    ASSERT_EQ(matrixRows.size(), 4);
    EXPECT_EQ(texts(journalRows[0].toArray()),
              QString::fromUtf8("Дата,Фамилия,Имя,Группа,Тест,Время,Верно,Задано,Баллы,Процент,Оценка").split(','));
    EXPECT_EQ(texts(matrixRows[0].toArray()),
              QString::fromUtf8("Фамилия,Имя,Группа,Дата,1. Question 1,2. Question 2,3. Question 3,4. Question 4,Итого")
                  .split(','));

    QJsonArray belov, belovLine;
    for (const QJsonValue& row : journalRows)
        if (row[1]["v"] == "Belov") belov = row.toArray();
    for (const QJsonValue& row : matrixRows)
        if (row[0]["v"] == "Belov") belovLine = row.toArray();
    ASSERT_FALSE(belov.isEmpty());
    ASSERT_FALSE(belovLine.isEmpty());
    // In Belov's journal row the day is a date cell. The time spent is a date on 1899-12-30, the
    // spreadsheet's day zero, with 00:03:00 as its time. Right 2, asked 4 and percent 50 are
    // number cells, not text. In his matrix line, question 1 is 1, question 2 is 0 and the total
    // in column 8 is 2.
    const struct {
        QJsonArray row;
        int column;
        const char* type;
        QJsonValue value;
    } cells[] = {
        {belov, 0, "d", "2026-12-07T00:00:00"}, {belov, 5, "d", "1899-12-30T00:03:00"}, {belov, 6, "n", 2},
        {belov, 7, "n", 4},  {belov, 9, "n", 50},  {belovLine, 3, "d", "2026-12-07T00:00:00"},
        {belovLine, 4, "n", 1}, {belovLine, 5, "n", 0}, {belovLine, 8, "n", 2},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(c.row[c.column]["t"].toString().toStdString(), c.type) << "column " << c.column;
        if (c.value.isDouble()) EXPECT_DOUBLE_EQ(c.row[c.column]["v"].toDouble(), c.value.toDouble()) << "column " << c.column;
        else EXPECT_EQ(c.row[c.column]["v"].toString(), c.value.toString()) << "column " << c.column;
    }
    EXPECT_TRUE(belovLine[6].isNull()) << "unanswered stays empty";
}

TEST_F(JournalWindow, PaperVariantsOfTheFilteredTestAreWrittenWithTheirKey) {
    // The answerer lives through the whole test, so it also catches the notice shown after the
    // variants are written.
    MessageBoxAnswerer notices;
    journal.printVariants();
    EXPECT_EQ(notices.told, "Choose a test in the filter first.");

    useTestsFolder();
    journal.testFilter()->setCurrentIndex(journal.testFilter()->findText("Math"));
    const QString pdf = dir.filePath("paper/variants");
    QString refused;
    // Questions per variant default to the 4 the attempts asked, and the maximum is the 4
    // questions the test has. The first accept is refused because the "paper" folder does not
    // exist, and the refusal shows the typed path with ".pdf" added. The folder is then made and
    // the second accept goes through.
    onModal<PaperVariantsDialog>([&](PaperVariantsDialog* dialog) {
        EXPECT_EQ(dialog->questionsEach()->value(), 4) << "as many as the attempts asked";
        EXPECT_EQ(dialog->questionsEach()->maximum(), 4) << "no more than the test has";
        dialog->variants()->setValue(3);
        dialog->questionsEach()->setValue(2);
        dialog->path()->setText(pdf);
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible()) << "the folder does not exist";
        refused = dialog->problem()->text();
        QDir().mkpath(dir.filePath("paper"));
        dialog->accept();
    });
    journal.printVariants();
    EXPECT_TRUE(refused.startsWith("cannot write " + pdf + ".pdf: ")) << refused.toStdString();
    EXPECT_TRUE(notices.told.contains("variants-key.pdf")) << notices.told.toStdString();
    // The questions file and its key must both start with the PDF signature.
    for (const char* name : {"paper/variants.pdf", "paper/variants-key.pdf"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.read(5), "%PDF-");
    }
}

// Saved from the detail, in English and with the Russian translation, whose longer markers are
// not cut.
// The exports are written on a worker from what the window shows: the class report with its
// student pages (their questions found in the tests folder from the worker), whole; a file that
// cannot be written says why, and the journal goes on watching its folder afterwards.
TEST_F(JournalWindow, ExportsAreWrittenOnAWorkerWholeAndAFailureSaysWhy) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    useTestsFolder();
    // Student pages make the class report include each attempt's questions and answers, which are
    // found in the tests folder from the worker thread.
    journal.setStudentPages(true);
    const QString pdf = dir.filePath("class.pdf");
    ASSERT_EQ(journal.exportPdf(pdf), QString());
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Orlov", "Belov", "Zaitsev", "Question 2", "answer 2 of 2"})
        EXPECT_TRUE(report.contains(expected)) << expected << "\n" << report.toStdString();
    const QString matrix = dir.filePath("matrix.csv");
    ASSERT_EQ(journal.exportMatrixCsv(matrix), QString());
    QFile written(matrix);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Zaitsev"));

    using Export = QString (JournalWidget::*)(const QString&);
    // Each export into a folder that does not exist must return an error text and leave no file
    // behind.
    for (const auto& [name, write] : std::vector<std::pair<const char*, Export>>{
             {"a.csv", &JournalWidget::exportCsv}, {"a.xlsx", &JournalWidget::exportXlsx},
             {"a.pdf", &JournalWidget::exportPdf}, {"a.matrix.csv", &JournalWidget::exportMatrixCsv}}) {
        const QString unwritable = dir.filePath(QStringLiteral("missing/") + name);
        EXPECT_FALSE((journal.*write)(unwritable).isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(unwritable)) << name;
    }

    // Appending to the day file afterwards must still show the new row within 3 s, so the folder
    // watch keeps running after the exports.
    QFile today(dir.filePath("07.12.2026.qzr"));
    ASSERT_TRUE(today.open(QIODevice::Append));
    today.write(recordBytes("Novikov", "G3", {1, 1, 2, 2}));
    today.close();
    QTRY_COMPARE_WITH_TIMEOUT(journal.proxy()->rowCount(), 4, 3000);
}

TEST_F(JournalWindow, TheAttemptOfADetailIsSavedAsPdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    useTestsFolder();
    // The detail is opened, and a single shot is armed for the file dialog that its save button
    // opens modally. The shot picks the path and accepts the dialog, the detail is left, and
    // pdftotext returns the saved PDF's text laid out.
    const auto savedText = [&](const QString& pdf) {
        onModal<AttemptDetailView>([&](AttemptDetailView* detail) {
            auto* save = detail->findChild<QPushButton*>("attemptPdf");
            ASSERT_NE(save, nullptr);
            QTimer::singleShot(0, [&] {
                auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(files, nullptr);
                files->selectFile(pdf);
                static_cast<QDialog*>(files)->accept();  // its own override, protected there
            });
            save->click();
        });
        journal.showDetailOf(rowOf("Belov"));
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(text.waitForFinished(60000));
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    const QString english = savedText(dir.filePath("belov.pdf"));
    for (const char* expected : {"Belov Ann", "Group G2, test \"Math\"", "2 of 4 correct", "Question 2", "answer 2 of 2",
                                 "1) chosen, wrong", "2) right answer"})
        EXPECT_TRUE(english.contains(expected)) << expected << "\n" << english.toStdString();

    QTranslator russian;
    ASSERT_TRUE(russian.load(":/translations/quizzard-teacher_ru"));
    QCoreApplication::installTranslator(&russian);
    // The scope guard removes the translator however the test ends, so later tests see English
    // again.
    const auto uninstall = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
    const QString translated = savedText(dir.filePath("belov-ru.pdf"));
    // The Russian markers are checked whole, because they are longer than the English ones.
    for (const char* expected : {"Группа G2, тест «Math»", "верно 2 из 4", "1) выбран, неверно", "2) верный ответ"})
        EXPECT_TRUE(translated.contains(QString::fromUtf8(expected))) << expected << "\n" << translated.toStdString();
}

}  // namespace
