#pragma once
// The rich-text editor of one document of a question: pictures pasted into it become part of
// the document, so they are saved with it.
#include <QTextEdit>

class QImage;

// Inserts the picture at the cursor, kept in the document's resources.
void insertPicture(QTextEdit& edit, const QImage& image);

class QuestionTextEdit : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
