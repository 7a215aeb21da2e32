/*
 * Paints one student's attempt. A header gives the name, group, test, date, time spent and score.
 * Then every asked question follows in position order, with a verdict bar, the question's text,
 * and its answers in the boxes the student saw them in. Questions are found in report.rows by the
 * slot's row. Where the row is not there, only the verdict and the chosen answer's number are
 * shown. printStudentReport and writeStudentReportPdf both paint through paintPages, with the
 * student's name and test as the footer.
 */
#include "StudentReport.h"

#include "Reports.h"
#include "RtfReader.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <algorithm>

namespace {

const QColor Right(205, 240, 205), Wrong(250, 210, 210), Unanswered(235, 235, 235);

// A chosen box outside 1 to 5, including none, counts as unanswered.
bool answered(const QuestionSlot& slot) { return slot.ChosenBox >= 1 && slot.ChosenBox <= 5; }

QString verdictOf(const QuestionSlot& slot) {
    if (!answered(slot)) return Reports::tr("unanswered");
    return slot.isCorrect() ? Reports::tr("right") : Reports::tr("wrong");
}

QColor colourOf(const QuestionSlot& slot) {
    if (!answered(slot)) return Unanswered;
    return slot.isCorrect() ? Right : Wrong;
}

// Rows are numbered from 1, so row 3 is rows[2]. Row 0, or a row past the end, gives null.
const TestQuestion* questionOf(const std::vector<TestQuestion>& rows, const QuestionSlot& slot) {
    return slot.QuestionRow >= 1 && slot.QuestionRow <= int(rows.size()) ? &rows[std::size_t(slot.QuestionRow - 1)]
                                                                          : nullptr;
}

void paintHeader(ReportPages& pages, const StudentReport& r) {
    const Attempt& a = *r.attempt;
    pages.title(QStringLiteral("%1 %2").arg(a.lastName, a.firstName));
    pages.line(Reports::tr("Group %1, test \"%2\"").arg(a.group, a.test));
    pages.line(Reports::tr("%1, time spent %2").arg(r.locale.toString(a.date, QLocale::ShortFormat), a.timeSpent));
    pages.line(Reports::tr("%1 of %2 correct (%3%), %4 points, mark %5")
                   .arg(a.correct)
                   .arg(a.asked)
                   .arg(r.locale.toString(a.percent, 'f', 1), r.locale.toString(a.points, 'g', 4))
                   .arg(r.mark),
               true);
    pages.gap();
}

// The margin of the markers fits the longest of them, in whatever language they are.
double markerMargin(ReportPages& pages) {
    const QFontMetricsF metrics(pages.painter().font());
    // The margin is at least four line heights, or wider if "5) " plus the longest marker needs
    // it, with one line height added as space.
    double widest = pages.lineHeight() * 4;
    for (const QString& words : {Reports::tr("chosen, right"), Reports::tr("chosen, wrong"), Reports::tr("right answer")})
        widest = std::max(widest, metrics.horizontalAdvance(QStringLiteral("5) ") + words));
    return widest + pages.lineHeight();
}

// The answers in the boxes the student saw them in, the chosen and the right one marked.
void paintAnswers(ReportPages& pages, const QuestionSlot& slot, const TestQuestion& question) {
    const double indent = markerMargin(pages);
    for (int box = 1; box <= 5; ++box) {
        // AnswerOrder maps a box to an answer number. Answer 1 is the right one, as the marking
        // below takes it.
        const int answer = slot.AnswerOrder[std::size_t(box - 1)];
        // Invalid answer numbers and empty answers are skipped, so box numbers on the report can
        // have gaps, e.g. 1), 2), 4).
        if (answer < 1 || answer > 5 || question.answers[std::size_t(answer - 1)].isEmpty()) continue;
        QTextDocument text;
        readRtf(question.answers[std::size_t(answer - 1)], text);
        const bool chosen = slot.ChosenBox == box, right = answer == 1;
        QString marker = QString::number(box) + QLatin1Char(')');
        if (chosen) marker += QLatin1Char(' ') + (right ? Reports::tr("chosen, right") : Reports::tr("chosen, wrong"));
        else if (right) marker += QLatin1Char(' ') + Reports::tr("right answer");
        // Markers are set in the page's font, not the answer's. The margin is green for the right
        // answer, red for a chosen wrong one, and unfilled otherwise.
        pages.labelledDocument(text, marker, indent, pages.painter().font(),
                               chosen || right ? (right ? Right : Wrong) : QColor());
    }
}

void paintQuestion(ReportPages& pages, const StudentReport& r, int position) {
    const QuestionSlot& slot = r.attempt->slot(position);
    // One full-width cell, coloured by its verdict, heads each question.
    pages.tableRow({Reports::tr("Question %1 (row %2): %3").arg(position).arg(slot.QuestionRow).arg(verdictOf(slot))},
                   {1.0}, true, {colourOf(slot)});
    const TestQuestion* question = questionOf(r.rows, slot);
    if (!question) {
        if (answered(slot))
            pages.line(Reports::tr("Answer chosen: %1 (box %2)").arg(slot.AnswerOrder[std::size_t(slot.ChosenBox - 1)]).arg(slot.ChosenBox));
        return;
    }
    QTextDocument text;
    readRtf(question->question, text);
    pages.document(text);
    paintAnswers(pages, slot, *question);
    pages.gap(0.4);
}

}  // namespace

void paintStudentReport(ReportPages& pages, const StudentReport& report) {
    paintHeader(pages, report);
    // Without rows, every question still gets its verdict bar, but no text and no answers.
    if (report.rows.empty()) pages.line(Reports::tr("The test file was not found: questions are shown by their row."));
    for (int p = 1; p <= report.attempt->asked; ++p) paintQuestion(pages, report, p);
}

namespace {

QString footerOf(const StudentReport& r) {
    return QStringLiteral("%1 %2, %3").arg(r.attempt->lastName, r.attempt->firstName, r.attempt->test);
}

}  // namespace

void printStudentReport(QPagedPaintDevice& device, const StudentReport& report) {
    paintPages(device, footerOf(report), [&](ReportPages& pages) { paintStudentReport(pages, report); });
}

QString writeStudentReportPdf(const QString& path, const StudentReport& report) {
    // The student's name and test serve both as the PDF's title and as the footer.
    return writeReportPdf(path, footerOf(report), QPageLayout::Portrait, footerOf(report),
                          [&](ReportPages& pages) { paintStudentReport(pages, report); });
}
