/*
 * Builds question matrices from analysed tests and their attempts, and writes them as CSV.
 * questionMatrices groups the attempts by test title. matrixOf then takes each test's question
 * rows as columns and gives every attempt one line of cells. Every cell starts as NotAsked and is
 * overwritten only for rows the attempt was asked. questionMatrixCsv walks the finished matrices
 * in order, reading cells through QuestionMatrix::cell and headers through columnLabel.
 */
#include "QuestionMatrix.h"

#include "ResultsReport.h"

#include <algorithm>
#include <map>

namespace {

// Any chosen box outside 1 to 5 counts as unanswered before the slot's correctness is looked at.
MatrixCell cellOf(const QuestionSlot& slot) {
    if (slot.ChosenBox < 1 || slot.ChosenBox > 5) return MatrixCell::Unanswered;
    return slot.isCorrect() ? MatrixCell::Right : MatrixCell::Wrong;
}

QuestionMatrix matrixOf(const TestStats& test, std::vector<const Attempt*> attempts) {
    QuestionMatrix m;
    m.title = test.title;
    for (const QuestionStats& q : test.questions) {
        m.rows.push_back(q.row);
        m.texts << q.text;
    }
    m.attempts = std::move(attempts);
    m.cells.assign(m.attempts.size() * m.rows.size(), MatrixCell::NotAsked);
    for (std::size_t line = 0; line < m.attempts.size(); ++line) {
        const Attempt& a = *m.attempts[line];
        for (int p = 1; p <= a.asked; ++p) {
            // The binary search assumes m.rows is in ascending order. An asked row that is not
            // among the columns is skipped rather than written into a neighbouring cell.
            const auto column = std::lower_bound(m.rows.begin(), m.rows.end(), a.slot(p).QuestionRow);
            if (column == m.rows.end() || *column != a.slot(p).QuestionRow) continue;  // no detail kept
            m.cells[line * m.rows.size() + std::size_t(column - m.rows.begin())] = cellOf(a.slot(p));
        }
    }
    return m;
}

QString csvCell(MatrixCell cell) {
    switch (cell) {
    case MatrixCell::Right: return QStringLiteral("1");
    case MatrixCell::Wrong: return QStringLiteral("0");
    default: return {};
    }
}

}  // namespace

QString QuestionMatrix::columnLabel(std::size_t column) const {
    const QString row = QString::number(rows[column]);
    // texts.value gives an empty string for a column past the end of texts, so such a column is
    // labelled by its row number alone, e.g. "3".
    return texts.value(qsizetype(column)).isEmpty() ? row : row + QStringLiteral(". ") + texts[qsizetype(column)];
}

std::vector<QuestionMatrix> questionMatrices(const std::vector<TestStats>& tests,
                                             const std::vector<const Attempt*>& attempts) {
    std::map<QString, std::vector<const Attempt*>> byTitle;
    // A test with no attempts still gets a matrix, with columns and no lines, because operator[]
    // creates an empty list. Attempts whose title matches no analysed test are grouped but never
    // written.
    for (const Attempt* a : attempts) byTitle[a->test].push_back(a);
    std::vector<QuestionMatrix> matrices;
    for (const TestStats& test : tests) matrices.push_back(matrixOf(test, byTitle[test.title]));
    return matrices;
}

QByteArray questionMatrixCsv(const std::vector<QuestionMatrix>& matrices) {
    QString text;
    for (const QuestionMatrix& m : matrices) {
        // The blank line goes before every matrix except the first.
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        QStringList header = {QStringLiteral("test"), QStringLiteral("last_name"), QStringLiteral("first_name"),
                              QStringLiteral("group"), QStringLiteral("date")};
        for (std::size_t c = 0; c < m.rows.size(); ++c) header << csvField(m.columnLabel(c));
        header << QStringLiteral("total");
        text += header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (std::size_t line = 0; line < m.attempts.size(); ++line) {
            const Attempt& a = *m.attempts[line];
            QStringList fields = {csvField(a.test), csvField(a.lastName), csvField(a.firstName), csvField(a.group),
                                  a.date.toString(Qt::ISODate)};
            // NotAsked and Unanswered both give an empty field.
            for (std::size_t c = 0; c < m.rows.size(); ++c) fields << csvCell(m.cell(line, c));
            fields << QString::number(a.correct);
            text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
