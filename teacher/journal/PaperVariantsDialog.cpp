/*
 * Asks for the number of variants, the questions in each and the PDF path. On OK it draws the
 * variants on the window's thread and then writes the PDF and its answer key on a worker thread,
 * while a local event loop waits. When writing fails, the returned text is shown in red and the
 * dialog stays open. makePaperVariants refuses a test without questions, runs the dialog, and on
 * success reports both file paths.
 */
#include "PaperVariantsDialog.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtConcurrent>
#include <algorithm>

PaperVariantsDialog::PaperVariantsDialog(const PaperTest& test, int usualQuestions, QWidget* parent)
    : QDialog(parent), test_(test), variants_(new QSpinBox(this)), questionsEach_(new QSpinBox(this)),
      path_(new QLineEdit(this)), problem_(new QLabel(this)) {
    setWindowTitle(tr("Paper variants: %1").arg(test.title));
    // At most as many questions as the test has rows, capped by SlotCount, and never below 1, so
    // the spin box range stays valid even for zero rows.
    const int most = std::max(1, std::min(int(test.rows.size()), SlotCount));
    variants_->setRange(1, 100);
    variants_->setValue(2);
    questionsEach_->setRange(1, most);
    // usualQuestions is clamped into the range: 0 becomes 1, and anything above the maximum
    // becomes the maximum.
    questionsEach_->setValue(std::clamp(usualQuestions, 1, most));
    // Variants go to the teacher's documents, not to the results folder the workstations write to.
    path_->setText(QDir::toNativeSeparators(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                                .filePath(tr("variants") + QStringLiteral(".pdf"))));
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 50);  // a whole path is read at a glance
    auto* browse = new QPushButton(tr("Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &PaperVariantsDialog::choosePath);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(tr("Variants:"), variants_);
    form->addRow(tr("Questions in each (of %1):").arg(test.rows.size()), questionsEach_);
    form->addRow(tr("PDF file:"), pathRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("The answer key is written beside it, with \"-key\" added to the name."), this));
    problem_->setStyleSheet(QStringLiteral("color: #a00000"));
    problem_->setWordWrap(true);
    // The red label stays hidden until a failed accept() fills it.
    problem_->hide();
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString PaperVariantsDialog::pdfPath() const {
    QString path = QDir::fromNativeSeparators(path_->text().trimmed());
    // The suffix check ignores case, so "exam.PDF" is kept as it is and "exam" becomes "exam.pdf".
    // Empty text stays empty, so accept() can ask for a file.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return path;
}

void PaperVariantsDialog::choosePath() {
    const QString path = QFileDialog::getSaveFileName(this, windowTitle(), pdfPath(), tr("PDF (*.pdf)"));
    // Cancelling the file dialog returns an empty path and leaves the field unchanged.
    if (!path.isEmpty()) path_->setText(QDir::toNativeSeparators(path));
}

// Pages of many variants take seconds to paint: they are painted off the window's thread, with a
// busy indicator past a second. The draw stays here, since it uses the student program's state.
QString PaperVariantsDialog::write(const QString& path) {
    // The draw runs here before the worker starts. The lambda below captures test_ by value, so
    // the worker reads its own copy and not the dialog's reference.
    std::vector<PaperVariant> variants = drawVariants(test_, variants_->value(), questionsEach_->value());
    QFutureWatcher<QString> watcher;
    QEventLoop waiting;
    // The loop quits when the future finishes, and exec() below is what waits for that.
    connect(&watcher, &QFutureWatcher<QString>::finished, &waiting, &QEventLoop::quit);
    // A range of 0 to 0 shows a busy indicator with no progress. The empty cancel text means there
    // is no Cancel button.
    QProgressDialog busy(tr("Writing the variants..."), QString(), 0, 0, this);
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(1000);
    // The local loop keeps handling window events, so disabling the dialog stops a second OK or an
    // edit while the files are written.
    setEnabled(false);
    watcher.setFuture(QtConcurrent::run([path, test = test_, variants = std::move(variants)] {
        return writeVariantsWithKey(path, test, variants);
    }));
    waiting.exec();
    setEnabled(true);
    // The future has finished by the time the loop quits, so result() does not block.
    return watcher.result();
}

void PaperVariantsDialog::accept() {
    const QString path = pdfPath();
    // An empty path skips writing altogether.
    const QString error = path.isEmpty() ? tr("Choose the PDF file.") : write(path);
    if (error.isEmpty()) {
        QDialog::accept();
        return;
    }
    problem_->setText(error);  // it names the file and the reason
    problem_->show();
}

void makePaperVariants(QWidget* parent, const PaperTest& test, int usualQuestions) {
    // The empty test is refused before the dialog, whose spin box would otherwise offer 1 question
    // from 0.
    if (test.rows.empty()) {
        QMessageBox::warning(parent, PaperVariantsDialog::tr("Paper variants: %1").arg(test.title),
                             PaperVariantsDialog::tr("The test has no questions."));
        return;
    }
    PaperVariantsDialog dialog(test, usualQuestions, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // pdfPath() is read again from the dialog after exec(), giving the same path that was written,
    // with ".pdf" added.
    QMessageBox::information(parent, dialog.windowTitle(),
                             PaperVariantsDialog::tr("The variants are in %1, the answer key in %2.")
                                 .arg(QDir::toNativeSeparators(dialog.pdfPath()),
                                      QDir::toNativeSeparators(answerKeyPathFor(dialog.pdfPath()))));
}
