#pragma once
// The numbered list of questions with their first lines, markers for problems and for changes an
// import made, the buttons that change the list, dragging to reorder, a search by text, and a way
// through the problems: the next one, or only them.
#include <QTimer>
#include <QWidget>

class EditedTest;
class QCheckBox;
class QLineEdit;
class QuestionListModel;
class QuestionListView;

class QuestionList : public QWidget {
    Q_OBJECT
public:
    explicit QuestionList(EditedTest& test, QWidget* parent = nullptr);
    int currentQuestion() const;
    void selectQuestion(int index);
    QuestionListView* list() const { return list_; }
    QCheckBox* problemsOnly() const { return problemsOnly_; }

    void addQuestion();
    void duplicateQuestion();
    void deleteQuestion();
    void moveUp();
    void moveDown();
    bool selectNextProblem();  // after the current question, from the top past the last; false when none

signals:
    void currentQuestionChanged(int index);

private:
    void applySearch();
    bool hasProblem(int index) const;

    EditedTest& test_;
    QuestionListModel* model_;
    QuestionListView* list_;
    QLineEdit* search_;
    QCheckBox* problemsOnly_;
    QTimer searchDelay_;
};
