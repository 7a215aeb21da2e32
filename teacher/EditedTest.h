#pragma once
// The test open in the editor: the model from authoring/ with its documents packed as the file
// holds them, plus, for each question the teacher has looked at, its six documents as
// QTextDocuments. Every change goes through one undo stack.
#include "QuestionProblems.h"
#include "TestDocument.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

constexpr int DocumentsPerQuestion = 6;  // the question, then answers 1..5 (1 is the correct one)

// What the question list shows of a question.
struct QuestionEntry {
    QString firstLine;
    QuestionFlags flags;  // of its documents
};

struct EditedQuestion {
    AuthoredQuestion packed;  // the documents packed, as the file holds them
    QString importWarning;    // what an import changed to make the question fit; shown in the list
    QString importLoss;       // what an import could not bring (audio, a missing picture): a problem
    int fileRow = 0;          // its row in the file as last opened or saved; 0 for a question made since
    std::array<std::unique_ptr<QTextDocument>, DocumentsPerQuestion> documents;  // made on first use
    std::optional<QuestionEntry> entry;  // worked out when the list first shows the question
    ~EditedQuestion();
};
using EditedQuestionPtr = std::shared_ptr<EditedQuestion>;

class EditedTest : public QObject {
    Q_OBJECT
public:
    explicit EditedTest(QObject* parent = nullptr);

    // Clears the undo history; warnings and losses of an import by question index, if it came from one.
    void load(const TestDocument& document, const std::vector<QString>& importWarnings = {},
              const std::vector<QString>& importLosses = {});
    void markUnsaved();                       // e.g. restored or imported work not yet in its file
    TestDocument toTestDocument() const;      // documents inflated, for other formats
    TestDocument toPackedDocument() const;    // for the file: documents not changed are not packed again
    AuthoredQuestion questionAsStored(int index) const;  // inflated
    QUndoStack& undoStack() { return undoStack_; }
    bool isModified() const { return !undoStack_.isClean(); }
    void markSaved();  // the rows as they are now are the file's rows
    // Whether saving would delete or move rows of the file: earlier results then name other questions.
    bool movesOrDeletesFileRows() const;

    const TestSettings& settings() const { return settings_; }
    void editSettings(const TestSettings& settings);  // undoable
    void applySettings(const TestSettings& settings);

    int questionCount() const { return static_cast<int>(questions_.size()); }
    QTextDocument* document(int question, int slot);  // kept from then on
    const QuestionEntry& entry(int question);
    QString plainText(int question, int slot) const;  // without keeping a document

    // Undoable list changes.
    void addQuestion(int at);
    void duplicateQuestion(int index);
    void deleteQuestion(int index);
    void moveQuestion(int from, int to);
    // Imported questions, with the warnings and losses of the import by index into them.
    void appendQuestions(const std::vector<AuthoredQuestion>& questions, const std::vector<QString>& warnings,
                         const std::vector<QString>& losses = {});

    const QString& importWarning(int index) const;
    // What the list marks: problems of the documents and what an import lost; information of the
    // documents and what an import changed to fit.
    QStringList problems(int index);
    QStringList information(int index);

    // The raw changes the undo commands make.
    void insertQuestion(int at, EditedQuestionPtr question);
    EditedQuestionPtr takeQuestion(int index);
    void relocateQuestion(int from, int to);
    void appendQuestions(const std::vector<EditedQuestionPtr>& questions);
    void removeLastQuestions(int count);

signals:
    void aboutToReset();
    void reset();
    void settingsChanged();
    // Each change of the list in two steps, as Qt's models signal theirs: before and after.
    void questionsAboutToBeInserted(int first, int last);
    void questionsInserted(int first, int last);
    void questionsAboutToBeRemoved(int first, int last);
    void questionsRemoved(int first, int last);
    void questionAboutToBeMoved(int from, int to);  // to: the index it ends at
    void questionMoved(int from, int to);
    void questionsChanged();  // after each change of the list
    void questionTextChanged(int index);

private:
    int indexOf(const QTextDocument* document) const;
    std::unique_ptr<QTextDocument> documentOf(const EditedQuestion& question, int slot) const;

    TestSettings settings_;
    // What the file holds that the editor has no field for, written back as it came: settings
    // left NULL and columns of its own. Its settings and questions stay empty.
    TestDocument restOfFile_;
    std::vector<EditedQuestionPtr> questions_;
    int rowsInFile_ = 0;
    QUndoStack undoStack_;
};
