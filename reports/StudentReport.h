#pragma once
// One attempt on paper: the student, the test, the score and the mark, and each question as the
// attempt's detail shows it, with the chosen and the right answer marked. Without the test file
// the questions are listed by row with the answer chosen.
#include "Attempt.h"
#include "MarkScale.h"
#include "ReportPages.h"
#include "TestFolder.h"

#include <QLocale>
#include <vector>

struct StudentReport {
    const Attempt* attempt = nullptr;
    int mark = 0;
    std::vector<TestQuestion> rows;  // of the attempt's test file; empty when it was not found
    QLocale locale;
};

void paintStudentReport(ReportPages& pages, const StudentReport& report);
void printStudentReport(QPagedPaintDevice& device, const StudentReport& report);
QString writeStudentReportPdf(const QString& path, const StudentReport& report);
