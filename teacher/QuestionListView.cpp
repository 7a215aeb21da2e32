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

int QuestionListView::dropTarget(int from, const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    int before = model()->rowCount();  // below the last item: to the end
    if (index.isValid()) before = point.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
    return before > from ? before - 1 : before;
}

void QuestionListView::dropEvent(QDropEvent* event) {
    const int from = currentIndex().row();
    if (from < 0) return event->ignore();
    const int to = dropTarget(from, event->position().toPoint());
    // Taken, but not reported as a move: the dragging side would then remove the item it thinks it
    // moved, from a list that the edited test has already rebuilt.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (to != from && moveQuestion) moveQuestion(from, to);
}
