#pragma once
// The numbered list of questions with their first lines, markers for problems and for changes an
// import made, the buttons that change the list, dragging to reorder, and a search by text.
#include <QWidget>

class EditedTest;
class QLineEdit;
class QListWidget;
class QuestionListView;

// The item data of an entry: Qt::UserRole holds its problems, ImportWarningRole what an import changed.
constexpr int ImportWarningRole = Qt::UserRole + 1;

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
    void rebuild();
    void refreshEntry(int index);
    void applySearch();

    EditedTest& test_;
    QuestionListView* list_;
    QLineEdit* search_;
};
