#pragma once
// One attempt in detail: each question in the order shown, the answer chosen and whether it was
// right; unanswered questions are marked as such. When the attempt's test file was found, the
// question chosen in the list is shown below it as the student saw it: its text and its answers
// in the boxes they stood in, the chosen one and the right one marked, from the version of the
// test the attempt was taken with, which the dialog names.
#include "Attempt.h"
#include "TestFolder.h"

#include <QDialog>

class QLabel;
class QTableWidget;
class RichTextView;

class AttemptDetailView : public QDialog {
    Q_OBJECT
public:
    // rows: the questions of the attempt's test file, empty when it was not found or not read;
    // note: why not, shown above the list; source: which version of the test the rows come from.
    AttemptDetailView(const Attempt& attempt, std::vector<TestQuestion> rows, const QString& note,
                      const QString& source = {}, QWidget* parent = nullptr);
    QLabel* source() const { return source_; }
    QTableWidget* questions() const { return questions_; }
    QLabel* verdict() const { return verdict_; }
    RichTextView* questionText() const { return questionText_; }
    RichTextView* answerInBox(int box) const { return answers_[std::size_t(box - 1)]; }
    QLabel* markerOfBox(int box) const { return markers_[std::size_t(box - 1)]; }

private:
    QTableWidget* makeQuestionTable();
    QWidget* makeQuestionPane();
    void showQuestion(int position);

    const Attempt attempt_;  // a copy: the journal may grow while the dialog is open
    std::vector<TestQuestion> rows_;
    QTableWidget* questions_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* source_ = nullptr;
    RichTextView* questionText_ = nullptr;
    std::array<RichTextView*, 5> answers_{};
    std::array<QLabel*, 5> markers_{};
};
