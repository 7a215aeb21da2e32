#pragma once
// The list widget of the question list: a question dragged to another place is moved by the
// model, as one undoable move of the edited test.
#include <QListView>

class QuestionListView : public QListView {
public:
    explicit QuestionListView(QWidget* parent = nullptr);

    // Public so that a test can hand it the drop a drag ends with: without a drag under way the
    // application delivers no drop, and the offscreen platform's drags end at once.
    void dropEvent(QDropEvent* event) override;

private:
    // The row before which a question dropped at this point of the viewport goes.
    int dropRow(const QPoint& point) const;
};
