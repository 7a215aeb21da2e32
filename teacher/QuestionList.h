#pragma once
// The numbered list of questions with their first lines, markers for problems and for changes an
// import made, the buttons that change the list, dragging to reorder, and a search by text.
#include <QTimer>
#include <QWidget>

class EditedTest;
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

    void addQuestion();
    void duplicateQuestion();
    void deleteQuestion();
    void moveUp();
    void moveDown();
    void moveQuestion(int from, int to);

signals:
    void currentQuestionChanged(int index);

private:
    void restoreCurrent();
    void applySearch();

    EditedTest& test_;
    QuestionListModel* model_;
    QuestionListView* list_;
    QLineEdit* search_;
    QTimer searchDelay_;
    int lastCurrent_ = 0;
};
