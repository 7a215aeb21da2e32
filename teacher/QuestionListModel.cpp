/*
 * Keeps no copy of the questions: every row is read from the edited test when a view asks for it.
 * Each "about to" signal of the edited test opens the matching begin call of the model, and the
 * signal that follows closes it, so views see inserts, removals and moves rather than a reset. A
 * row's text starts with its number, so every change that shifts rows also reports the rows from
 * that change on as changed. A move asked of the model goes to the edited test as moveQuestion,
 * and only that test's signals then move the row here.
 */
#include "QuestionListModel.h"

#include "EditedTest.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace {

// Rows without a marker keep its room, so that every number stands in one column.
QIcon blankIcon() {
    // Built on the first call and shared by every row after it.
    static const QIcon blank = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return blank;
}

}  // namespace

QuestionListModel::QuestionListModel(EditedTest& test, QObject* parent) : QAbstractListModel(parent), test_(test) {
    // A reset is the only change that drops the views' current row and selection.
    connect(&test_, &EditedTest::aboutToReset, this, &QuestionListModel::beginResetModel);
    connect(&test_, &EditedTest::reset, this, &QuestionListModel::endResetModel);
    // The signal names the first and last new question, which are the rows Qt is told to add.
    connect(&test_, &EditedTest::questionsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&test_, &EditedTest::questionsInserted, this, [this](int, int last) {
        endInsertRows();
        // The rows after the new ones moved down and now show other numbers: inserting at rows 3
        // and 4 of ten renumbers rows 5 to 11.
        renumberFrom(last + 1);
    });
    connect(&test_, &EditedTest::questionsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&test_, &EditedTest::questionsRemoved, this, [this](int first, int) {
        endRemoveRows();
        // The rows from the first removed one on moved up: removing rows 2 and 3 of ten leaves
        // eight, and rows 2 to 7 are renumbered.
        renumberFrom(first);
    });
    connect(&test_, &EditedTest::questionAboutToBeMoved, this, [this](int from, int to) {
        // Qt names the place as the row to go before, counted before the move, so a move down
        // passes one past its target: from 2 to 5 passes 6, while from 5 to 2 passes 2.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    });
    connect(&test_, &EditedTest::questionMoved, this, [this](int from, int to) {
        endMoveRows();
        // Every row between the two places took a new number: moving 2 to 5 renumbers rows 2 to 5.
        const int first = std::min(from, to), last = std::max(from, to);
        emit dataChanged(index(first), index(last), {Qt::DisplayRole});
    });
    // No roles are named, so every role of the row counts as changed: its first line, marker and
    // tooltip may all follow a new text.
    connect(&test_, &EditedTest::questionTextChanged, this, [this](int row) { emit dataChanged(index(row), index(row)); });
}

// Each row shows its number: the rows after a change take new ones.
void QuestionListModel::renumberFrom(int row) {
    // A change at the end leaves no rows after it; row then equals rowCount and index(row) would
    // be invalid.
    if (row < rowCount()) emit dataChanged(index(row), index(rowCount() - 1), {Qt::DisplayRole});
}

bool QuestionListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                 const QModelIndex& destinationParent, int destinationChild) {
    // Only top-level rows, one at a time; anything else is refused and nothing moves.
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1) return false;
    // destinationChild may equal rowCount, a drop after the last row.
    if (sourceRow < 0 || sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount()) return false;
    // destinationChild counts places before the row is taken out: dropping row 1 before row 4
    // gives 4, which is 3 once row 1 is gone. A drop just before or just after the row itself
    // gives to == sourceRow and is refused.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    if (to == sourceRow) return false;
    // The rows here move only when the edited test's move signals arrive.
    test_.moveQuestion(sourceRow, to);
    return true;
}

int QuestionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : test_.questionCount(); }

QVariant QuestionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= test_.questionCount()) return {};
    const int row = index.row();
    switch (role) {
    // Numbers start at 1 though rows start at 0: row 0 shows "1. " and its first line.
    case Qt::DisplayRole: return QString("%1. %2").arg(row + 1).arg(test_.entry(row).firstLine);
    case Qt::UserRole: return test_.problems(row);
    case ImportWarningRole: return test_.importWarning(row);
    case InformationRole: return test_.information(row);
    case MarkerRole: return int(markerOf(row));
    case Qt::DecorationRole: {
        const QuestionMarker marker = markerOf(row);
        if (marker == QuestionMarker::None) return blankIcon();
        // A problem wins over information, as markerOf decides.
        return QApplication::style()->standardIcon(marker == QuestionMarker::Problem ? QStyle::SP_MessageBoxWarning
                                                                                     : QStyle::SP_MessageBoxInformation);
    }
    // Problems first, then information, one per line; empty when the row has neither.
    case Qt::ToolTipRole: return (test_.problems(row) + test_.information(row)).join('\n');
    default: return {};
    }
}

QuestionMarker QuestionListModel::markerOf(int row) const {
    if (!test_.problems(row).isEmpty()) return QuestionMarker::Problem;
    return test_.information(row).isEmpty() ? QuestionMarker::None : QuestionMarker::Information;
}

// Rows are dragged; drops land between them, on the list itself.
Qt::ItemFlags QuestionListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}
