/*
 * Writes attempts and question matrices to an xlsx workbook through libxlsxwriter. writeWorkbook
 * opens the workbook in constant-memory mode under a C numeric locale. It hands the workbook and
 * one shared set of formats to a fill callback, then turns the close result into error text. Every
 * sheet is named through sheetName with one taken set per workbook, so names follow the
 * spreadsheet's rules and never repeat, ignoring case. The journal sheet has one row per attempt;
 * each matrix sheet has one row per attempt and one column per question.
 */
#include "JournalXlsx.h"

#include "CNumericLocale.h"
#include "Reports.h"
#include "WholeFile.h"

#include <QFile>
#include <QSet>
#include <xlsxwriter.h>

namespace {

// Listed in the order writeAttempt fills columns 0 to 10. QT_TRANSLATE_NOOP only marks these
// strings for translation; translated() looks each one up at the moment it is written.
const char* const JournalHeaders[] = {
    QT_TRANSLATE_NOOP("Reports", "Date"),    QT_TRANSLATE_NOOP("Reports", "Last name"),
    QT_TRANSLATE_NOOP("Reports", "First name"), QT_TRANSLATE_NOOP("Reports", "Group"),
    QT_TRANSLATE_NOOP("Reports", "Test"),    QT_TRANSLATE_NOOP("Reports", "Time spent"),
    QT_TRANSLATE_NOOP("Reports", "Correct"), QT_TRANSLATE_NOOP("Reports", "Asked"),
    QT_TRANSLATE_NOOP("Reports", "Points"),  QT_TRANSLATE_NOOP("Reports", "Percent"),
    QT_TRANSLATE_NOOP("Reports", "Mark")};

// The fixed columns that come before the question columns; their count sets where the question
// columns start.
const char* const MatrixHeaders[] = {QT_TRANSLATE_NOOP("Reports", "Last name"),
                                     QT_TRANSLATE_NOOP("Reports", "First name"),
                                     QT_TRANSLATE_NOOP("Reports", "Group"), QT_TRANSLATE_NOOP("Reports", "Date")};

// Translates in the Reports context, the same context the header strings were marked with.
QString translated(const char* header) { return Reports::tr(header); }

// The formats every sheet uses, made once per workbook.
struct Formats {
    lxw_format* bold;
    lxw_format* date;
    lxw_format* time;
};

// Formats belong to the workbook, so they are added once here and shared by every sheet, not added
// per cell.
Formats formatsOf(lxw_workbook* book) {
    Formats f{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(f.bold);
    format_set_num_format(f.date, "dd.mm.yyyy");
    format_set_num_format(f.time, "hh:mm:ss");
    return f;
}

void writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& text, lxw_format* format = nullptr) {
    worksheet_write_string(sheet, row, col, text.toUtf8().constData(), format);
}

void writeDate(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, QDate day, const Formats& f) {
    // Only the day is written, with the time of day at zero, so the cell holds a whole-day serial
    // number shown in the date format.
    lxw_datetime date = {day.year(), day.month(), day.day(), 0, 0, 0};
    worksheet_write_datetime(sheet, row, col, &date, f.date);
}

// Sheet names hold at most 31 characters, none of []:*?/\, and differ from each other.
QString sheetName(const QString& wanted, QSet<QString>& taken) {
    QString base = wanted;
    for (QChar& c : base)
        if (QStringLiteral("[]:*?/\\").contains(c)) c = QLatin1Char('_');
    // The name is trimmed and cut to 31 characters after the replacement, so it is within the
    // limit before any suffix is added.
    base = base.trimmed().left(31);
    // An empty name, or one starting with an apostrophe, which sheet names may not start with,
    // falls back to the translated word for Test.
    if (base.isEmpty() || base.startsWith(QLatin1Char('\''))) base = Reports::tr("Test");
    QString name = base;
    // Names are compared in lower case because sheet names clash regardless of case. A repeat gets
    // " (2)", then " (3)" and so on, with the base cut so the whole name stays at 31: for a
    // 31-character base, " (2)" takes 4 characters and 27 of the base remain.
    for (int n = 2; taken.contains(name.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = base.left(31 - suffix.size()) + suffix;
    }
    taken.insert(name.toLower());
    return name;
}

lxw_worksheet* addSheet(lxw_workbook* book, const QString& wanted, QSet<QString>& taken) {
    return workbook_add_worksheet(book, sheetName(wanted, taken).toUtf8().constData());
}

void writeAttempt(lxw_worksheet* sheet, lxw_row_t row, const Attempt& a, const MarkSettings& marks, const Formats& f) {
    writeDate(sheet, row, 0, a.date, f);
    writeText(sheet, row, 1, a.lastName);
    writeText(sheet, row, 2, a.firstName);
    writeText(sheet, row, 3, a.group);
    writeText(sheet, row, 4, a.test);
    // Time is written as a fraction of a day, the spreadsheet's unit for time: 90 seconds become
    // 90/86400 ≈ 0.00104, which the hh:mm:ss format shows as 00:01:30.
    worksheet_write_number(sheet, row, 5, a.seconds / 86400.0, f.time);
    worksheet_write_number(sheet, row, 6, a.correct, nullptr);
    worksheet_write_number(sheet, row, 7, a.asked, nullptr);
    worksheet_write_number(sheet, row, 8, a.points, nullptr);
    worksheet_write_number(sheet, row, 9, a.percent, nullptr);
    // The mark comes from the test's scale at export time, so it follows the mark settings as they
    // are now.
    worksheet_write_number(sheet, row, 10, marks.markOf(a.test, a.correct, a.asked), nullptr);
}

void writeJournalSheet(lxw_worksheet* sheet, const std::vector<const Attempt*>& shown, const MarkSettings& marks,
                       const Formats& f) {
    worksheet_set_column(sheet, 0, 0, 11, nullptr);
    worksheet_set_column(sheet, 1, 4, 18, nullptr);
    for (lxw_col_t c = 0; c < lxw_col_t(std::size(JournalHeaders)); ++c)
        writeText(sheet, 0, c, translated(JournalHeaders[c]), f.bold);
    lxw_row_t row = 1;
    // Rows are written in the order of shown, starting below the header.
    for (const Attempt* a : shown) writeAttempt(sheet, row++, *a, marks, f);
}

// 1 right, 0 wrong; unanswered and not asked stay empty, as analysis tools read a missing value.
void writeMatrixSheet(lxw_worksheet* sheet, const QuestionMatrix& m, const Formats& f) {
    constexpr lxw_col_t First = lxw_col_t(std::size(MatrixHeaders));
    // Question columns start right after the fixed ones, one per entry of m.rows, and the total
    // comes one past the last of them: with 10 questions they take columns 4 to 13 and the total
    // takes column 14.
    const lxw_col_t total = First + lxw_col_t(m.rows.size());
    worksheet_set_column(sheet, 0, 1, 16, nullptr);
    worksheet_set_column(sheet, 3, 3, 11, nullptr);
    for (lxw_col_t c = 0; c < First; ++c) writeText(sheet, 0, c, translated(MatrixHeaders[c]), f.bold);
    for (std::size_t c = 0; c < m.rows.size(); ++c) writeText(sheet, 0, First + lxw_col_t(c), m.columnLabel(c), f.bold);
    writeText(sheet, 0, total, Reports::tr("Total"), f.bold);
    // Freezing the header row and the fixed columns keeps names in view while scrolling across
    // many questions.
    worksheet_freeze_panes(sheet, 1, First);
    for (std::size_t line = 0; line < m.attempts.size(); ++line) {
        const Attempt& a = *m.attempts[line];
        const lxw_row_t row = lxw_row_t(line + 1);
        writeText(sheet, row, 0, a.lastName);
        writeText(sheet, row, 1, a.firstName);
        writeText(sheet, row, 2, a.group);
        writeDate(sheet, row, 3, a.date, f);
        for (std::size_t c = 0; c < m.rows.size(); ++c) {
            const MatrixCell cell = m.cell(line, c);
            // Any other cell value is not written, so the cell stays blank.
            if (cell == MatrixCell::Right || cell == MatrixCell::Wrong)
                worksheet_write_number(sheet, row, First + lxw_col_t(c), cell == MatrixCell::Right ? 1 : 0, nullptr);
        }
        // The total is the attempt's own correct count, not a sum of the cells written in this
        // row.
        worksheet_write_number(sheet, row, total, a.correct, nullptr);
    }
}

// A workbook written row after row, so a year of attempts is not held cell by cell in memory.
QString writeWorkbook(const QString& path, const std::function<void(lxw_workbook*, const Formats&)>& fill) {
    // The workbook is written to the name that writeWholeFileByName hands over, and the text this
    // lambda returns is passed back as the error.
    return writeWholeFileByName(path, [&](const QString& name) {
        const CNumericLocale decimalPoint;  // the library prints numbers with the C library
        lxw_workbook_options options = {};
        // In constant-memory mode a row is flushed once a later row is started, so cells must be
        // written row by row in increasing order, as every sheet here does.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(QFile::encodeName(name).constData(), &options);
        // A null workbook means the library could not create the file; fill is then never called.
        if (!book) return Reports::tr("the spreadsheet library could not start");
        fill(book, formatsOf(book));
        // workbook_close writes out the file and frees the workbook, so book is not touched after
        // this line.
        const lxw_error error = workbook_close(book);
        return error == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(error));
    });
}

void writeMatrixSheets(lxw_workbook* book, const std::vector<QuestionMatrix>& matrices, QSet<QString>& taken,
                       const Formats& f) {
    // All matrix sheets share one taken set, so two tests with the same title get distinct sheet
    // names.
    for (const QuestionMatrix& m : matrices) writeMatrixSheet(addSheet(book, m.title, taken), m, f);
}

}  // namespace

QString writeJournalXlsx(const QString& path, const std::vector<const Attempt*>& shown, const MarkSettings& marks,
                         const std::vector<QuestionMatrix>& matrices) {
    return writeWorkbook(path, [&](lxw_workbook* book, const Formats& f) {
        QSet<QString> taken;
        // The journal sheet claims its name first, so a test with the same title gets the suffix
        // instead.
        writeJournalSheet(addSheet(book, Reports::tr("Journal"), taken), shown, marks, f);
        writeMatrixSheets(book, matrices, taken, f);
    });
}

QString writeQuestionMatrixXlsx(const QString& path, const std::vector<QuestionMatrix>& matrices) {
    return writeWorkbook(path, [&](lxw_workbook* book, const Formats& f) {
        QSet<QString> taken;
        if (matrices.empty()) addSheet(book, Reports::tr("Journal"), taken);  // a workbook needs a sheet
        writeMatrixSheets(book, matrices, taken, f);
    });
}
