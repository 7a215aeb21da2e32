/*
 * Builds a throwaway test file in a temporary folder from TestOptions, optionally corrupts one
 * stored answer, then opens the file and resets the run. SetUp fixes the seed sequence, the
 * student record and the results paths. runDriving queues the driver on a zero timer so it runs
 * inside StartTest's modal wait. Afterwards it closes a window the driver left open and arms a
 * watchdog against a modal run that never ends. Tests call openTest before runDriving, and
 * TearDown closes the test table and removes the seed source.
 */
#include "TestWindowFixture.h"

#include "Cp1251.h"
#include "DocumentPacking.h"
#include "Random.h"
#include "RichTextView.h"
#include "RtfWriter.h"
#include "SharedState.h"
#include "TestFile.h"
#include "TestFileBuilder.h"
#include "TestRun.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Reset in SetUp, so every test sees the same seeds: 7919, 15838, 23757, and so on.
std::uint32_t seedSequence = 0;
// Unsigned, so a long sequence wraps around instead of overflowing.
std::uint32_t nextSeed() { return seedSequence += 7919; }

// The writer stores each document as one zlib stream: find it in the file and break its checksum.
void breakStoredDocument(const QString& path, const QByteArray& document) {
    // The document is packed the same way the writer packs it, so its exact bytes can be searched
    // for in the file.
    const std::vector<std::uint8_t> packed = packDocument(document.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // indexOf returns the first match, or −1 when the packed bytes are not stored contiguously.
    const qsizetype at = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(packed.data()), qsizetype(packed.size())));
    ASSERT_GE(at, 0) << "the document is not stored in one piece";
    // Flips the low bit of the stream's last byte, which belongs to its Adler-32 trailer. Only the
    // checksum then mismatches.
    bytes[at + qsizetype(packed.size()) - 1] = char(bytes[at + qsizetype(packed.size()) - 1] ^ 1);
    // The same number of bytes is written back from the start, so the file's length does not
    // change.
    file.seek(0);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

void TestWindowFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    seedSequence = 0;
    setSeedSource(nextSeed);
    SharedState& s = Shared();
    s.Record.LastName = toCp1251(QStringLiteral("Иванов"));
    s.Record.FirstName = toCp1251(QStringLiteral("Пётр"));
    s.Record.Group = toCp1251(QStringLiteral("ФИ-21"));
    // ContinueFlag starts at 1. The run tests check it stays 1 after a normal end and becomes 0
    // when the first question fails to load.
    s.ContinueFlag = 1;
    // Sittings are kept beside the results files: in this test's folder, not the current one.
    s.LocalResultsFile = dir.path() + QStringLiteral("/Reports/today.qzr");
    s.ResultsFilePath = dir.path() + QStringLiteral("/shared/");
}

void TestWindowFixture::TearDown() {
    CloseTestTable();
    setSeedSource(nullptr);
}

QString TestWindowFixture::questionText(int row) { return QStringLiteral("Вопрос %1").arg(row); }

QString TestWindowFixture::answerText(int row, int answer) { return QStringLiteral("Ответ %1.%2").arg(row).arg(answer); }

QString TestWindowFixture::plainText(const RichTextView* view) { return view->toPlainText().trimmed(); }

// Every row gets the question text questionText(row) and five answers answerText(row, 1..5), so
// tests can rebuild any expected text from the row and answer numbers.
void TestWindowFixture::openTest(const TestOptions& options) {
    TestSpec spec;
    spec.title = "География";
    spec.questionCountForAnswer = options.questionCount;
    spec.timeForAnswer = options.minutes;
    spec.allowReturn = options.allowReturn;
    spec.resultHere = options.resultHere;
    for (int row = 1; row <= options.rows; ++row) {
        QuestionSpec question;
        question.question = plainTextToRtf(questionText(row));
        for (int answer = 1; answer <= 5; ++answer)
            question.answers.push_back(plainTextToRtf(answerText(row, answer)));
        spec.questions.push_back(question);
    }
    const QString path = dir.filePath(QStringLiteral("geo.qzt"));
    writeTestFile(QFile::encodeName(path).toStdString(), spec);
    // damagedAnswer is one-based, for example {2, 3} corrupts row 2, answer 3, so both parts are
    // reduced by one to index the spec.
    if (const auto damaged = options.damagedAnswer)
        breakStoredDocument(path, spec.questions[std::size_t(damaged->first - 1)].answers[std::size_t(damaged->second - 1)]);
    ASSERT_TRUE(OpenTestFile(path));
    // ResetRun runs after the file is open, so every test starts from a fresh run.
    ResetRun();
}

void TestWindowFixture::runDriving(const std::function<void(TfrmTest&)>& drive) {
    leftOpen = false;
    modalRunStuck = false;
    bool driven = false;
    // A modal run that outlives its window would hang the suite: end it and say so.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Fires only after the driver has returned. If frmTest is null the run has already ended,
    // otherwise the modal dialog is rejected and the case is marked stuck.
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        if (!frmTest) return;
        modalRunStuck = true;
        frmTest->done(QDialog::Rejected);
    });
    // A zero timer runs once an event loop is spinning, which here means inside StartTest's modal
    // wait, so the driver sees the shown window.
    QTimer::singleShot(0, [this, drive, &driven, &watchdog] {
        ASSERT_NE(frmTest, nullptr);
        TfrmTest& window = *frmTest;
        EXPECT_TRUE(window.isVisible());
        driven = true;
        drive(window);
        if (window.isVisible()) {
            leftOpen = true;
            // FinishFlag is set before closing, so the leftover window closes without the finish
            // question being asked.
            FinishFlag = 1;
            window.close();
        }
        // The deadline counts from the driver's return, not from the start, so a slow driver is
        // never cut short.
        watchdog.start(ModalRunDeadlineMs);
    });
    StartTest();
    EXPECT_TRUE(driven) << "the test window never opened";
    EXPECT_FALSE(modalRunStuck) << "the test window's modal run went on after the test ended";
}

// The correct answer is answer 1 of its row, so its box is one plus its index in AnswerOrder. For
// example, {2, 4, 1, 3, 5} gives box 3.
int TestWindowFixture::correctBox(int position) {
    const auto& order = Shared().Record.slot(position).AnswerOrder;
    return static_cast<int>(std::find(order.begin(), order.end(), 1) - order.begin()) + 1;
}

// Always a different box: 3 gives 4 and 5 wraps to 1.
int TestWindowFixture::wrongBox(int position) { return correctBox(position) % 5 + 1; }

void TestWindowFixture::choose(TfrmTest& window, int box, Qt::MouseButton button) {
    QWidget* viewport = window.answerView(box)->viewport();
    // Clicks the centre of the answer view's viewport, where the view receives its mouse events.
    QTest::mouseClick(viewport, button, {}, viewport->rect().center());
}

void TestWindowFixture::click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
