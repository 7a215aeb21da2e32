/*
 * Shows the six documents of one question of the EditedTest in six QuestionTextEdits, the question
 * across the top and the answers two to a row beneath it. For an index outside the test, and
 * whenever the test is about to reset, each editor gets a blank document of its own and is
 * disabled. It tracks which editor last got the focus and reports it, and keeps the undo and redo
 * keys from the editors.
 */
#include "QuestionEditor.h"

#include "EditedTest.h"
#include "QuestionTextEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

QuestionEditor::QuestionEditor(EditedTest& test, QWidget* parent) : QWidget(parent), test_(test) {
    setObjectName("questionEditor");
    auto* grid = new QGridLayout(this);
    for (int slot = 0; slot < DocumentsPerQuestion; ++slot) {
        auto* edit = new QuestionTextEdit;
        edit->setObjectName(slot == 0 ? QString("question") : QString("answer%1").arg(slot));
        edit->setAcceptRichText(true);
        edit->installEventFilter(this);
        blanks_[static_cast<std::size_t>(slot)] = new QTextDocument(this);
        editors_[static_cast<std::size_t>(slot)] = edit;
        const QString label = slot == 0   ? tr("Question")
                              : slot == 1 ? tr("Correct answer")
                                          : tr("Answer %1").arg(slot);
        auto* caption = new QLabel(label);
        caption->setBuddy(edit);
        if (slot == 1) caption->setStyleSheet("font-weight: bold; color: darkgreen");
        // Each slot takes two rows, caption then editor: slot 0 rows 0–1 across both columns;
        // slots 1 and 2 rows 2–3, columns 0 and 1; slots 3 and 4 rows 4–5; slot 5 rows 6–7, column
        // 0.
        const int row = slot == 0 ? 0 : 2 + 2 * ((slot - 1) / 2);
        const int column = slot == 0 ? 0 : (slot - 1) % 2;
        grid->addWidget(caption, row, column, 1, slot == 0 ? 2 : 1);
        grid->addWidget(edit, row + 1, column, 1, slot == 0 ? 2 : 1);
    }
    // Row 1 holds the question's editor, so it gets most of the extra height.
    grid->setRowStretch(1, 3);
    active_ = editors_[0];
    // Before the test's questions are replaced, the editors let go of documents that belong to
    // them.
    connect(&test_, &EditedTest::aboutToReset, this, [this] { showQuestion(-1); });
    showQuestion(-1);
}

void QuestionEditor::showQuestion(int index) {
    const bool valid = index >= 0 && index < test_.questionCount();
    for (int slot = 0; slot < DocumentsPerQuestion; ++slot) {
        QTextEdit* edit = editors_[static_cast<std::size_t>(slot)];
        // test_.document makes a question's document on first use and keeps it, so edits stay in
        // the test after another question is shown.
        edit->setDocument(valid ? test_.document(index, slot) : blanks_[static_cast<std::size_t>(slot)]);
        edit->setEnabled(valid);
    }
}

bool QuestionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Only the six editors install this filter, so the cast holds.
        active_ = static_cast<QTextEdit*>(watched);
        emit activeEditorChanged(active_);
    }
    // Undo and redo belong to the whole test, not to the one editor's document.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // An ignored override keeps the editor from claiming the key for its own document's
            // undo, so the shortcut goes on to the test's undo stack.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
