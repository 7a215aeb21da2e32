#include "QuestionListView.h"

#include <QDropEvent>

QuestionListView::QuestionListView(QWidget* parent) : QListView(parent) {
    // Rows of one height: the view then asks only for the rows it shows.
    setUniformItemSizes(true);
    // Long first lines are cut at the edge rather than scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Drags from other programs are refused; only the list's own items move.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

int QuestionListView::dropRow(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return model()->rowCount();  // below the last item: to the end
    return point.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

void QuestionListView::dropEvent(QDropEvent* event) {
    const int from = currentIndex().row();
    if (from < 0) return event->ignore();
    // Taken, but not reported as a move: the dragging side would then ask the model to remove the
    // rows it thinks it moved, which the model has moved already.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    model()->moveRow({}, from, {}, dropRow(event->position().toPoint()));
}
