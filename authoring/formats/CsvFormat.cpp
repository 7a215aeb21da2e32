/*
 * Imports a CSV or TSV question bank. The text is decoded and its separator guessed from the first
 * line, then it is split into rows that may contain quoted cells. Each non-blank row, after an
 * optional header, becomes one question whose second cell is the correct answer.
 */
#include "CsvFormat.h"

#include "FilePositions.h"
#include "QuestionRules.h"
#include "RichText.h"
#include "TextDecoding.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Row {
    int line = 0;
    QStringList cells;
};

// The separator that occurs most often outside quotes on the first line.
QChar detectSeparator(const QString& text) {
    // Quotes toggle a flag, so separators inside a quoted cell are ignored. A tab wins ties when
    // there is any, and a semicolon must outnumber the comma. Example: "a;b;c,d" gives ';'.
    int comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        comma += c == ',';
        semicolon += c == ';';
        tab += c == '\t';
    }
    if (tab >= comma && tab >= semicolon && tab > 0) return '\t';
    return semicolon > comma ? ';' : ',';
}

std::vector<Row> splitRows(const QString& text, QChar separator) {
    std::vector<Row> rows;
    Row row{1, {}};
    QString cell;
    bool quoted = false;
    // line counts every newline, quoted ones included, so each row keeps the line its first cell
    // began on and quoteLine keeps where an open quote started.
    int line = 1, quoteLine = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside a quoted cell, a doubled quote stands for one literal quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n';
                if (c != '\r') cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            quoteLine = line;
        } else if (c == separator) {
            row.cells << cell;
            cell.clear();
        } else if (c == '\n') {
            row.cells << cell;
            rows.push_back(row);
            row = {++line, {}};
            cell.clear();
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (quoted)
        throw FormatError(linePosition(quoteLine),
                          QCoreApplication::translate("CsvFormat", "a quoted cell is never closed"));
    // The last row is pushed even when the text ends in a newline; importCsv skips such blank
    // rows.
    row.cells << cell;
    rows.push_back(row);
    return rows;
}

// A header names the first column; no question begins with the word "question" alone.
bool isHeader(const Row& row) {
    // Up to three non-space characters may follow the word, so "Question:" or "Question 1" is a
    // header but "Question about X" is not.
    static const QRegularExpression word(R"(^\s*(question|вопрос)\s*\S{0,3}\s*$)", QRegularExpression::CaseInsensitiveOption);
    return word.match(row.cells.first()).hasMatch();
}

BankQuestion readRow(const Row& row) {
    BankQuestion question;
    question.position = linePosition(row.line);
    question.title = firstLine(row.cells.first());
    question.rtf = plainTextToRtf(row.cells.first().trimmed());
    for (qsizetype k = 1; k < row.cells.size(); ++k)
        if (const QString answer = row.cells[k].trimmed(); !answer.isEmpty())
            question.choices.push_back({plainTextToRtf(answer), k == 1, false});
    return question;
}

}  // namespace

ImportResult importCsv(const QByteArray& bytes, const ImportOptions& options) {
    const QString text = decodeBankText(bytes);
    const std::vector<Row> rows = splitRows(text, detectSeparator(text));
    QuestionCollector bank(options);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.cells.join("").trimmed().isEmpty() || (i == 0 && isHeader(row))) continue;
        bank.add(readRow(row));
    }
    // This throws only when no data row was found at all; rows the collector skipped are returned
    // in the report instead.
    if (bank.report().imported == 0 && bank.report().skipped.empty())
        throw FormatError(linePosition(1), QCoreApplication::translate(
                                               "CsvFormat", "no rows of question, correct answer and wrong answers"));
    return bank.take();
}
