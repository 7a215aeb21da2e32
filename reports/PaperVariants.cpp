/*
 * Draws paper variants of a test and lays them out as pages. drawVariants calls the program's own
 * question drawing on the shared state once per variant and copies out the slots that each draw
 * leaves in the record. The paint functions turn each variant into question pages followed by an
 * answer sheet, and turn the answer key into tables of right-answer numbers per variant. Answers
 * are numbered as they appear on paper: only filled answers are kept, in the drawn order, so the
 * pages, the sheet and the key all count from the same list. The same painting is used for PDF
 * files and for a printer device.
 */
#include "PaperVariants.h"

#include "Reports.h"
#include "RtfReader.h"
#include "SharedState.h"
#include "TestRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>
#include <memory>

std::vector<PaperVariant> drawVariants(const PaperTest& test, int count, int questionsEach) {
    const int rows = int(test.rows.size());
    // The copy is put back at the end because the drawing below overwrites the shared counts and
    // record.
    const SharedState kept = Shared();  // the teacher's program may hold a trial run in it
    Shared().QuestionRecordCount = rows;
    // Clamped to at least 1 and at most both the row count and SlotCount: asking for 30 questions
    // from a 25-row test gives 25, provided SlotCount is at least 25.
    Shared().QuestionCount = std::clamp(questionsEach, 1, std::min(rows, SlotCount));
    std::vector<PaperVariant> variants;
    // A test with no rows gives no variants. Each pass calls PrepareQuestions, then copies slots 1
    // to QuestionsInTest() from the shared record.
    for (int v = 1; v <= count && rows > 0; ++v) {
        PrepareQuestions();
        PaperVariant variant{v, {}};
        for (int p = 1; p <= QuestionsInTest(); ++p) variant.questions.push_back(Shared().Record.slot(p));
        variants.push_back(std::move(variant));
    }
    // Restoring the copy also undoes the counts set above.
    Shared() = kept;
    return variants;
}

std::vector<int> answersOnPaper(const TestQuestion& question, const QuestionSlot& slot) {
    std::vector<int> answers;
    for (int answer : slot.AnswerOrder)
        if (answer >= 1 && answer <= 5 && !question.answers[std::size_t(answer - 1)].isEmpty()) answers.push_back(answer);
    return answers;
}

int rightAnswerOnPaper(const TestQuestion& question, const QuestionSlot& slot) {
    const std::vector<int> answers = answersOnPaper(question, slot);
    // Answer 1 is the one searched for, and its place on paper, counted from 1, is the result: a
    // drawn order of 3, 1, 2 gives 2. Zero means it is not shown.
    const auto right = std::find(answers.begin(), answers.end(), 1);
    return right == answers.end() ? 0 : int(right - answers.begin()) + 1;
}

namespace {

const TestQuestion& questionOf(const PaperTest& test, const QuestionSlot& slot) {
    // QuestionRow counts from 1.
    return test.rows[std::size_t(slot.QuestionRow - 1)];
}

QString variantFooter(const PaperTest& test, int number) {
    return Reports::tr("%1, variant %2").arg(test.title).arg(number);
}

// A question with its answers numbered as drawn, kept on one page when it fits on one.
void paintQuestion(ReportPages& pages, const PaperTest& test, int position, const QuestionSlot& slot) {
    const TestQuestion& question = questionOf(test, slot);
    QTextDocument text;
    readRtf(question.question, text);
    const double indent = pages.lineHeight() * 2;
    // Each answer document is kept alive, since all are measured first and painted only
    // afterwards.
    std::vector<std::unique_ptr<QTextDocument>> answers;
    // The full height is added up before painting so ensureRoom can judge the whole question at
    // once: the heading line, the question text and each answer at its indent.
    double height = pages.lineHeight() + pages.fit(text);
    for (int answer : answersOnPaper(question, slot)) {
        answers.push_back(std::make_unique<QTextDocument>());
        readRtf(question.answers[std::size_t(answer - 1)], *answers.back());
        height += pages.fit(*answers.back(), indent);
    }
    pages.ensureRoom(height);
    pages.line(Reports::tr("Question %1").arg(position), true);
    pages.document(text);
    for (std::size_t n = 0; n < answers.size(); ++n)
        pages.labelledDocument(*answers[n], QStringLiteral("%1)").arg(n + 1), indent);
    pages.gap();
}

// A grid to mark the chosen answer's number by each question's.
void paintAnswerSheet(ReportPages& pages, const PaperTest& test, const PaperVariant& variant) {
    pages.newPage();
    pages.title(Reports::tr("Answer sheet, variant %1").arg(variant.number));
    pages.line(Reports::tr("Name: ______________________________   Group: __________   Date: __________"));
    pages.gap();
    // A 0.15 share of the width for the question number, then five 0.1 shares for answers 1 to 5.
    const std::vector<double> shares = {0.15, 0.1, 0.1, 0.1, 0.1, 0.1};
    pages.tableRow({Reports::tr("Question"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("5")},
                   shares, true);
    for (std::size_t p = 0; p < variant.questions.size(); ++p) {
        const int offered = int(answersOnPaper(questionOf(test, variant.questions[p]), variant.questions[p]).size());
        QStringList cells = {QString::number(p + 1)};
        // Boxes appear only under numbers the question offers: with three filled answers, 1 to 3
        // get boxes and 4 and 5 stay blank.
        for (int n = 1; n <= 5; ++n) cells << (n <= offered ? QStringLiteral("[   ]") : QString());
        pages.tableRow(cells, shares);
    }
}

void paintVariant(ReportPages& pages, const PaperTest& test, const PaperVariant& variant) {
    pages.title(QStringLiteral("%1 - %2").arg(test.title, Reports::tr("variant %1").arg(variant.number)));
    pages.line(Reports::tr("Name: ______________________________   Group: __________"));
    pages.gap();
    for (std::size_t p = 0; p < variant.questions.size(); ++p) paintQuestion(pages, test, int(p + 1), variant.questions[p]);
    paintAnswerSheet(pages, test, variant);
}

QString keyFooter(const PaperTest& test) { return Reports::tr("%1, answer key").arg(test.title); }

}  // namespace

void paintVariants(ReportPages& pages, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    for (std::size_t v = 0; v < variants.size(); ++v) {
        // Every variant after the first starts on a new page, and its footer is set before
        // anything is painted on it.
        if (v > 0) pages.newPage();
        pages.setFooter(variantFooter(test, variants[v].number));
        paintVariant(pages, test, variants[v]);
    }
}

void paintAnswerKey(ReportPages& pages, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    pages.title(Reports::tr("Answer key: %1").arg(test.title));
    pages.line(Reports::tr("The number of the right answer of each question, per variant."));
    pages.gap();
    // Each table pair holds up to 20 questions: 45 questions give tables for 1 to 20, 21 to 40 and
    // 41 to 45.
    constexpr std::size_t PerLine = 20;
    for (const PaperVariant& variant : variants) {
        // Reserves room for the heading and one pair of rows, so a variant's heading never ends up
        // alone at the bottom of a page.
        pages.ensureRoom(pages.lineHeight() * 3);
        pages.line(Reports::tr("Variant %1").arg(variant.number), true);
        for (std::size_t from = 0; from < variant.questions.size(); from += PerLine) {
            QStringList positions = {Reports::tr("Question")}, rights = {Reports::tr("Answer")};
            const std::size_t to = std::min(variant.questions.size(), from + PerLine);
            for (std::size_t p = from; p < to; ++p) {
                positions << QString::number(p + 1);
                rights << QString::number(rightAnswerOnPaper(questionOf(test, variant.questions[p]), variant.questions[p]));
            }
            std::vector<double> shares = {0.12};
            // One 0.12 label column, then 0.044 per question: 20 questions fill 0.12 + 0.88 = 1.0
            // of the width.
            shares.resize(to - from + 1, 0.044);
            pages.tableRow(positions, shares, true);
            pages.tableRow(rights, shares);
        }
        pages.gap();
    }
}

QString writeVariantsPdf(const QString& path, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    return writeReportPdf(path, test.title, QPageLayout::Portrait, {},
                          [&](ReportPages& pages) { paintVariants(pages, test, variants); });
}

QString writeAnswerKeyPdf(const QString& path, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    return writeReportPdf(path, keyFooter(test), QPageLayout::Portrait, keyFooter(test),
                          [&](ReportPages& pages) { paintAnswerKey(pages, test, variants); });
}

QString writeVariantsWithKey(const QString& path, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    const QString error = writeVariantsPdf(path, test, variants);
    // The key is written only when the variants file succeeded; whichever error comes first is
    // returned.
    return error.isEmpty() ? writeAnswerKeyPdf(answerKeyPathFor(path), test, variants) : error;
}

void printVariants(QPagedPaintDevice& device, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    paintPages(device, {}, [&](ReportPages& pages) { paintVariants(pages, test, variants); });
}

void printAnswerKey(QPagedPaintDevice& device, const PaperTest& test, const std::vector<PaperVariant>& variants) {
    paintPages(device, keyFooter(test), [&](ReportPages& pages) { paintAnswerKey(pages, test, variants); });
}

QString answerKeyPathFor(const QString& variantsPath) {
    const QFileInfo info(variantsPath);
    // The key goes next to the variants file with -key before the suffix: tests/a.pdf gives
    // tests/a-key.pdf, and a path with no suffix gets .pdf.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-key.") +
                               (info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix()));
}
