/*
 * Holds the test being edited: its settings, its questions and the file columns it must write
 * back. Every change goes through one QUndoStack, whose clean state marks the test as saved. Each
 * question keeps its stored form packed and makes a QTextDocument for a slot only when asked; a
 * changed document replaces the stored bytes when the test is turned back into a TestDocument.
 * Structural edits push commands whose undo and redo call the insert, take, relocate and append
 * primitives, which emit about-to and done signals in pairs. Text edits recorded by a document
 * push a command that hands undo back to that document.
 */
#include "EditedTest.h"

#include "DocumentPacking.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TestFile.h"

#include <QTextDocument>
#include <QUndoCommand>

namespace {

// Slot 0 is the question text and slot n is answer n−1, so slot 3 is answers[2]; callers keep slot
// below DocumentsPerQuestion.
QByteArray& storedSlot(AuthoredQuestion& question, int slot) {
    return slot == 0 ? question.question : question.answers[static_cast<std::size_t>(slot - 1)];
}

const QByteArray& storedSlot(const AuthoredQuestion& question, int slot) {
    return slot == 0 ? question.question : question.answers[static_cast<std::size_t>(slot - 1)];
}

QByteArray bytesOf(const QTextDocument& document) {
    // An empty document is stored as empty bytes rather than as the RTF of nothing, so blank slots
    // stay blank in the file.
    if (document.isEmpty()) return {};
    return writeRtf(document);
}

QByteArray packed(const QByteArray& rtf) {
    // Empty input stays empty without packing, matching bytesOf, so together they keep blank slots
    // zero-length.
    if (rtf.isEmpty()) return {};
    const std::vector<std::uint8_t> bytes = packDocument(rtf.toStdString());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

AuthoredQuestion packedQuestion(AuthoredQuestion question) {
    for (int slot = 0; slot < DocumentsPerQuestion; ++slot) storedSlot(question, slot) = packed(storedSlot(question, slot));
    return question;
}

QString firstLine(const QTextDocument& document) {
    const QString text = document.toPlainText().trimmed();
    // Only the first line of the trimmed text, at most 80 characters, names the question in the
    // list.
    return text.section(QChar('\n'), 0, 0).left(80);
}

// The undoable changes of an edited test: settings, the question list, and text edits, which
// hand undo back to the QTextDocument that recorded them.
class SettingsCommand : public QUndoCommand {
public:
    SettingsCommand(EditedTest& test, const TestSettings& before, const TestSettings& after);
    void undo() override { test_.applySettings(before_); }
    void redo() override { test_.applySettings(after_); }
    // Giving every settings change the same id lets QUndoStack offer each new one to mergeWith
    // against the command on top.
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;  // typing a title is one step

private:
    EditedTest& test_;
    TestSettings before_, after_;
};

class InsertQuestionCommand : public QUndoCommand {
public:
    InsertQuestionCommand(EditedTest& test, int at, EditedQuestionPtr question, const QString& text);
    void undo() override { test_.takeQuestion(at_); }
    // Redo after an undo inserts the same shared object, so its documents and their history come
    // back with it.
    void redo() override { test_.insertQuestion(at_, question_); }

private:
    EditedTest& test_;
    int at_;
    EditedQuestionPtr question_;
};

class DeleteQuestionCommand : public QUndoCommand {
public:
    DeleteQuestionCommand(EditedTest& test, int index);
    void undo() override { test_.insertQuestion(index_, question_); }
    // The removed question is held here, so undo puts back the same object along with its
    // documents.
    void redo() override { question_ = test_.takeQuestion(index_); }

private:
    EditedTest& test_;
    int index_;
    EditedQuestionPtr question_;
};

// Appended questions, imported from a question bank: one step however many they are.
class AppendQuestionsCommand : public QUndoCommand {
public:
    AppendQuestionsCommand(EditedTest& test, std::vector<EditedQuestionPtr> questions);
    // Undo assumes the appended questions are still last, which holds because later commands are
    // undone first.
    void undo() override { test_.removeLastQuestions(static_cast<int>(questions_.size())); }
    void redo() override { test_.appendQuestions(questions_); }

private:
    EditedTest& test_;
    std::vector<EditedQuestionPtr> questions_;
};

// The question at from goes to index to, the others closing up behind it.
class MoveQuestionCommand : public QUndoCommand {
public:
    MoveQuestionCommand(EditedTest& test, int from, int to);
    // Undo moves the question back. For example, from 0 to 2 on A B C gives B C A, and relocating
    // 2 to 0 gives A B C again.
    void undo() override { test_.relocateQuestion(to_, from_); }
    void redo() override { test_.relocateQuestion(from_, to_); }

private:
    EditedTest& test_;
    int from_, to_;
};

class TextEditCommand : public QUndoCommand {
public:
    explicit TextEditCommand(QTextDocument& document);
    void undo() override;
    void redo() override;

private:
    QTextDocument& document_;
    bool done_ = true;  // the document has made the edit already when the command is pushed
};

SettingsCommand::SettingsCommand(EditedTest& test, const TestSettings& before, const TestSettings& after)
    : QUndoCommand(EditedTest::tr("Change settings")), test_(test), before_(before), after_(after) {}

// a is a copy, so its title can be overwritten and the comparison then ignores titles. Fields are
// compared one by one, so a new setting must be added here, or title merges would swallow changes
// to it.
bool differOnlyInTitle(TestSettings a, const TestSettings& b) {
    a.title = b.title;
    return a.questionsPerTest == b.questionsPerTest && a.minutes == b.minutes && a.pointsTenths == b.pointsTenths &&
           a.allowReturn == b.allowReturn && a.runningScore == b.runningScore;
}

bool SettingsCommand::mergeWith(const QUndoCommand* other) {
    // Only SettingsCommand returns id 1, and QUndoStack only offers commands with the same id, so
    // the cast matches the real type.
    const auto* next = static_cast<const SettingsCommand*>(other);
    // Only keystrokes in the title merge; every other change stays its own step.
    if (!differOnlyInTitle(before_, after_) || !differOnlyInTitle(next->before_, next->after_)) return false;
    // The merged step keeps the first before_ and takes the latest after_, so one undo restores
    // the title as it was before typing began.
    after_ = next->after_;
    return true;
}

InsertQuestionCommand::InsertQuestionCommand(EditedTest& test, int at, EditedQuestionPtr question,
                                             const QString& text)
    : QUndoCommand(text), test_(test), at_(at), question_(std::move(question)) {}

DeleteQuestionCommand::DeleteQuestionCommand(EditedTest& test, int index)
    : QUndoCommand(EditedTest::tr("Delete question")), test_(test), index_(index) {}

AppendQuestionsCommand::AppendQuestionsCommand(EditedTest& test, std::vector<EditedQuestionPtr> questions)
    : QUndoCommand(EditedTest::tr("Import questions")), test_(test), questions_(std::move(questions)) {}

MoveQuestionCommand::MoveQuestionCommand(EditedTest& test, int from, int to)
    : QUndoCommand(EditedTest::tr("Move question")), test_(test), from_(from), to_(to) {}

TextEditCommand::TextEditCommand(QTextDocument& document)
    : QUndoCommand(EditedTest::tr("Edit text")), document_(document) {}

void TextEditCommand::undo() {
    // The edit itself lives on the document's own undo stack; this command only tells the document
    // when to undo or redo it.
    document_.undo();
    done_ = false;
}

void TextEditCommand::redo() {
    // QUndoStack calls redo on push, but the document has made the edit already, so that first
    // redo is skipped and only later redos replay it.
    if (!done_) document_.redo();
    done_ = true;
}

}  // namespace

EditedQuestion::~EditedQuestion() = default;

EditedTest::EditedTest(QObject* parent) : QObject(parent) {}

void EditedTest::markUnsaved() {
    // resetClean leaves the stack unclean whatever its index, so the test counts as unsaved even
    // before any edit, and no undo returns it to clean.
    undoStack_.resetClean();
}

void EditedTest::load(const TestDocument& document, const std::vector<QString>& importWarnings,
                      const std::vector<QString>& importLosses) {
    // aboutToReset goes out before any state changes, so listeners can let go of anything that
    // points into the old questions.
    emit aboutToReset();
    // The undo history of the previous document is dropped, because its commands refer to the
    // questions being replaced.
    undoStack_.clear();
    settings_ = document.settings;
    restOfFile_.unsetSettings = document.unsetSettings;
    restOfFile_.keptSettingColumns = document.keptSettingColumns;
    restOfFile_.keptSettingValues = document.keptSettingValues;
    restOfFile_.keptQuestionColumns = document.keptQuestionColumns;
    questions_.clear();
    for (const AuthoredQuestion& question : document.questions) {
        auto edited = std::make_shared<EditedQuestion>();
        // Banks read already packed are taken as they are; others are packed here so that every
        // question holds packed bytes.
        edited->packed = document.documentsPacked ? question : packedQuestion(question);
        // Notes are matched by position, so shorter note lists leave the remaining questions
        // without notes.
        if (questions_.size() < importWarnings.size()) edited->importWarning = importWarnings[questions_.size()];
        if (questions_.size() < importLosses.size()) edited->importLoss = importLosses[questions_.size()];
        questions_.push_back(std::move(edited));
        // Rows count from 1: the first loaded question is row 1. A row of 0 is what
        // movesOrDeletesFileRows takes as a question not from the file.
        questions_.back()->fileRow = static_cast<int>(questions_.size());
    }
    rowsInFile_ = questionCount();
    emit reset();
}

TestDocument EditedTest::toTestDocument() const {
    // restOfFile_ carries the kept columns and unset settings, and the settings and questions are
    // filled in over it.
    TestDocument document = restOfFile_;
    document.settings = settings_;
    document.questions.reserve(questions_.size());
    // Questions come out unpacked, as RTF, unlike toPackedDocument.
    for (int i = 0; i < questionCount(); ++i) document.questions.push_back(questionAsStored(i));
    return document;
}

TestDocument EditedTest::toPackedDocument() const {
    TestDocument document = restOfFile_;
    document.settings = settings_;
    document.documentsPacked = true;
    document.questions.reserve(questions_.size());
    for (const EditedQuestionPtr& edited : questions_) {
        // Only documents the teacher changed are rewritten; untouched slots keep their packed
        // bytes with no RTF round trip.
        AuthoredQuestion question = edited->packed;
        for (int slot = 0; slot < DocumentsPerQuestion; ++slot) {
            const QTextDocument* text = edited->documents[static_cast<std::size_t>(slot)].get();
            if (text && text->isModified()) storedSlot(question, slot) = packed(bytesOf(*text));
        }
        document.questions.push_back(std::move(question));
    }
    return document;
}

AuthoredQuestion EditedTest::questionAsStored(int index) const {
    const EditedQuestion& edited = *questions_.at(static_cast<std::size_t>(index));
    AuthoredQuestion question = edited.packed;
    for (int slot = 0; slot < DocumentsPerQuestion; ++slot) {
        const QTextDocument* text = edited.documents[static_cast<std::size_t>(slot)].get();
        QByteArray& bytes = storedSlot(question, slot);
        // A changed document is written afresh, while other slots are unpacked from their stored
        // bytes.
        bytes = text && text->isModified() ? bytesOf(*text) : UnpackBlob(bytes);
    }
    return question;
}

std::unique_ptr<QTextDocument> EditedTest::documentOf(const EditedQuestion& question, int slot) const {
    auto document = std::make_unique<QTextDocument>();
    // A new document is read from the stored bytes on each call, and the caller owns it.
    readRtf(UnpackBlob(storedSlot(question.packed, slot)), *document);
    return document;
}

// Documents not yet made are read for the entry and let go again, so that showing a long list
// keeps no more than its entries.
const QuestionEntry& EditedTest::entry(int question) {
    EditedQuestion& edited = *questions_.at(static_cast<std::size_t>(question));
    // The entry stays cached until the question's text changes, when the contentsChanged handler
    // in document() resets it.
    if (edited.entry) return *edited.entry;
    // read owns the documents made only for this entry; they are destroyed on return, after the
    // entry has been built.
    std::array<std::unique_ptr<QTextDocument>, DocumentsPerQuestion> read;
    std::array<const QTextDocument*, DocumentsPerQuestion> documents{};
    for (std::size_t slot = 0; slot < documents.size(); ++slot) {
        documents[slot] = edited.documents[slot].get();
        if (!documents[slot]) {
            read[slot] = documentOf(edited, static_cast<int>(slot));
            documents[slot] = read[slot].get();
        }
    }
    edited.entry = QuestionEntry{firstLine(*documents[0]), questionFlags(documents)};
    return *edited.entry;
}

QString EditedTest::plainText(int question, int slot) const {
    const EditedQuestion& edited = *questions_.at(static_cast<std::size_t>(question));
    // A document already made may hold unsaved edits, so it takes precedence over the stored
    // bytes.
    if (const QTextDocument* made = edited.documents.at(static_cast<std::size_t>(slot)).get()) return made->toPlainText();
    return documentOf(edited, slot)->toPlainText();
}

void EditedTest::editSettings(const TestSettings& settings) {
    // Pushing runs redo at once, which applies the settings.
    undoStack_.push(new SettingsCommand(*this, settings_, settings));
}

void EditedTest::applySettings(const TestSettings& settings) {
    // A setting the teacher has seen and kept is written from now on.
    restOfFile_.unsetSettings.clear();
    settings_ = settings;
    emit settingsChanged();
}

QTextDocument* EditedTest::document(int question, int slot) {
    EditedQuestion& edited = *questions_.at(static_cast<std::size_t>(question));
    auto& document = edited.documents.at(static_cast<std::size_t>(slot));
    if (!document) {
        document = documentOf(edited, slot);
        // Reading the RTF into the new document must not become an undo step or count as a change,
        // because isModified later decides whether the slot is rewritten.
        document->clearUndoRedoStacks();
        document->setModified(false);
        QTextDocument* made = document.get();
        connect(made, &QTextDocument::undoCommandAdded, this,
                [this, made] { undoStack_.push(new TextEditCommand(*made)); });
        connect(made, &QTextDocument::contentsChanged, this, [this, made] {
            // The index is looked up each time because moves, inserts and deletes shift it; a
            // document of a question that has been taken out gives -1 and is ignored.
            const int index = indexOf(made);
            if (index < 0) return;
            // Clearing the cached entry makes the list read the title and flags again.
            questions_[static_cast<std::size_t>(index)]->entry.reset();
            emit questionTextChanged(index);
        });
    }
    return document.get();
}

int EditedTest::indexOf(const QTextDocument* document) const {
    // Pointers are compared across every slot of every question; a document that no listed
    // question owns gives -1.
    for (std::size_t i = 0; i < questions_.size(); ++i)
        for (const auto& own : questions_[i]->documents)
            if (own.get() == document) return static_cast<int>(i);
    return -1;
}

void EditedTest::addQuestion(int at) {
    // Pushing runs redo, which inserts the new question at index at.
    undoStack_.push(new InsertQuestionCommand(*this, at, std::make_shared<EditedQuestion>(), tr("Add question")));
}

void EditedTest::duplicateQuestion(int index) {
    auto copy = std::make_shared<EditedQuestion>();
    // The copy is taken from the stored form, unsaved edits included, and is packed again; it has
    // no documents of its own, so it is edited apart from the original.
    copy->packed = packedQuestion(questionAsStored(index));
    undoStack_.push(new InsertQuestionCommand(*this, index + 1, copy, tr("Duplicate question")));
}

void EditedTest::deleteQuestion(int index) { undoStack_.push(new DeleteQuestionCommand(*this, index)); }

void EditedTest::moveQuestion(int from, int to) {
    // An out-of-range target or a move onto itself pushes nothing, so no empty undo step is left.
    // The caller keeps from in range.
    if (to < 0 || to >= questionCount() || from == to) return;
    undoStack_.push(new MoveQuestionCommand(*this, from, to));
}

void EditedTest::insertQuestion(int at, EditedQuestionPtr question) {
    // Begin and end signals bracket the change so a view model can update its rows in step; here
    // first and last are the same single index.
    emit questionsAboutToBeInserted(at, at);
    questions_.insert(questions_.begin() + at, std::move(question));
    emit questionsInserted(at, at);
    emit questionsChanged();
}

EditedQuestionPtr EditedTest::takeQuestion(int index) {
    // at() throws for a bad index before any signal is sent.
    EditedQuestionPtr question = questions_.at(static_cast<std::size_t>(index));
    emit questionsAboutToBeRemoved(index, index);
    questions_.erase(questions_.begin() + index);
    emit questionsRemoved(index, index);
    emit questionsChanged();
    return question;
}

void EditedTest::relocateQuestion(int from, int to) {
    emit questionAboutToBeMoved(from, to);
    // Erasing first and then inserting at to gives the meaning of to as the final index, counted
    // after the removal.
    EditedQuestionPtr question = questions_.at(static_cast<std::size_t>(from));
    questions_.erase(questions_.begin() + from);
    questions_.insert(questions_.begin() + to, std::move(question));
    emit questionMoved(from, to);
    emit questionsChanged();
}

void EditedTest::appendQuestions(const std::vector<AuthoredQuestion>& questions, const std::vector<QString>& warnings,
                                 const std::vector<QString>& losses) {
    std::vector<EditedQuestionPtr> edited;
    edited.reserve(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        auto question = std::make_shared<EditedQuestion>();
        question->packed = packedQuestion(questions[i]);
        if (i < warnings.size()) question->importWarning = warnings[i];
        if (i < losses.size()) question->importLoss = losses[i];
        edited.push_back(std::move(question));
    }
    // All the questions go in one command, so one undo removes the whole import.
    undoStack_.push(new AppendQuestionsCommand(*this, std::move(edited)));
}

void EditedTest::appendQuestions(const std::vector<EditedQuestionPtr>& questions) {
    // An empty list would signal a reversed range, first past last, so nothing is emitted instead.
    if (questions.empty()) return;
    const int first = questionCount();
    // For example, 4 questions appended to 10 are rows 10 to 13.
    const int last = first + static_cast<int>(questions.size()) - 1;
    emit questionsAboutToBeInserted(first, last);
    questions_.insert(questions_.end(), questions.begin(), questions.end());
    emit questionsInserted(first, last);
    emit questionsChanged();
}

void EditedTest::removeLastQuestions(int count) {
    if (count <= 0) return;
    // For example, removing 3 of 10 questions removes rows 7 to 9.
    const int first = questionCount() - count;
    emit questionsAboutToBeRemoved(first, questionCount() - 1);
    questions_.erase(questions_.end() - count, questions_.end());
    emit questionsRemoved(first, first + count - 1);
    emit questionsChanged();
}

const QString& EditedTest::importWarning(int index) const {
    return questions_.at(static_cast<std::size_t>(index))->importWarning;
}

QStringList EditedTest::problems(int index) {
    QStringList all = entry(index).flags.problems;
    if (const QString& loss = questions_.at(static_cast<std::size_t>(index))->importLoss; !loss.isEmpty())
        all << tr("The import lost: %1").arg(loss);
    return all;
}

QStringList EditedTest::information(int index) {
    QStringList all = entry(index).flags.information;
    if (const QString& warning = importWarning(index); !warning.isEmpty()) all << tr("Imported with a warning: %1").arg(warning);
    return all;
}

void EditedTest::markSaved() {
    // After a save the file holds the questions in their current order, so each row becomes its
    // index plus one and the row count matches.
    for (std::size_t i = 0; i < questions_.size(); ++i) questions_[i]->fileRow = static_cast<int>(i + 1);
    rowsInFile_ = questionCount();
    // setClean marks this point on the undo stack as saved, so undoing past it shows the test as
    // unsaved again.
    undoStack_.setClean();
}

// Rows kept in their places, with questions added after them, keep the meaning of earlier results.
bool EditedTest::movesOrDeletesFileRows() const {
    int kept = 0;
    for (std::size_t i = 0; i < questions_.size(); ++i) {
        const int row = questions_[i]->fileRow;
        // Questions not from the file are skipped but still take an index, so one added before a
        // file row shifts that row and counts as a move.
        if (row == 0) continue;
        // For example, with rows 1, 2, 3 edited down to 1 and 3, row 3 stands at index 1 and gives
        // true.
        if (row != static_cast<int>(i + 1)) return true;
        ++kept;
    }
    // When every kept row is in place, having fewer than the file had means the last rows were
    // deleted; for example, keeping rows 1 and 2 of 3 gives true.
    return kept < rowsInFile_;
}
