#include "EditedTest.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "UndoCommands.h"

#include <QTextDocument>

namespace {

QByteArray& storedSlot(AuthoredQuestion& question, int slot) {
    return slot == 0 ? question.question : question.answers[static_cast<std::size_t>(slot - 1)];
}

QByteArray bytesOf(const QTextDocument& document) {
    if (document.isEmpty()) return {};
    return writeRtf(document);
}

}  // namespace

EditedQuestion::~EditedQuestion() = default;

EditedTest::EditedTest(QObject* parent) : QObject(parent) {}

void EditedTest::markUnsaved() {
    undoStack_.resetClean();
}

void EditedTest::load(const TestDocument& document, const std::vector<QString>& importWarnings) {
    emit aboutToReset();
    undoStack_.clear();
    settings_ = document.settings;
    restOfFile_.unsetSettings = document.unsetSettings;
    restOfFile_.keptSettingColumns = document.keptSettingColumns;
    restOfFile_.keptSettingValues = document.keptSettingValues;
    restOfFile_.keptQuestionColumns = document.keptQuestionColumns;
    questions_.clear();
    for (const AuthoredQuestion& question : document.questions) {
        auto edited = std::make_shared<EditedQuestion>();
        edited->stored = question;
        if (questions_.size() < importWarnings.size()) edited->importWarning = importWarnings[questions_.size()];
        questions_.push_back(std::move(edited));
    }
    emit reset();
}

TestDocument EditedTest::toTestDocument() const {
    TestDocument document = restOfFile_;
    document.settings = settings_;
    document.questions.reserve(questions_.size());
    for (int i = 0; i < questionCount(); ++i) document.questions.push_back(questionAsStored(i));
    return document;
}

AuthoredQuestion EditedTest::questionAsStored(int index) const {
    const EditedQuestion& edited = *questions_.at(static_cast<std::size_t>(index));
    AuthoredQuestion question = edited.stored;
    for (int slot = 0; slot < DocumentsPerQuestion; ++slot) {
        const QTextDocument* text = edited.documents[static_cast<std::size_t>(slot)].get();
        if (text && text->isModified()) storedSlot(question, slot) = bytesOf(*text);
    }
    return question;
}

void EditedTest::editSettings(const TestSettings& settings) {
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
        document = std::make_unique<QTextDocument>();
        readRtf(storedSlot(edited.stored, slot), *document);
        document->clearUndoRedoStacks();
        document->setModified(false);
        QTextDocument* made = document.get();
        connect(made, &QTextDocument::undoCommandAdded, this,
                [this, made] { undoStack_.push(new TextEditCommand(*made)); });
        connect(made, &QTextDocument::contentsChanged, this, [this, made] {
            const int index = indexOf(made);
            if (index >= 0) emit questionTextChanged(index);
        });
    }
    return document.get();
}

int EditedTest::indexOf(const QTextDocument* document) const {
    for (std::size_t i = 0; i < questions_.size(); ++i)
        for (const auto& own : questions_[i]->documents)
            if (own.get() == document) return static_cast<int>(i);
    return -1;
}

void EditedTest::addQuestion(int at) {
    undoStack_.push(new InsertQuestionCommand(*this, at, std::make_shared<EditedQuestion>(), tr("Add question")));
}

void EditedTest::duplicateQuestion(int index) {
    auto copy = std::make_shared<EditedQuestion>();
    copy->stored = questionAsStored(index);
    undoStack_.push(new InsertQuestionCommand(*this, index + 1, copy, tr("Duplicate question")));
}

void EditedTest::deleteQuestion(int index) { undoStack_.push(new DeleteQuestionCommand(*this, index)); }

void EditedTest::moveQuestion(int from, int to) {
    if (to < 0 || to >= questionCount() || from == to) return;
    undoStack_.push(new MoveQuestionCommand(*this, from, to));
}

void EditedTest::insertQuestion(int at, EditedQuestionPtr question) {
    questions_.insert(questions_.begin() + at, std::move(question));
    emit questionsChanged();
}

EditedQuestionPtr EditedTest::takeQuestion(int index) {
    EditedQuestionPtr question = questions_.at(static_cast<std::size_t>(index));
    questions_.erase(questions_.begin() + index);
    emit questionsChanged();
    return question;
}

void EditedTest::relocateQuestion(int from, int to) {
    EditedQuestionPtr question = questions_.at(static_cast<std::size_t>(from));
    questions_.erase(questions_.begin() + from);
    questions_.insert(questions_.begin() + to, std::move(question));
    emit questionsChanged();
}

void EditedTest::appendQuestions(const std::vector<AuthoredQuestion>& questions, const std::vector<QString>& warnings) {
    std::vector<EditedQuestionPtr> edited;
    edited.reserve(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        auto question = std::make_shared<EditedQuestion>();
        question->stored = questions[i];
        if (i < warnings.size()) question->importWarning = warnings[i];
        edited.push_back(std::move(question));
    }
    undoStack_.push(new AppendQuestionsCommand(*this, std::move(edited)));
}

void EditedTest::appendQuestions(const std::vector<EditedQuestionPtr>& questions) {
    questions_.insert(questions_.end(), questions.begin(), questions.end());
    emit questionsChanged();
}

void EditedTest::removeLastQuestions(int count) {
    questions_.erase(questions_.end() - count, questions_.end());
    emit questionsChanged();
}

const QString& EditedTest::importWarning(int index) const {
    return questions_.at(static_cast<std::size_t>(index))->importWarning;
}
