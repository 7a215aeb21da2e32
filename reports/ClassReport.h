#pragma once
// The class report: a header (tests, groups, dates, mark scale, when it was made), the totals and
// the test statistics, the score chart, the table of attempts with marks and the question matrix
// of every test; optionally a page per attempt after them. Numbers and dates follow the given
// locale; words are in the teacher's language. The same painting makes the PDF and the printout.
#include "Attempt.h"
#include "ItemAnalysis.h"
#include "MarkScale.h"
#include "QuestionMatrix.h"
#include "ReportPages.h"
#include "TestFolder.h"

#include <QDateTime>
#include <QLocale>
#include <functional>
#include <vector>

struct ClassReport {
    std::vector<const Attempt*> shown;
    MarkSettings marks;
    std::vector<TestStats> tests;          // the item analysis of the shown attempts
    std::vector<QuestionMatrix> matrices;  // of the same tests
    QLocale locale;
    QDateTime made = QDateTime::currentDateTime();
    // Student pages, when set: the questions of the test the attempt was taken with, empty when not found.
    std::function<std::vector<TestQuestion>(const Attempt& attempt)> questionsOf;
};

// The report's parts worked out from the shown attempts; texts attached when index is given.
ClassReport classReportOf(const std::vector<const Attempt*>& shown, const MarkSettings& marks, const QLocale& locale);

void paintClassReport(ReportPages& pages, const ClassReport& report);
void printClassReport(QPagedPaintDevice& device, const ClassReport& report);
// Empty on success, otherwise why the file could not be written; an old file stays then.
QString writeClassReportPdf(const QString& path, const ClassReport& report);
