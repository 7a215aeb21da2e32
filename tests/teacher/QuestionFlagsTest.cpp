// The question list tells problems from information: a question with fewer than five answers is
// an ordinary one; F8 and "Problems only" lead through the problems. The file dialogs start in
// the tests folder of "param.ini" while no test is open.
#include "EditedTest.h"
#include "FileActions.h"
#include "QuestionList.h"
#include "QuestionListModel.h"
#include "QuestionListView.h"
#include "RecentFiles.h"
#include "RtfWriter.h"
#include "TeacherWindow.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray rtf(const QString& text) { return plainTextToRtf(text); }

// Noise does not compress: a PNG of it is over 1 MB.
QByteArray largePictureRtf() {
    // 700 × 700 pixels of random colour with the fixed seed 7 give the same picture on every run,
    // about 490000 × 3 ≈ 1.47 MB of raw colour that PNG cannot shrink much.
    QImage noise(700, 700, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    // Wraps the PNG bytes as a "pngblip" picture in an RTF document.
    return pictureToRtf({}, {png, "pngblip"});
}

AuthoredQuestion question(const QString& text, const QStringList& answers) {
    // Empty text gives a null QByteArray, not the RTF of an empty string, so that question or
    // answer is absent.
    AuthoredQuestion q{text.isEmpty() ? QByteArray() : rtf(text), {}};
    // Slots past the list stay empty. For example, {"a", "", "c"} fills answers 0 and 2 and leaves
    // 1, 3 and 4 empty.
    for (int k = 0; k < answers.size(); ++k) q.answers[std::size_t(k)] = answers[k].isEmpty() ? QByteArray() : rtf(answers[k]);
    return q;
}

const QStringList Five = {"a", "b", "c", "d", "e"};

struct Row {
    const char* what;
    AuthoredQuestion question;
    QString warning, loss;
    QuestionMarker marker;
    QString flag;  // a problem or information the row must show
};

std::vector<Row> rows() {
    AuthoredQuestion large = question("С картинкой", Five);
    // Only the question text is replaced; the five answers keep the other checks quiet, so the
    // picture size is the only flag.
    large.question = largePictureRtf();
    // The rows at indices 2, 3, 4, 6, 7 and 8 are Problems, 1 and 5 are Information, and 0 has no
    // marker.
    return {
        {"five answers", question("Пять", Five), {}, {}, QuestionMarker::None, {}},
        {"three answers", question("Три", {"a", "b", "c"}), {}, {}, QuestionMarker::Information, "3 answer"},
        {"a gap before a filled answer", question("Дыра", {"a", "", "c"}), {}, {}, QuestionMarker::Problem,
         "An empty answer stands before a filled one"},
        {"two equal answers", question("Равные", {"a", "b", "a"}), {}, {}, QuestionMarker::Problem, "Two answers are equal"},
        {"no question", question("", Five), {}, {}, QuestionMarker::Problem, "The question is empty"},
        {"changed to fit by an import", question("Импорт", Five), "a true/false question", {},
         QuestionMarker::Information, "Imported with a warning: a true/false question"},
        {"audio lost in an import", question("Звук", Five), {}, "audio dropped: запись.mp3", QuestionMarker::Problem,
         "The import lost: audio dropped: запись.mp3"},
        {"a picture over 1 MB", large, {}, {}, QuestionMarker::Problem, "A picture is larger than 1 MB"},
        {"no right answer", question("Без ответа", {"", "b"}), {}, {}, QuestionMarker::Problem,
         "The right answer (answer 1) is empty"},
    };
}

class QuestionFlags : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        TestDocument document;
        std::vector<QString> warnings, losses;
        for (const Row& row : rows_) {
            document.questions.push_back(row.question);
            warnings.push_back(row.warning);
            losses.push_back(row.loss);
        }
        // warnings and losses run parallel to document.questions, one entry per question at the
        // same index.
        window_.test().load(document, warnings, losses);
        window_.show();
    }
    QVariant data(int row, int role) { return window_.questionList()->list()->model()->index(row, 0).data(role); }
    std::vector<int> problemRows() {
        std::vector<int> found;
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].marker == QuestionMarker::Problem) found.push_back(int(i));
        return found;
    }
    const std::vector<Row> rows_ = rows();
    TeacherWindow window_;
};

TEST_F(QuestionFlags, FewerThanFiveAnswersIsInformationNotAProblem) {
    for (int r = 0; r < int(rows_.size()); ++r) {
        const Row& row = rows_[std::size_t(r)];
        EXPECT_EQ(QuestionMarker(data(r, MarkerRole).toInt()), row.marker) << row.what;
        const QStringList flags = data(r, Qt::UserRole).toStringList() + data(r, InformationRole).toStringList();
        if (!row.flag.isEmpty())
            EXPECT_TRUE(flags.join('|').contains(row.flag)) << row.what << ": " << flags.join('|').toStdString();
        // Qt::UserRole holds problems only, so it is empty exactly for rows that are not Problems.
        // The tooltip is empty only for unmarked rows.
        EXPECT_EQ(data(r, Qt::UserRole).toStringList().isEmpty(), row.marker != QuestionMarker::Problem) << row.what;
        EXPECT_EQ(data(r, Qt::ToolTipRole).toString().isEmpty(), row.marker == QuestionMarker::None) << row.what;
    }
}

TEST_F(QuestionFlags, F8GoesToTheNextProblemRoundTheList) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QuestionList* list = window_.questionList();
    list->selectQuestion(0);
    list->list()->setFocus();
    std::vector<int> visited;
    const std::vector<int> expected = problemRows();
    // The loop presses F8 once more than there are problems. From row 0 with problems {2, 3, 4, 6,
    // 7, 8}, seven presses visit 2, 3, 4, 6, 7, 8 and wrap back to 2.
    for (std::size_t i = 0; i <= expected.size(); ++i) {
        QTest::keyClick(list->list(), Qt::Key_F8);
        visited.push_back(list->currentQuestion());
    }
    std::vector<int> round = expected;
    round.push_back(expected.front());
    EXPECT_EQ(visited, round);
}

TEST_F(QuestionFlags, ProblemsOnlyHidesTheOtherQuestions) {
    QuestionListView* view = window_.questionList()->list();
    // Checking the option hides every row except the Problems; unchecking it shows them all again.
    window_.questionList()->problemsOnly()->setChecked(true);
    std::vector<int> shown;
    for (int r = 0; r < int(rows_.size()); ++r)
        if (!view->isRowHidden(r)) shown.push_back(r);
    EXPECT_EQ(shown, problemRows());
    window_.questionList()->problemsOnly()->setChecked(false);
    for (int r = 0; r < int(rows_.size()); ++r) EXPECT_FALSE(view->isRowHidden(r)) << r;
}

// No param.ini beside the test program; the installed one names the tests folder.
TEST(DialogFolders, StartInTheTestsFolderOfParamsWhileNoTestIsOpen) {
#ifdef _WIN32
    // GTEST_SKIP ends the test here on Windows.
    GTEST_SKIP() << "only Linux has an installed param.ini";
#endif
    QSettings().clear();
    QTemporaryDir root, classTests, other;
    // The test depends on no param.ini lying next to the test binary.
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + "/param.ini"));
    // The param.ini lookup is redirected under root, where etc/quizzard/param.ini is created
    // further down.
    qputenv("QUIZZARD_TEST_ROOT", root.path().toLocal8Bit());
    // The folder chosen with neither param.ini nor a recent file, kept to compare with once both
    // are gone.
    const QString documents = testsDialogFolder({});
    // A recent file alone makes its folder the start folder.
    rememberRecentFile(other.filePath("last.qzt"));
    EXPECT_EQ(testsDialogFolder({}), other.path()) << "no param.ini: the last test's folder";
    ASSERT_TRUE(QDir(root.path()).mkpath("etc/quizzard"));
    QFile ini(root.filePath("etc/quizzard/param.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The [params] TestPath entry names classTests, which then wins over the recent file.
    ini.write(("[params]\nTestPath=" + classTests.path() + "\n").toLocal8Bit());
    ini.close();
    EXPECT_EQ(testsDialogFolder({}), classTests.path());
    // The open test's folder wins over param.ini.
    EXPECT_EQ(testsDialogFolder(other.filePath("open.qzt")), other.path()) << "an open test's folder first";
    QSettings().clear();
    ASSERT_TRUE(QFile::remove(ini.fileName()));
    // With the recent file cleared and param.ini removed, the choice falls back to the first
    // folder.
    EXPECT_EQ(testsDialogFolder({}), documents);
    // Unset so that tests run afterwards do not find the redirected root.
    qunsetenv("QUIZZARD_TEST_ROOT");
}

}  // namespace
