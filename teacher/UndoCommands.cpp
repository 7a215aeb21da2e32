/*
 * Gives each undo command its label in the undo menu, merges the successive settings changes of
 * title typing into one step, and makes text edits defer to the QTextDocument that recorded them.
 */
#include "UndoCommands.h"

#include <QTextDocument>

SettingsCommand::SettingsCommand(EditedTest& test, const TestSettings& before, const TestSettings& after)
    : QUndoCommand(EditedTest::tr("Change settings")), test_(test), before_(before), after_(after) {}

namespace {

// True when the two settings agree on questions per test, minutes, points, return and running
// score, whatever their titles.
bool differOnlyInTitle(TestSettings a, const TestSettings& b) {
    a.title = b.title;
    return a.questionsPerTest == b.questionsPerTest && a.minutes == b.minutes && a.pointsTenths == b.pointsTenths &&
           a.allowReturn == b.allowReturn && a.runningScore == b.runningScore;
}

}  // namespace

bool SettingsCommand::mergeWith(const QUndoCommand* other) {
    // QUndoStack offers a merge only between commands with the same id(), and only SettingsCommand
    // returns 1 here, so the cast holds.
    const auto* next = static_cast<const SettingsCommand*>(other);
    // Only keystrokes in the title merge; every other change stays its own step.
    if (!differOnlyInTitle(before_, after_) || !differOnlyInTitle(next->before_, next->after_)) return false;
    // The merged step keeps its own before_ and takes the later after_, so one undo restores the
    // title as it was before the typing began.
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
    document_.undo();
    // Once undone, the next redo has to ask the document to redo the edit again.
    done_ = false;
}

void TextEditCommand::redo() {
    // QUndoStack::push calls redo at once, and the document has already made the edit then, so
    // that first call does nothing.
    if (!done_) document_.redo();
    done_ = true;
}
