/*
 * Edits mark scales in a table where row 0 is the default scale, with a bold title that cannot be
 * edited, and each further row is a scale for one test title, listed in sorted title order when
 * the dialog opens. Cells hold percent text in the teacher's locale, and percentOf reads it back.
 * accept() closes the dialog only when problem() finds no fault in any row, so settings() can then
 * turn the rows into MarkSettings. Rows come from the title box through addScaleFor, and any row
 * except row 0 can be removed.
 */
#include "MarkScaleDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

namespace {

// From5 to From3 map onto scale.from[0] to [2] through c - From5, so these columns must keep this
// order and stay next to each other.
enum Column { Title, From5, From4, From3 };

// Four significant digits with 'g' drop trailing zeros: 85 shows as "85", 82.5 as "82.5" or "82,5"
// by locale, and 82.3456 shows rounded to "82.35".
QString percentText(double value) { return QLocale().toString(value, 'g', 4); }

// "85", "82.5" or "82,5": the teacher's locale or a point.
std::optional<double> percentOf(const QString& text) {
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok) value = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

MarkScaleDialog::MarkScaleDialog(const MarkSettings& marks, const QStringList& titles, QWidget* parent)
    : QDialog(parent), scales_(new QTableWidget(0, 4, this)), title_(new QComboBox(this)) {
    setWindowTitle(tr("Mark scales"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("The lowest percent of right answers for each mark; below the threshold for 3 "
                                "the mark is 2. Thresholds lie between 0 and 100 and fall from 5 to 3."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    scales_->setHorizontalHeaderLabels({tr("Test"), tr("5 from, %"), tr("4 from, %"), tr("3 from, %")});
    scales_->verticalHeader()->hide();
    scales_->setSelectionBehavior(QAbstractItemView::SelectRows);
    scales_->setSelectionMode(QAbstractItemView::SingleSelection);
    scales_->horizontalHeader()->setSectionResizeMode(Title, QHeaderView::Stretch);
    // The default scale must be row 0: addScaleFor, removeChosenRow, restoreUsualScale, problem()
    // and settings() all treat row 0 as the default.
    addRow(tr("Default: every other test"), marks.defaultScale, true);
    QStringList byTitle = marks.byTestTitle.keys();
    // Sorting the keys fixes the row order whatever order the container returns them in.
    byTitle.sort();
    for (const QString& title : byTitle) addRow(title, marks.byTestTitle.value(title), false);
    layout->addWidget(scales_, 1);

    auto* addBar = new QHBoxLayout;
    title_->setEditable(true);
    title_->addItems(titles);
    // The box starts empty, so "Add" does nothing until a title is typed or picked, because
    // addScaleFor returns on an empty title.
    title_->setCurrentIndex(-1);
    title_->lineEdit()->setPlaceholderText(tr("Test title"));
    auto* add = new QPushButton(tr("Add a scale for this test"), this);
    auto* remove = new QPushButton(tr("Remove"), this);
    auto* usual = new QPushButton(tr("Usual scale"), this);
    usual->setToolTip(tr("5 from 85%, 4 from 65%, 3 from 45%"));
    connect(add, &QPushButton::clicked, this, [this] { addScaleFor(title_->currentText().trimmed()); });
    connect(remove, &QPushButton::clicked, this, &MarkScaleDialog::removeChosenRow);
    connect(usual, &QPushButton::clicked, this, &MarkScaleDialog::restoreUsualScale);
    addBar->addWidget(title_, 1);
    addBar->addWidget(add);
    addBar->addWidget(remove);
    addBar->addWidget(usual);
    layout->addLayout(addBar);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &MarkScaleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 400);
}

void MarkScaleDialog::addRow(const QString& title, const MarkScale& scale, bool isDefault) {
    const int row = scales_->rowCount();
    scales_->insertRow(row);
    auto* titleItem = new QTableWidgetItem(title);
    if (isDefault) {
        // Row 0's title cannot be edited. settings() never reads it, but problem() does add it to
        // the titles it compares.
        titleItem->setFlags(titleItem->flags() & ~Qt::ItemIsEditable);
        QFont bold = titleItem->font();
        bold.setBold(true);
        titleItem->setFont(bold);
    }
    scales_->setItem(row, Title, titleItem);
    for (int c = From5; c <= From3; ++c) {
        auto* item = new QTableWidgetItem(percentText(scale.from[std::size_t(c - From5)]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scales_->setItem(row, c, item);
    }
}

void MarkScaleDialog::addScaleFor(const QString& title) {
    if (title.isEmpty()) return;
    // The search starts at row 1, past the default. If the title already has a row, that row is
    // selected instead of adding a second one.
    for (int row = 1; row < scales_->rowCount(); ++row)
        if (scales_->item(row, Title)->text() == title) {
            scales_->setCurrentCell(row, From5);
            return;
        }
    // A new scale starts from the default row's thresholds. A default cell that does not parse
    // leaves that threshold as a default-built MarkScale has it. For example, default cells "80",
    // "x", "40" give 80, the built-in value, and 40.
    MarkScale start;
    for (int c = From5; c <= From3; ++c)
        if (const auto value = percentOf(scales_->item(0, c)->text())) start.from[std::size_t(c - From5)] = *value;
    addRow(title, start, false);
    scales_->setCurrentCell(scales_->rowCount() - 1, From5);
}

void MarkScaleDialog::removeChosenRow() {
    const int row = scales_->currentRow();
    // currentRow() is -1 when nothing is chosen, and row 0 is the default, so neither is ever
    // removed.
    if (row >= 1) scales_->removeRow(row);
}

void MarkScaleDialog::restoreUsualScale() {
    const MarkScale usual;
    // Only the default row is reset to a default-built MarkScale; the rows of single tests keep
    // their values.
    for (int c = From5; c <= From3; ++c) scales_->item(0, c)->setText(percentText(usual.from[std::size_t(c - From5)]));
}

// Rows are checked top to bottom and cells left to right, and only the first fault found is
// returned.
QString MarkScaleDialog::problem() const {
    QStringList titles;
    for (int row = 0; row < scales_->rowCount(); ++row) {
        const QString title = scales_->item(row, Title)->text().trimmed();
        const QString where = row == 0 ? tr("The default scale") : tr("The scale of \"%1\"").arg(title);
        // Rows are reported counting from 1, so table row 1 is "Row 2".
        if (row > 0 && title.isEmpty()) return tr("Row %1 has no test title.").arg(row + 1);
        // Titles are compared after trimming, so "Algebra" and "Algebra " count as the same title.
        if (titles.contains(title)) return tr("\"%1\" has two scales; keep one.").arg(title);
        titles << title;
        MarkScale scale;
        for (int c = From5; c <= From3; ++c) {
            const QString text = scales_->item(row, c)->text();
            const auto value = percentOf(text);
            if (!value) return tr("%1: \"%2\" is not a number.").arg(where, text);
            scale.from[std::size_t(c - From5)] = *value;
        }
        // The range and order rules come from problemOf, so this dialog and the stored settings
        // accept the same scales.
        switch (problemOf(scale)) {
        case ScaleProblem::None: break;
        case ScaleProblem::OutOfRange: return tr("%1: every threshold must lie between 0 and 100.").arg(where);
        case ScaleProblem::NotDescending:
            return tr("%1: the thresholds must fall from 5 to 3, the one for 5 highest.").arg(where);
        }
    }
    return {};
}

MarkSettings MarkScaleDialog::settings() const {
    MarkSettings marks;
    for (int row = 0; row < scales_->rowCount(); ++row) {
        MarkScale scale;
        for (int c = From5; c <= From3; ++c)
            scale.from[std::size_t(c - From5)] = percentOf(scales_->item(row, c)->text()).value_or(0);
        if (row == 0) marks.defaultScale = scale;
        else marks.byTestTitle.insert(scales_->item(row, Title)->text().trimmed(), scale);
    }
    return marks;
}

void MarkScaleDialog::accept() {
    const QString fault = problem();
    if (fault.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The dialog stays open with the rows as they were, so the teacher can correct the fault
    // named.
    QMessageBox::warning(this, tr("Mark scales"), fault);
}
