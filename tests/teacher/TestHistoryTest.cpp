// A test students have taken keeps its history: saving it keeps the file it replaces, a save that
// deletes or moves questions asks first, and the journal still shows each earlier attempt with
// the questions that student answered.
#include "AttemptDetailView.h"
#include "Cp1251.h"
#include "DayCount.h"
#include "EditedTest.h"
#include "FakeTeacherDialogs.h"
#include "FileActions.h"
#include "FileBytes.h"
#include "JournalWidget.h"
#include "ResultRecord.h"
#include "RtfWriter.h"
#include "TeacherWindow.h"
#include "TestDocumentFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Five questions, thirty students, three questions asked of each.
const QString Title = QStringLiteral("Алгебра");
constexpr int QuestionsInTest = 5, Students = 30, AskedOfEach = 3;

// Questions are numbered from 1, as rows are in the result records.
QString questionText(int row) { return QStringLiteral("Вопрос %1").arg(row); }

// Writes the test as a file: question r reads "Вопрос r", with answers "ответ k к r" for k from 1
// to 5, all as RTF.
void writeAlgebra(const QString& path) {
    TestDocument document;
    document.settings.title = Title;
    for (int r = 1; r <= QuestionsInTest; ++r) {
        AuthoredQuestion question;
        question.question = plainTextToRtf(questionText(r));
        for (int k = 1; k <= 5; ++k)
            question.answers[std::size_t(k - 1)] =
                plainTextToRtf(QStringLiteral("ответ %1 к %2").arg(k).arg(r));
        document.questions.push_back(question);
    }
    writeTestDocument(path, document);
}

// Student s was asked rows s, s + 1 and s + 2 (round the test), in that order.
int rowAsked(int student, int position) { return (student + position - 1) % QuestionsInTest + 1; }

// Thirty records, one per student. Last names run from Фамилия00 to Фамилия29, and every question
// is answered in box 1 and counted correct. Student 4, for example, gets rows (4+0)%5+1 = 5, then
// 1, then 2.
QByteArray attempts(const QString& title, QDate day) {
    QByteArray bytes;
    for (int s = 0; s < Students; ++s) {
        ResultRecord r;
        r.FirstName = toCp1251("Ученик");
        r.LastName = toCp1251(QStringLiteral("Фамилия%1").arg(s, 2, 10, QChar('0')));
        r.Group = "9A";
        r.TestTitle = toCp1251(title);
        r.TestDate = dayCount(day);
        r.TimeSpent = "00:05:00";
        r.QuestionCount = r.QuestionCount2 = AskedOfEach;
        r.PointsPerAnswer = 1;
        for (int p = 1; p <= AskedOfEach; ++p) {
            r.slot(p).QuestionRow = rowAsked(s, p);
            r.slot(p).AnswerOrder = {1, 2, 3, 4, 5};
            r.slot(p).ChosenBox = 1;
        }
        r.CorrectCount = AskedOfEach;
        const RecordBytes b = encodeRecord(r);
        // Records are written back to back, each as the raw bytes encodeRecord produced.
        bytes += QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    }
    return bytes;
}

// A class took "Алгебра" earlier today; the teacher has it open in the editor, the journal on
// the class's results folder.
class TestHistory : public ::testing::Test {
protected:
    // One folder for the class's results and one for its tests. test_ lies in the tests folder,
    // where the saves below keep their versions.
    QTemporaryDir results, tests;
    const QString test_ = tests.filePath("algebra.qzt");
    FakeTeacherDialogs dialogs_;
    ScopedTeacherDialogs scopedDialogs_{dialogs_};
    // Created in SetUp, after the files it opens are written. Declared after the dialog members,
    // so it is destroyed before them.
    std::unique_ptr<TeacherWindow> window_;

    // The test and its results are written first. The journal then opens the results and indexes
    // the tests folder, and only after the index exists does the editor open the test, so a save
    // can find the attempts made on it.
    void SetUp() override {
        QSettings().clear();
        writeAlgebra(test_);
        writeResults(results.path(), Title);
        window_ = std::make_unique<TeacherWindow>();
        window_->show();
        window_->journal()->openFolder(results.path());
        window_->journal()->setTestsFolder(tests.path());
        QTRY_VERIFY(window_->journal()->testsIndexer().hasIndex());
        ASSERT_TRUE(window_->files().openFile(test_));
    }
    // Written a minute ago: the attempts ended before the save that follows.
    void writeResults(const QString& folder, const QString& title) {
        // The file name is today's date as dd.MM.yyyy.
        const QString path = QDir(folder).filePath(QDate::currentDate().toString("dd.MM.yyyy") + ".qzr");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(attempts(title, QDate::currentDate()));
        // One minute ago, but never earlier than today's midnight, so a run just after midnight
        // still dates the file today.
        const QDateTime written = std::max(QDateTime::currentDateTime().addSecs(-60), QDateTime(QDate::currentDate(), QTime(0, 0)));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    void answerHistory(HistoryChoice choice, const QString& newTitle = {}) { dialogs_.history = {choice, newTitle}; }
    // Opens the modal detail view of a journal row. The zero-delay timer runs inside its loop,
    // collects column 5 of each question row, checks that the source names a saved version, and
    // closes it. The texts are returned once showDetailOf comes back.
    QStringList textsInDetail(int proxyRow) {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* detail = qobject_cast<AttemptDetailView*>(QApplication::activeModalWidget());
            ASSERT_NE(detail, nullptr);
            for (int r = 0; r < detail->questions()->rowCount(); ++r) texts << detail->questions()->item(r, 5)->text();
            EXPECT_TRUE(detail->source()->text().contains("version saved")) << detail->source()->text().toStdString();
            detail->reject();
        });
        window_->journal()->showDetailOf(proxyRow);
        return texts;
    }
};

TEST_F(TestHistory, DeletingQuestionOneWarnsAndEveryEarlierAttemptStillShowsItsQuestions) {
    answerHistory(HistoryChoice::SaveAnyway);
    window_->test().deleteQuestion(0);
    // Deleting question 1 asks once, naming the test and its 30 attempts. The file then has four
    // questions, and one copy of the replaced file is kept under .versions.
    ASSERT_TRUE(window_->files().save());
    ASSERT_EQ(dialogs_.historyAsked.size(), 1u);
    EXPECT_EQ(dialogs_.historyAsked[0].title, Title);
    EXPECT_EQ(dialogs_.historyAsked[0].attempts, Students);
    EXPECT_EQ(readTestDocument(test_).questions.size(), std::size_t(QuestionsInTest - 1));
    EXPECT_EQ(QDir(tests.filePath(".versions")).entryList({"*.version"}).size(), 1);

    // The journal finds the version the save kept while it is open.
    const TestsFolderIndexer& indexer = window_->journal()->testsIndexer();
    // Waits up to 8 seconds for the open journal's index to pick up the kept version.
    QTRY_VERIFY_WITH_TIMEOUT(indexer.current().versionsOfTitle.count(Title) == 1, 8000);
    JournalProxyModel* proxy = window_->journal()->proxy();
    ASSERT_EQ(proxy->rowCount(), Students);
    for (int row = 0; row < proxy->rowCount(); ++row) {
        // The last two characters of the last name give the student: Фамилия07 is student 7. Each
        // row must show that student's questions from the kept version, question 1 included.
        const int student = proxy->index(row, int(JournalColumn::LastName)).data().toString().right(2).toInt();
        QStringList expected;
        for (int p = 1; p <= AskedOfEach; ++p) expected << questionText(rowAsked(student, p));
        EXPECT_EQ(textsInDetail(row), expected) << "student " << student;
    }
}

// Only rows deleted or moved change what earlier results mean; the teacher may keep the file as
// the class saw it and save the changes as a new test, or not save.
TEST_F(TestHistory, OnlyDeletedOrMovedRowsAskAndEachAnswerDoesWhatItSays) {
    // Five edits, each on a fresh copy of the file. Adding at the end and mending text save
    // without asking. Moving or inserting before others asks, and Cancel then leaves the file
    // alone. SaveAsNewTest writes algebra-2.qzt under the new title and leaves the original
    // unchanged.
    const struct {
        const char* edit;
        std::function<void(EditedTest&)> change;
        HistoryChoice choice;
        bool asks, fileChanged;
    } cases[] = {
        {"a question added at the end", [](EditedTest& t) { t.addQuestion(t.questionCount()); }, HistoryChoice::Cancel,
         false, true},
        {"a question's text mended", [](EditedTest& t) { t.document(2, 0)->setPlainText("Вопрос 3 исправлен"); },
         HistoryChoice::Cancel, false, true},
        {"a question moved, then cancelled", [](EditedTest& t) { t.moveQuestion(1, 0); }, HistoryChoice::Cancel, true,
         false},
        {"a question added before others", [](EditedTest& t) { t.addQuestion(0); }, HistoryChoice::Cancel, true, false},
        {"the last question deleted, saved as a new test", [](EditedTest& t) { t.deleteQuestion(t.questionCount() - 1); },
         HistoryChoice::SaveAsNewTest, true, false},
    };
    const QString newTest = tests.filePath("algebra-2.qzt");
    dialogs_.savePath = newTest;
    dialogs_.unsaved = UnsavedChoice::Discard;  // what a cancelled save left
    for (const auto& c : cases) {
        // Rewritten and reopened, so each case starts from the five questions the class saw.
        writeAlgebra(test_);
        QFile::remove(newTest);
        ASSERT_TRUE(window_->files().openFile(test_));
        const QByteArray before = readAll(test_);
        dialogs_.historyAsked.clear();
        answerHistory(c.choice, "Алгебра, вариант 2");
        c.change(window_->test());
        const bool saved = window_->files().save();
        EXPECT_EQ(dialogs_.historyAsked.size(), c.asks ? 1u : 0u) << c.edit;
        EXPECT_EQ(readAll(test_) != before, c.fileChanged) << c.edit;
        // The save succeeds unless it asked and was cancelled, and a test that was not saved stays
        // modified.
        EXPECT_EQ(saved, c.choice != HistoryChoice::Cancel || !c.asks) << c.edit;
        EXPECT_EQ(window_->test().isModified(), !saved) << c.edit;
        if (c.choice == HistoryChoice::SaveAsNewTest) {
            EXPECT_EQ(window_->files().path(), newTest);
            const TestDocument made = readTestDocument(newTest);
            EXPECT_EQ(made.settings.title, "Алгебра, вариант 2");
            EXPECT_EQ(made.questions.size(), std::size_t(QuestionsInTest - 1));
        }
    }
}

// The results opened belong to "Геометрия", so no attempt is on "Алгебра". Deleting a question
// saves without asking, even though the fake would cancel.
TEST_F(TestHistory, ATestNobodyHasTakenIsSavedWithoutAsking) {
    QTemporaryDir otherClass;
    writeResults(otherClass.path(), "Геометрия");
    window_->journal()->openFolder(otherClass.path());
    answerHistory(HistoryChoice::Cancel);
    window_->test().deleteQuestion(0);
    EXPECT_TRUE(window_->files().save());
    EXPECT_TRUE(dialogs_.historyAsked.empty());
}

}  // namespace
