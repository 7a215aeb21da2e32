#pragma once
// The question matrix of a test: one line per attempt, one column per question row, each cell
// right, wrong or unanswered, and the attempt's total. It is what spreadsheets and other
// analysis tools take in, and what teachers ask for first after the totals.
#include "Attempt.h"
#include "ItemAnalysis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

enum class MatrixCell : std::uint8_t { NotAsked, Unanswered, Wrong, Right };

struct QuestionMatrix {
    QString title;
    std::vector<int> rows;  // the columns: question rows of the test that any attempt was asked
    QStringList texts;      // the first line of each column's question; empty where not known
    std::vector<const Attempt*> attempts;  // the lines, in the order given
    std::vector<MatrixCell> cells;         // line by line, rows.size() cells each

    MatrixCell cell(std::size_t line, std::size_t column) const { return cells[line * rows.size() + column]; }
    QString columnLabel(std::size_t column) const;  // "3" or "3. The question's first line"
};

// One matrix per analysed test, over the attempts of its title; columns and texts as the
// analysis has them.
std::vector<QuestionMatrix> questionMatrices(const std::vector<TestStats>& tests,
                                             const std::vector<const Attempt*>& attempts);

// CSV, UTF-8 with a byte order mark: for each test a header line and its attempts, 1, 0 or empty
// for right, wrong or unanswered (and not asked); tests are parted by an empty line.
QByteArray questionMatrixCsv(const std::vector<QuestionMatrix>& matrices);
