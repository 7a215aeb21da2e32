// Importing a bank in the editor: the Import dialog's option and file type, the format chosen in
// the Open dialog, and a long import that shows its progress and can be cancelled.
#include "BankActions.h"
#include "BankFormats.h"
#include "EditedTest.h"
#include "FakeTeacherDialogs.h"
#include "FileTypes.h"
#include "FileActions.h"
#include "QtPrinting.h"
#include "QuestionList.h"
#include "QuestionListModel.h"
#include "QuestionListView.h"
#include "TeacherWindow.h"
#include "TestDocumentFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Two Aiken questions, each with two answers and an ANSWER line, so a read that works imports
// exactly 2.
const QByteArray kAiken = "Какой газ мы вдыхаем?\nA)Азот\nB)Кислород\nANSWER: B\n\nСколько ног у паука?\nA) 6\nB) 8\nANSWER: B\n";
// The first GIFT question has six answers and the second has two. Without trimming, only the
// second is imported (1 question); with trimming, both are (2).
const QByteArray kSixAnswers = "::Много::Выберите букву. {=а ~б ~в ~г ~д ~е}\n\n::Два::Q? {=да ~нет}\n";

// Calls `answer` with the dialog once it is up: a modal dialog shows only after exec() begins.
template <typename Dialog>
void whenShown(const std::function<void(Dialog&)>& answer) {
    // The timer has no parent and frees itself with deleteLater after answering once. It polls
    // every 10 ms because the dialog appears only once exec() runs inside the call under test.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // qobject_cast also rejects a modal widget of another type, so polling goes on until the
        // wanted dialog is up.
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll->deleteLater();
        // Stopped before answer runs: answer may spin an event loop (accept, qWait), and a timer
        // still running would fire again and answer a second time.
        poll->stop();
        answer(*dialog);
    });
    poll->start(10);
}

class BankImportTest : public testing::Test {
protected:
    void SetUp() override {
        // Clears whatever an earlier test stored, so each test starts from the same settings.
        QSettings().clear();
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        dialogs_.importTarget = ImportTarget::NewTest;
        // Imports go into a new test and any unsaved-changes prompt is answered Discard, so no
        // import stops at a prompt.
        dialogs_.unsaved = UnsavedChoice::Discard;
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile closes when this scope ends, right after fileName() is taken, so the bytes are
        // flushed before the caller uses the path.
        return file.fileName();
    }
    QTemporaryDir dir_;
    FakeTeacherDialogs dialogs_;
    // Members are built in declaration order and destroyed in reverse. The fake is installed
    // before the window exists and stays installed until after the window is gone.
    ScopedTeacherDialogs scopedDialogs_{dialogs_};
    TeacherWindow window_;
};

TEST_F(BankImportTest, AikenSavedAsTxtOpensAndTheSummarySaysSo) {
    const QString path = writeFile("bank.txt", kAiken);
    EXPECT_TRUE(isBankFile(path));
    ASSERT_TRUE(window_.files().openFile(path));
    EXPECT_EQ(window_.test().questionCount(), 2);
    EXPECT_TRUE(dialogs_.summary.startsWith("bank.txt, read as Aiken: 2 questions imported")) << dialogs_.summary.toStdString();
    EXPECT_EQ(dialogs_.headline, "2 questions imported, 0 skipped, 0 with something dropped.");
}

TEST_F(BankImportTest, AFileWithoutEndingIsABankByItsContentAndATestIsNot) {
    EXPECT_TRUE(isBankFile(writeFile("bank", kAiken)));
    // Plain text without Aiken's answer lines is not taken as a bank.
    EXPECT_FALSE(isBankFile(writeFile("notes", "Просто текст.\n")));
    TestDocument test;
    test.questions.resize(2);
    // A file written as a test document, with no file ending, is refused too.
    writeTestDocument(dir_.filePath("test"), test);
    EXPECT_FALSE(isBankFile(dir_.filePath("test")));
}

// Choosing "Plain text" among the Open dialog's types reads the file as the word-processor layout
// even though its content looks like Aiken.
TEST_F(BankImportTest, TheFileTypeChosenInTheOpenDialogChoosesTheReader) {
    QString textFilter, allFilter;
    // openFilter() is a ";;"-separated list of filters; each one is picked here by its leading
    // name.
    for (const QString& filter : openFilter().split(";;")) {
        if (filter.startsWith("Plain text")) textFilter = filter;
        if (filter.startsWith("All files")) allFilter = filter;
    }
    EXPECT_EQ(formatOfFilter(textFilter), "text");
    EXPECT_EQ(formatOfFilter(allFilter), "");
    // The '+'/'-' lines belong to the text layout, while the trailing ANSWER line makes the
    // content look like Aiken.
    const QString path = writeFile("layout.txt", "Вопрос?\n+ да\n- нет\nANSWER: A\n");
    ASSERT_TRUE(window_.files().openFile(path, formatOfFilter(textFilter)));
    EXPECT_TRUE(dialogs_.summary.contains("read as Plain text")) << dialogs_.summary.toStdString();
}

// The fake's answers, but Qt's own Import dialog.
class QtImportDialog : public FakeTeacherDialogs {
public:
    ImportChoice askImport(QWidget& parent, const QString& folder) override {
        // Only the Import dialog is Qt's own; every other prompt still answers from the fields.
        return qtTeacherDialogs().askImport(parent, folder);
    }
};

// The option sits in the Import dialog, off until the teacher ticks it.
TEST_F(BankImportTest, ImportDialogOffersToTrimChoicesOffByDefault) {
    const QString path = writeFile("bank.gift", kSixAnswers);
    QtImportDialog dialogs;
    dialogs.importTarget = ImportTarget::NewTest;
    dialogs.unsaved = UnsavedChoice::Discard;
    const ScopedTeacherDialogs scoped(dialogs);
    // Run twice, unticked then ticked. Each import goes into a new test, so the question counts do
    // not add up across passes.
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        bool seen = false;
        whenShown<QFileDialog>([&](QFileDialog& dialog) {
            auto* trim = dialog.findChild<QCheckBox*>("trimChoices");
            seen = trim != nullptr;
            if (trim != nullptr) {
                EXPECT_FALSE(trim->isChecked());
                trim->setChecked(tick);
            }
            // Typed whole: the dialog's view of the folder fills in later.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();  // as the Open button does
        });
        ASSERT_TRUE(window_.banks().importBank());
        EXPECT_TRUE(seen);
        // Unticked, the six-answer question is skipped (1 question); ticked, it is trimmed to its
        // correct answer and kept (2).
        EXPECT_EQ(window_.test().questionCount(), tick ? 2 : 1);
        EXPECT_EQ(dialogs.summary.contains("6 answers; kept the correct one"), tick) << dialogs.summary.toStdString();
    }
}

QByteArray bigGiftBank(int questions) {
    QByteArray gift;
    // Each question gets a distinct name Q0, Q1, … and three answers; 20000 of them make the
    // import long enough to show progress.
    for (int i = 0; i < questions; ++i) gift += "::Q" + QByteArray::number(i) + "::Вопрос? {=да ~нет ~может быть}\n\n";
    return gift;
}

TEST_F(BankImportTest, LongImportShowsProgressAndCanBeCancelled) {
    const QString path = writeFile("big.gift", bigGiftBank(20000));
    // Zero delay shows the progress dialog at once instead of after the fake's default 400 ms.
    dialogs_.delay = std::chrono::milliseconds(0);
    bool shown = false;
    whenShown<QProgressDialog>([&](QProgressDialog& progress) {
        shown = true;
        EXPECT_TRUE(progress.isVisible());
        EXPECT_TRUE(progress.windowModality() == Qt::WindowModal);
        auto* cancel = progress.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    // A cancelled import returns false and leaves the window's single question. No error and no
    // summary are shown, so cancelling is not reported as a failure.
    EXPECT_FALSE(window_.banks().importFile(path));
    EXPECT_TRUE(shown);
    EXPECT_EQ(window_.test().questionCount(), 1);
    EXPECT_TRUE(dialogs_.error.isEmpty()) << dialogs_.error.toStdString();
    EXPECT_TRUE(dialogs_.summary.isEmpty());
}

TEST_F(BankImportTest, ProgressCountsTheQuestionsRead) {
    const QString path = writeFile("big.gift", bigGiftBank(8000));
    dialogs_.delay = std::chrono::milliseconds(0);
    QString label;
    whenShown<QProgressDialog>([&](QProgressDialog& progress) {
        // qWait spins the event loop while the import runs, so some questions are counted before
        // the label is read. The poll timer is already stopped and cannot fire again meanwhile.
        QTest::qWait(300);
        label = progress.labelText();
    });
    ASSERT_TRUE(window_.banks().importFile(path));
    EXPECT_EQ(window_.test().questionCount(), 8000);
    // Any count matches, because how far the import has got after 300 ms varies from run to run.
    EXPECT_TRUE(label.contains(QRegularExpression("Reading big.gift: \\d+ question"))) << label.toStdString();
}

}  // namespace

// What an import lost is a problem of its question in the list; routine notes stay information.
TEST_F(BankImportTest, WhatTheImportLostMarksItsQuestionAsAProblem) {
    const QByteArray bank =
        "<?xml version=\"1.0\"?>\n<quiz>\n"
        "<question type=\"multichoice\"><name><text>Звук</text></name><questiontext format=\"html\"><text><![CDATA["
        "<p>Послушайте.</p><audio controls><source src=\"@@PLUGINFILE@@/zapis.mp3\"></audio>]]></text>"
        "<file name=\"zapis.mp3\" path=\"/\" encoding=\"base64\">SUQz</file></questiontext>"
        "<answer fraction=\"100\"><text>да</text></answer><answer fraction=\"0\"><text>нет</text></answer></question>\n"
        "<question type=\"multichoice\"><name><text>Тихо</text></name><questiontext format=\"html\"><text>Вопрос?</text>"
        "</questiontext><answer fraction=\"100\"><text>да</text></answer><answer fraction=\"0\"><text>нет</text></answer>"
        "</question>\n</quiz>\n";
    ASSERT_TRUE(window_.banks().importFile(writeFile("bank.xml", bank), {}, false)) << dialogs_.error.toStdString();
    const QAbstractItemModel& model = *window_.questionList()->list()->model();
    ASSERT_EQ(model.rowCount(), 2);
    // The first question's audio and its embedded file were dropped, so it is a Problem whose
    // problem list names zapis.mp3.
    EXPECT_EQ(QuestionMarker(model.index(0, 0).data(MarkerRole).toInt()), QuestionMarker::Problem);
    EXPECT_TRUE(model.index(0, 0).data(Qt::UserRole).toStringList().join('|').contains("zapis.mp3"));
    // The plain second question carries only routine notes and stays Information.
    EXPECT_EQ(QuestionMarker(model.index(1, 0).data(MarkerRole).toInt()), QuestionMarker::Information);
}
