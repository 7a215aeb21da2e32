#pragma once
// Paper variants of a test, asked for in one dialog: how many variants, how many questions in
// each, and the PDF to write; the answer key goes beside it. The journal and the editor both
// make variants through makePaperVariants.
#include "PaperVariants.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;

class PaperVariantsDialog : public QDialog {
    Q_OBJECT
public:
    // usualQuestions: as many as the test's attempts ask, offered first.
    PaperVariantsDialog(const PaperTest& test, int usualQuestions, QWidget* parent = nullptr);

    QSpinBox* variants() const { return variants_; }
    QSpinBox* questionsEach() const { return questionsEach_; }
    QLineEdit* path() const { return path_; }
    QLabel* problem() const { return problem_; }
    QString pdfPath() const;  // the file named, ".pdf" added when missing
    // Draws and writes the variants and the key; the dialog stays open with the reason when that fails.
    void accept() override;

private:
    void choosePath();
    QString write(const QString& path);  // empty on success, otherwise why not

    const PaperTest& test_;
    QSpinBox* variants_;
    QSpinBox* questionsEach_;
    QLineEdit* path_;
    QLabel* problem_;
};

// Asks, writes, and tells where the answer key went.
void makePaperVariants(QWidget* parent, const PaperTest& test, int usualQuestions);
