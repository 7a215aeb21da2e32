/*
 * Shows question matrices as read-only tables, one tab per matrix. Each table has the student in
 * column 0, one column for each entry of m.rows, and the attempt's correct count in the last
 * column. cellItem turns each matrix cell into a coloured "1", "0" or "-" item, or an empty item
 * for a question that was not asked.
 */
#include "QuestionMatrixView.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor RightColour(205, 240, 205), WrongColour(250, 210, 210), UnansweredColour(235, 235, 235);

// Every case, NotAsked included, returns a fresh item, so each cell gets its own alignment below.
QTableWidgetItem* cellItem(MatrixCell cell) {
    switch (cell) {
    case MatrixCell::Right: {
        auto* item = new QTableWidgetItem(QStringLiteral("1"));
        item->setBackground(RightColour);
        return item;
    }
    case MatrixCell::Wrong: {
        auto* item = new QTableWidgetItem(QStringLiteral("0"));
        item->setBackground(WrongColour);
        return item;
    }
    case MatrixCell::Unanswered: {
        auto* item = new QTableWidgetItem(QStringLiteral("-"));
        item->setBackground(UnansweredColour);
        return item;
    }
    case MatrixCell::NotAsked: break;
    }
    // Any value not matched above also gets a plain empty item.
    return new QTableWidgetItem;
}

QTableWidget* matrixTable(const QuestionMatrix& m) {
    // For example, 10 question rows give 12 columns: the student at 0, questions at 1 to 10, and
    // the total at 11.
    const int first = 1, columns = int(m.rows.size()) + 2;
    auto* table = new QTableWidget(int(m.attempts.size()), columns);
    QStringList headers = {QuestionMatrixView::tr("Student")};
    // Each question column is headed by its row number; its full label goes into the header
    // tooltip.
    for (std::size_t c = 0; c < m.rows.size(); ++c) headers << QString::number(m.rows[c]);
    headers << QuestionMatrixView::tr("Total");
    table->setHorizontalHeaderLabels(headers);
    for (std::size_t c = 0; c < m.rows.size(); ++c)
        table->horizontalHeaderItem(first + int(c))->setToolTip(m.columnLabel(c));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // The row header is hidden, but its default section size still sets each row's height to one
    // line of text plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    for (std::size_t line = 0; line < m.attempts.size(); ++line) {
        const Attempt& a = *m.attempts[line];
        // The student is shown as "last name first name, group".
        table->setItem(int(line), 0, new QTableWidgetItem(QStringLiteral("%1 %2, %3").arg(a.lastName, a.firstName, a.group)));
        for (std::size_t c = 0; c < m.rows.size(); ++c) {
            QTableWidgetItem* item = cellItem(m.cell(line, c));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(int(line), first + int(c), item);
        }
        table->setItem(int(line), columns - 1, new QTableWidgetItem(QString::number(a.correct)));
    }
    table->resizeColumnsToContents();
    return table;
}

}  // namespace

QuestionMatrixView::QuestionMatrixView(const std::vector<QuestionMatrix>& matrices, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Question matrix"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("1 right, 0 wrong, - unanswered; an empty cell was not asked. "
                                    "A column's tip is its question.")));
    tabs_ = new QTabWidget(this);
    // Each table is made without a parent; addTab gives it to the tab widget, which then owns it.
    for (const QuestionMatrix& m : matrices) tabs_->addTab(matrixTable(m), m.title);
    layout->addWidget(tabs_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button reports rejected, so closing ends the dialog as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1000, 600);
}
