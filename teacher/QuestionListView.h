#pragma once
// The list widget of the question list: a question dragged to another place is handed to the
// edited test as one move, instead of the widget moving its own item.
#include <QListView>

#include <functional>

class QuestionListView : public QListView {
public:
    explicit QuestionListView(QWidget* parent = nullptr);
    std::function<void(int from, int to)> moveQuestion;  // to: the index it ends at

    // Where a question dropped at this point of the viewport ends, counting the list before the move.
    int dropTarget(int from, const QPoint& point) const;
    // Public so that a test can hand it the drop a drag ends with: without a drag under way the
    // application delivers no drop, and the offscreen platform's drags end at once.
    void dropEvent(QDropEvent* event) override;
};
