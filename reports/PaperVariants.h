#pragma once
// A test on paper for a class without computers: variants drawn and shuffled the way the student
// program draws them, each with its number on every page and an answer sheet, and an answer key
// apart, listing per variant the number of the right answer of each question.
#include "ReportPages.h"
#include "ResultRecord.h"
#include "TestFolder.h"

#include <QString>
#include <vector>

struct PaperTest {
    QString title;
    std::vector<TestQuestion> rows;  // table Test, rows[r - 1] being row r
};

// A test of any list of questions that hold a question and its five answers, as a test document does.
template <typename Questions>
PaperTest paperTestOf(const QString& title, const Questions& questions) {
    PaperTest test{title, {}};
    for (const auto& q : questions) test.rows.push_back({q.question, q.answers});
    return test;
}

struct PaperVariant {
    int number = 0;
    std::vector<QuestionSlot> questions;  // the row asked at each position and its answers' order
};

// count variants of questionsEach questions (at most the rows and 100), with the student
// program's DrawQuestions and ShuffleAnswers; its state is left as it was.
std::vector<PaperVariant> drawVariants(const PaperTest& test, int count, int questionsEach);

// The boxes of a question on paper: the answers with a text, in the order drawn. Numbered 1, 2, ...
std::vector<int> answersOnPaper(const TestQuestion& question, const QuestionSlot& slot);
// The number on paper of the right answer.
int rightAnswerOnPaper(const TestQuestion& question, const QuestionSlot& slot);

void paintVariants(ReportPages& pages, const PaperTest& test, const std::vector<PaperVariant>& variants);
void paintAnswerKey(ReportPages& pages, const PaperTest& test, const std::vector<PaperVariant>& variants);

// Empty on success, otherwise why not; an old file stays then.
QString writeVariantsPdf(const QString& path, const PaperTest& test, const std::vector<PaperVariant>& variants);
QString writeAnswerKeyPdf(const QString& path, const PaperTest& test, const std::vector<PaperVariant>& variants);
// The variants at path and their answer key beside them, at answerKeyPathFor(path).
QString writeVariantsWithKey(const QString& path, const PaperTest& test, const std::vector<PaperVariant>& variants);
void printVariants(QPagedPaintDevice& device, const PaperTest& test, const std::vector<PaperVariant>& variants);
void printAnswerKey(QPagedPaintDevice& device, const PaperTest& test, const std::vector<PaperVariant>& variants);
// KEY.pdf beside OUT.pdf: "OUT-key.pdf".
QString answerKeyPathFor(const QString& variantsPath);
