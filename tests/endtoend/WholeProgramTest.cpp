// The real main loop, offscreen, from the selection window through registration, the test and
// the results, twice: "В начало" to a second student, then "Закончить". Both results files
// must then hold exactly the two records of what was on screen.
#include "Classroom.h"
#include "Cp1251.h"
#include "DateTimeText.h"
#include "DayCount.h"
#include "FileBytes.h"
#include "ProgramSteps.h"
#include "Random.h"
#include "ResultRecord.h"
#include "RichTextView.h"
#include "RtfWriter.h"
#include "Settings.h"
#include "SharedState.h"
#include "TestDoubles.h"
#include "TestFileBuilder.h"
#include "ufrmInput.h"
#include "ufrmResult.h"
#include "ufrmSelectTest.h"
#include "ufrmTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int QuestionsAsked = 3, Rows = 5;
// The fake clock is moved on by this much before the last answer, so each record expects TimeSpent
// "00:01:35" (95 s = 1 min 35 s).
constexpr std::int64_t SecondsPerTest = 95;

struct Student {
    QString lastName, firstName, group;  // as the fields show them
    // With the Russian layout on, these US keys give the shown text: "gtnh" types "Петр".
    QString lastNameKeys, firstNameKeys, groupKeys;  // typed on a US keyboard, Russian layout on
    std::vector<bool> answerCorrectly;    // per position
    // The first student's button must lead back to the selection window and the second's must end
    // the loop, because the trace expects exactly two passes.
    QPushButton* TfrmResult::*leaveBy;    // the results window's button that ends the pass
};

// Passed to setSeedSource in SetUp and cleared in TearDown, so question and answer order repeat
// from run to run.
std::uint32_t fixedSeed() { return 20261210; }

// Types each character as the unshifted US key that carries it, with the key's X11 keycode:
// the registration window reads keys by their position.
void typeOnUsKeyboard(QWidget* edit, const QString& keys) {
    static const QString usKeys = QStringLiteral("1234567890-qwertyuiopasdfghjklzxcvbnm");
    // The two tables run in parallel, 37 entries each: the index of a character in usKeys picks
    // its keycode here.
    static const quint32 keycodes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31,
                                       32, 33, 38, 39, 40, 41, 42, 43, 44, 45, 46, 52, 53, 54, 55, 56, 57, 58};
    for (QChar c : keys) {
        const qsizetype at = usKeys.indexOf(c);
        // A character with no unshifted US key, such as a capital, ends the typing of that field
        // with a failure.
        ASSERT_GE(at, 0) << "no unshifted US key types " << QString(c).toStdString();
        // The key is Qt::Key_unknown and the keycode goes in as the native scan code, so the
        // window has to read the key's position.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, keycodes[at], 0, 0, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, keycodes[at], 0, 0, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

// Row and answer order of the question on screen, read back from the texts the views show.
QuestionSlot slotOnScreen(const TfrmTest& window) {
    static const QRegularExpression question(QStringLiteral("^Вопрос (\\d+)$"));
    static const QRegularExpression answer(QStringLiteral("^Ответ \\d+\\.(\\d)$"));
    QuestionSlot slot;
    // A text that does not match captures nothing, and toInt turns that into 0.
    slot.QuestionRow = question.match(window.rQuestion->toPlainText().trimmed()).captured(1).toInt();
    for (int box = 1; box <= 5; ++box)
        slot.AnswerOrder[box - 1] =
            answer.match(window.answerView(box)->toPlainText().trimmed()).captured(1).toInt();
    return slot;
}

// Picks the first box showing answer 1 when correct is true, and otherwise the first that doesn't.
// With AnswerOrder {3,1,5,2,4}, correct gives box 2 and wrong gives box 1; 0 when no box fits.
int boxShowing(const QuestionSlot& slot, bool correct) {
    for (int box = 1; box <= 5; ++box)
        if ((slot.AnswerOrder[box - 1] == 1) == correct) return box;
    return 0;
}

class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(makeClassroomFolders(root));
        TestSpec test = geographyTest(Rows, QuestionsAsked);
        test.allowReturn = false;
        // The nested folder makes the program's search under TestPath go below its top level.
        writeTest(root + "tests/nested/География.qzt", test);
        setSeedSource(fixedSeed);
    }
    void TearDown() override { setSeedSource(nullptr); }

    // Works whichever modal window is open, once each, until the loop has ended.
    void driveWindows() {
        // Modal windows run their own event loops and block the code that opened them, so a 5 ms
        // timer looks for the active one instead.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // handled is a QPointer and turns null when its window is destroyed, so a later window
            // at the same address is still worked.
            if (!modal || modal == handled || !modal->isVisible()) return;
            // Not marked handled, so the window is worked on a later tick once its list is filled.
            if (auto* w = qobject_cast<TfrmSelectTest*>(modal); w && w->searching()) return;  // its list comes next
            handled = modal;
            if (auto* w = qobject_cast<TfrmSelectTest*>(modal)) return chooseFirstEntry(*w);
            if (auto* w = qobject_cast<TfrmInput*>(modal)) return registerStudent(*w);
            if (auto* w = qobject_cast<TfrmTest*>(modal)) return answerQuestions(*w);
            if (auto* w = qobject_cast<TfrmResult*>(modal)) return leaveResults(*w);
            ADD_FAILURE() << "unexpected window " << modal->windowTitle().toStdString();
            // Closing an unknown window keeps the main loop from waiting on it.
            modal->close();
        });
        // The timer dies with the fixture's stopDriving, so its lambda never runs on a destroyed
        // fixture.
        QObject::connect(&stopDriving, &QObject::destroyed, poll, &QObject::deleteLater);
        poll->start(5);
    }

    void chooseFirstEntry(TfrmSelectTest& w) {
        trace << "select";
        // The one test is listed by its file name alone, even though it lives in tests/nested/.
        ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
        EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), QStringLiteral("География.qzt"));
        w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    }

    void registerStudent(TfrmInput& w) {
        // passes goes up only in leaveResults, so every window of the second pass reads the second
        // student.
        const Student& s = students.at(passes);
        trace << "register";
        typeOnUsKeyboard(w.edLastName, s.lastNameKeys);
        typeOnUsKeyboard(w.edFirstName, s.firstNameKeys);
        typeOnUsKeyboard(w.edGroup, s.groupKeys);
        QTest::keyClick(&w, Qt::Key_Return);
    }

    void answerQuestions(TfrmTest& w) {
        const Student& s = students.at(passes);
        trace << "test";
        for (int p = 1; p <= QuestionsAsked; ++p) {
            // The slot is read before the click, while the question it belongs to is still on
            // screen.
            const QuestionSlot shown = slotOnScreen(w);
            QuestionSlot expected = shown;
            expected.ChosenBox = boxShowing(shown, s.answerCorrectly.at(p - 1));
            expectedSlots[passes].push_back(expected);
            QWidget* viewport = w.answerView(expected.ChosenBox)->viewport();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
            if (p == QuestionsAsked) {
                // Calls the window's timer handler by hand so it sees the advanced clock before
                // the last Next.
                clock.advanceMs(SecondsPerTest * 1000);
                w.Timer1Timer();
            }
            QTest::mouseClick(w.bNext, Qt::LeftButton);
        }
    }

    void leaveResults(TfrmResult& w) {
        trace << "results";
        QTest::mouseClick(w.*students.at(passes).leaveBy, Qt::LeftButton);
        // Moved on after the click, so a window the click opens belongs to the next student.
        ++passes;
    }

    ResultRecord expectedRecord(int pass) const {
        const Student& s = students.at(pass);
        ResultRecord r;
        r.LastName = toCp1251(s.lastName);
        r.FirstName = toCp1251(s.firstName);
        r.Group = toCp1251(s.group);
        r.TestTitle = toCp1251(QStringLiteral("География"));
        r.TestDate = clock.day;
        r.TimeSpent = "00:01:35";
        for (int p = 1; p <= QuestionsAsked; ++p) {
            r.slot(p) = expectedSlots[pass].at(static_cast<std::size_t>(p - 1));
            // First student {true,true,true} gives 3 and second {false,true,false} gives 1, as
            // checked at the end of the test.
            r.CorrectCount += r.slot(p).isCorrect() ? 1 : 0;
        }
        r.QuestionCount = r.QuestionCount2 = QuestionsAsked;
        // Matches the test's answerBalls of 15.
        r.PointsPerAnswer = 1.5f;
        return r;
    }

    QTemporaryDir dir;
    QString root;
    FakeClock clock;
    RecordingNotices notices;
    // Declared after clock and notices, so the scoped installers are built after them and
    // destroyed before them.
    ScopedClock scopedClock{clock};
    ScopedNotices scopedNotices{notices};
    QObject stopDriving;
    QPointer<QWidget> handled;
    QStringList trace;
    int passes = 0;
    std::vector<Student> students;
    // One list per pass, and only two passes fit.
    std::vector<QuestionSlot> expectedSlots[2];
};

TEST_F(WholeProgram, TwoStudentsInARowLeaveTwoWholeRecordsInBothResultsFiles) {
    students = {
        {QStringLiteral("Иванов"), QStringLiteral("Петр"), QStringLiteral("ФИ-21"), "bdfyjd", "gtnh", "ab-21",
         {true, true, true}, &TfrmResult::Button1},
        {QStringLiteral("Сидорова"), QStringLiteral("Анна"), QStringLiteral("М-3"), "cbljhjdf", "fyyf", "v-3",
         {false, true, false}, &TfrmResult::Button2},
    };
    SettingsSources sources;
    sources.executableFolder = root + "program/";
    // The executable folder is program/, where param.ini sends results to shared/, and local
    // results go under appdata/Reports/.
    sources.arguments = {root + "program/quizzard"};
    sources.appData = root + "appdata";
    LoadSettings(sources);
    Shared().ContinueFlag = 1;

    // Must start before RunMainLoop, which does not return until the loop has ended.
    driveWindows();
    RunMainLoop(programSteps());

    EXPECT_EQ(trace, (QStringList{"select", "register", "test", "results", "select", "register", "test", "results"}));
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(notices.notices.isEmpty()) << notices.notices.join('\n').toStdString();
    EXPECT_TRUE(notices.questions.isEmpty());

    // Both files are named after the fake clock's day, not the real date.
    const QString fileName = fileNameDateText(dateOfDayCount(clock.day)) + QStringLiteral(".qzr");
    const QByteArray shared = readIfPresent(root + "shared/" + fileName);
    const QByteArray local = readIfPresent(root + "appdata/Reports/" + fileName);
    QByteArray expected;
    for (int pass = 0; pass < 2; ++pass) {
        const RecordBytes bytes = encodeRecord(expectedRecord(pass));
        expected.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    // The length is checked first so the byte comparisons report on whole records.
    ASSERT_EQ(shared.size(), 2 * static_cast<qsizetype>(RecordSize));
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(local, expected);
    EXPECT_EQ(expectedRecord(0).CorrectCount, 3);
    EXPECT_EQ(expectedRecord(1).CorrectCount, 1);
}

}  // namespace
