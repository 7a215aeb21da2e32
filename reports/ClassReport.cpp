/*
 * Lays out the class report on ReportPages in a fixed order: the header, the totals and per-test
 * statistics, a score histogram, the attempt table, and one question matrix per test. When
 * questionsOf is set, a student page per attempt follows. classReportOf works out the item
 * analysis and matrices once from the shown attempts, and the painters only read the resulting
 * ClassReport. The table painters call ensureRoom before each row and repeat their header row when
 * that starts a new page. printClassReport and writeClassReportPdf differ only in where the same
 * painting goes.
 */
#include "ClassReport.h"

#include "JournalView.h"
#include "Reports.h"
#include "StudentReport.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <set>

namespace {

// Cell backgrounds of the question matrix for right, wrong and unanswered answers; a not-asked
// cell gets a default-constructed QColor.
const QColor RightColour(205, 240, 205), WrongColour(250, 210, 210), UnansweredColour(235, 235, 235);

// std::set gives sorted distinct values, so each test or group is listed once, in QString order.
QString joined(const std::set<QString>& values) {
    return QStringList(values.begin(), values.end()).join(QStringLiteral(", "));
}

// from[0], from[1] and from[2] are the lowest percents for marks 5, 4 and 3, in the order the
// translated text names them.
QString scaleText(const MarkScale& scale, const QLocale& locale) {
    return Reports::tr("5 from %1%, 4 from %2%, 3 from %3%")
        .arg(locale.toString(scale.from[0]), locale.toString(scale.from[1]), locale.toString(scale.from[2]));
}

void paintHeader(ReportPages& pages, const ClassReport& r) {
    std::set<QString> tests, groups;
    QDate first, last;
    for (const Attempt* a : r.shown) {
        tests.insert(a->test);
        groups.insert(a->group);
        // The first and last dates are found by scanning. With no attempts both stay invalid and
        // the dates line is left out.
        if (!first.isValid() || a->date < first) first = a->date;
        if (!last.isValid() || a->date > last) last = a->date;
    }
    pages.title(Reports::tr("Class report"));
    pages.line(Reports::tr("Test: %1").arg(joined(tests)));
    pages.line(Reports::tr("Group: %1").arg(joined(groups)));
    if (first.isValid())
        pages.line(Reports::tr("Dates: %1 to %2")
                       .arg(r.locale.toString(first, QLocale::ShortFormat), r.locale.toString(last, QLocale::ShortFormat)));
    QString scales = Reports::tr("Marks: %1").arg(scaleText(r.marks.defaultScale, r.locale));
    // A test with its own entry in byTestTitle gets that scale listed after the default one.
    for (const QString& test : tests)
        if (r.marks.byTestTitle.contains(test))
            scales += QStringLiteral("; %1: %2").arg(test, scaleText(r.marks.byTestTitle[test], r.locale));
    pages.paragraph(scales);
    pages.line(Reports::tr("Made %1").arg(r.locale.toString(r.made, QLocale::ShortFormat)));
    pages.gap();
}

// An absent figure, such as a standard deviation that could not be computed, prints as "-" instead
// of a number.
QString optionalNumber(const std::optional<double>& value, const QLocale& locale, int decimals = 2) {
    return value ? locale.toString(*value, 'f', decimals) : QStringLiteral("-");
}

void paintStatistics(ReportPages& pages, const ClassReport& r) {
    const JournalTotals t = totalsOf(r.shown, r.marks);
    // marks holds mark 2 at index 0 up to mark 5 at index 3, so the arguments are given in reverse
    // to read 5, 4, 3, 2.
    pages.line(Reports::tr("Attempts: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.")
                   .arg(t.count)
                   .arg(r.locale.toString(t.meanPercent, 'f', 1), r.locale.toString(t.medianPercent, 'f', 1))
                   .arg(t.marks[3]).arg(t.marks[2]).arg(t.marks[1]).arg(t.marks[0]),
               true);
    for (const TestStats& test : r.tests) {
        const TestFigures& f = test.figures;
        pages.paragraph(Reports::tr("%1: %2 questions an attempt, over %3 attempts: mean %4, median %5, "
                                    "standard deviation %6, skewness %7, kurtosis %8, alpha %9, error ratio %10%, "
                                    "standard error %11.")
                            .arg(test.title)
                            .arg(f.itemsPerAttempt)
                            .arg(f.attempts)
                            .arg(r.locale.toString(f.mean, 'f', 2), r.locale.toString(f.median, 'f', 1),
                                 optionalNumber(f.sd, r.locale), optionalNumber(f.skewness, r.locale),
                                 optionalNumber(f.kurtosis, r.locale), optionalNumber(f.alpha, r.locale),
                                 optionalNumber(f.errorRatio, r.locale, 1), optionalNumber(f.sem, r.locale)));
    }
    pages.gap();
}

void paintChart(ReportPages& pages, const std::vector<const Attempt*>& shown) {
    QPainter& p = pages.painter();
    const double labelHeight = p.fontMetrics().height();
    // The chart takes 60% of the page width and eight line heights, of which one label height at
    // the bottom holds the axis labels.
    const QRectF area(0, pages.y, pages.width() * 0.6, pages.lineHeight() * 8);
    pages.ensureRoom(area.height());
    std::array<int, 11> bins{};
    // Bins are tens of percent: 67.5% goes to bin 6, and exactly 100% goes to bin 10 on its own.
    // Anything outside 0..100 is clamped into the end bins.
    for (const Attempt* a : shown) ++bins[std::size_t(std::clamp(int(a->percent / 10), 0, 10))];
    // Bar heights scale to the fullest bin, so with a highest count of 4 a bin of 2 gets half the
    // plot height. The floor of 1 avoids dividing by zero when nothing is shown.
    const int highest = std::max(1, *std::max_element(bins.begin(), bins.end()));
    const double barWidth = area.width() / double(bins.size());
    const double plotHeight = area.height() - labelHeight;
    p.drawLine(area.bottomLeft() - QPointF(0, labelHeight), area.bottomRight() - QPointF(0, labelHeight));
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const double h = plotHeight * bins[i] / highest;
        // Each bar is 80% of its slot, inset by 10% on the left, and rises from the baseline at
        // top + plotHeight.
        const QRectF bar(area.left() + i * barWidth + barWidth * 0.1, area.top() + plotHeight - h, barWidth * 0.8, h);
        p.fillRect(bar, QColor(70, 110, 180));
        p.drawText(QRectF(area.left() + i * barWidth, area.bottom() - labelHeight, barWidth, labelHeight),
                   Qt::AlignCenter, QString::number(std::min<std::size_t>(i, 10) * 10));
        // Counts are written above non-empty bars only.
        if (bins[i] > 0)
            p.drawText(QRectF(bar.left(), bar.top() - labelHeight, bar.width(), labelHeight), Qt::AlignCenter,
                       QString::number(bins[i]));
    }
    // Moves pages.y below the chart plus one blank line.
    pages.y += area.height() + pages.lineHeight();
}

// Width shares of the ten attempt columns, in the order of attemptCells; together they make 1.0.
const std::vector<double> AttemptShares = {0.09, 0.14, 0.12, 0.08, 0.2, 0.08, 0.08, 0.07, 0.07, 0.07};

QStringList attemptCells(const Attempt& a, const MarkSettings& marks, const QLocale& locale) {
    // Points use 'g' with four significant digits, so 12.5 stays 12.5 and 3.3333 becomes 3.333.
    return {locale.toString(a.date, QLocale::ShortFormat), a.lastName, a.firstName, a.group, a.test, a.timeSpent,
            QStringLiteral("%1/%2").arg(a.correct).arg(a.asked), locale.toString(a.points, 'g', 4),
            locale.toString(a.percent, 'f', 1), QString::number(marks.markOf(a.test, a.correct, a.asked))};
}

void paintAttempts(ReportPages& pages, const ClassReport& r) {
    const QStringList headers = {Reports::tr("Date"), Reports::tr("Last name"), Reports::tr("First name"),
                                 Reports::tr("Group"), Reports::tr("Test"), Reports::tr("Time spent"),
                                 Reports::tr("Correct"), Reports::tr("Points"), Reports::tr("Percent"),
                                 Reports::tr("Mark")};
    pages.tableRow(headers, AttemptShares, true);
    for (const Attempt* a : r.shown) {
        // The page number is taken before ensureRoom so that a break it causes can be seen and the
        // header row repeated on the new page.
        const int page = pages.pageNumber();
        pages.ensureRoom(pages.lineHeight());
        if (pages.pageNumber() != page) pages.tableRow(headers, AttemptShares, true);
        pages.tableRow(attemptCells(*a, r.marks, r.locale), AttemptShares);
    }
    pages.gap();
}

QString matrixText(MatrixCell cell) {
    switch (cell) {
    // Right, wrong and unanswered show as 1, 0 and -; a not-asked cell stays empty.
    case MatrixCell::Right: return QStringLiteral("1");
    case MatrixCell::Wrong: return QStringLiteral("0");
    case MatrixCell::Unanswered: return QStringLiteral("-");
    case MatrixCell::NotAsked: break;
    }
    return {};
}

QColor matrixColour(MatrixCell cell) {
    switch (cell) {
    case MatrixCell::Right: return RightColour;
    case MatrixCell::Wrong: return WrongColour;
    case MatrixCell::Unanswered: return UnansweredColour;
    case MatrixCell::NotAsked: break;
    }
    return {};
}

// Columns that fit beside the names; a wide test goes on in further blocks of columns.
void paintMatrixBlock(ReportPages& pages, const QuestionMatrix& m, std::size_t from, std::size_t to) {
    // Fixed widths are given in page units: 200 for the name, 30 per question and 50 for the
    // total, each turned into a share of the page width.
    const double name = 200, cell = 30, total = 50;
    std::vector<double> shares = {name / pages.width()};
    QStringList header = {Reports::tr("Student")};
    for (std::size_t c = from; c < to; ++c) {
        shares.push_back(cell / pages.width());
        // Column headers are the question row numbers from m.rows, not positions in the attempt.
        header << QString::number(m.rows[c]);
    }
    shares.push_back(total / pages.width());
    header << Reports::tr("Total");
    pages.tableRow(header, shares, true);
    for (std::size_t line = 0; line < m.attempts.size(); ++line) {
        const Attempt& a = *m.attempts[line];
        const int page = pages.pageNumber();
        pages.ensureRoom(pages.lineHeight());
        if (pages.pageNumber() != page) pages.tableRow(header, shares, true);
        QStringList cells = {QStringLiteral("%1 %2").arg(a.lastName, a.firstName)};
        // The name cell carries a default colour; only the question cells get matrix colours.
        std::vector<QColor> colours = {QColor()};
        for (std::size_t c = from; c < to; ++c) {
            cells << matrixText(m.cell(line, c));
            colours.push_back(matrixColour(m.cell(line, c)));
        }
        // The total is the attempt's recorded correct count, not a sum of the cells shown in this
        // block.
        cells << QString::number(a.correct);
        pages.tableRow(cells, shares, false, colours);
    }
    pages.gap(0.5);
}

void paintMatrix(ReportPages& pages, const QuestionMatrix& m) {
    pages.ensureRoom(pages.lineHeight() * 4);
    pages.line(Reports::tr("Question matrix: %1 (1 right, 0 wrong, - unanswered, empty not asked)").arg(m.title), true);
    // Gives the questions per block, at 30 units each, in what remains of the width after 250
    // units for name and total. A width of 1000 gives 25 per block, and the minimum of 1 keeps the
    // loop advancing.
    const std::size_t perBlock = std::max<std::size_t>(1, std::size_t((pages.width() - 250) / 30));
    // The from == 0 case paints one block even when the matrix has no rows, so each student still
    // gets a line.
    for (std::size_t from = 0; from < m.rows.size() || from == 0; from += perBlock)
        paintMatrixBlock(pages, m, from, std::min(m.rows.size(), from + perBlock));
    for (std::size_t c = 0; c < m.rows.size(); ++c)
        if (!m.texts.value(qsizetype(c)).isEmpty()) pages.line(m.columnLabel(c));
    pages.gap();
}

void paintStudentPages(ReportPages& pages, const ClassReport& r) {
    for (const Attempt* a : r.shown) {
        pages.newPage();
        // Each attempt starts on a fresh page.
        paintStudentReport(pages, {a, r.marks.markOf(a->test, a->correct, a->asked), r.questionsOf(*a), r.locale});
    }
}

QString footerOf(const ClassReport& r) {
    return Reports::tr("Class report, %1").arg(r.locale.toString(r.made, QLocale::ShortFormat));
}

}  // namespace

// The analysis and the matrices are both worked out here from the same shown list, so all parts of
// the report agree. made keeps its default, the current time.
ClassReport classReportOf(const std::vector<const Attempt*>& shown, const MarkSettings& marks, const QLocale& locale) {
    ClassReport report;
    report.shown = shown;
    report.marks = marks;
    report.tests = analyseItems(shown);
    report.matrices = questionMatrices(report.tests, shown);
    report.locale = locale;
    return report;
}

void paintClassReport(ReportPages& pages, const ClassReport& report) {
    paintHeader(pages, report);
    paintStatistics(pages, report);
    paintChart(pages, report.shown);
    paintAttempts(pages, report);
    for (const QuestionMatrix& m : report.matrices) paintMatrix(pages, m);
    // Student pages are added only when questionsOf is set.
    if (report.questionsOf) paintStudentPages(pages, report);
}

void printClassReport(QPagedPaintDevice& device, const ClassReport& report) {
    paintPages(device, footerOf(report), [&](ReportPages& pages) { paintClassReport(pages, report); });
}

QString writeClassReportPdf(const QString& path, const ClassReport& report) {
    // The PDF uses the same footer and painting as the printout, laid out in landscape.
    return writeReportPdf(path, Reports::tr("Class report"), QPageLayout::Landscape, footerOf(report),
                          [&](ReportPages& pages) { paintClassReport(pages, report); });
}
