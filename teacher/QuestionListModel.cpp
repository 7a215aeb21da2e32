#include "QuestionListModel.h"

#include "EditedTest.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace {

// Rows without a marker keep its room, so that every number stands in one column.
QIcon blankIcon() {
    static const QIcon blank = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return blank;
}

}  // namespace

QuestionListModel::QuestionListModel(EditedTest& test, QObject* parent) : QAbstractListModel(parent), test_(test) {
    const auto resetAll = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&test_, &EditedTest::reset, this, resetAll);
    connect(&test_, &EditedTest::questionsChanged, this, resetAll);
    connect(&test_, &EditedTest::questionTextChanged, this, [this](int row) { emit dataChanged(index(row), index(row)); });
}

int QuestionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : test_.questionCount(); }

QVariant QuestionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= test_.questionCount()) return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole: return QString("%1. %2").arg(row + 1).arg(test_.entry(row).firstLine);
    case Qt::UserRole: return test_.problems(row);
    case ImportWarningRole: return test_.importWarning(row);
    case InformationRole: return test_.information(row);
    case MarkerRole: return int(markerOf(row));
    case Qt::DecorationRole: {
        const QuestionMarker marker = markerOf(row);
        if (marker == QuestionMarker::None) return blankIcon();
        return QApplication::style()->standardIcon(marker == QuestionMarker::Problem ? QStyle::SP_MessageBoxWarning
                                                                                     : QStyle::SP_MessageBoxInformation);
    }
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
