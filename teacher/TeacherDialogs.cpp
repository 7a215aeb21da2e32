/*
 * QtTeacherDialogs shows Qt message boxes and file dialogs behind the TeacherDialogs interface.
 * teacherDialogs returns what setTeacherDialogs last set, the Qt ones at start and after a null;
 * qtTeacherDialogs returns the Qt ones whatever is set. Each ask method turns the button clicked
 * into a choice, and any other ending, Escape or closing the box, gives the cancel choice or an
 * empty result. Object names on some dialogs let them be found by name.
 */
#include "TeacherDialogs.h"

#include "FileTypes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class QtTeacherDialogs final : public TeacherDialogs {
    // Translations are looked up under the context TeacherDialogs, not the class's own name.
    Q_DECLARE_TR_FUNCTIONS(TeacherDialogs)

public:
    UnsavedChoice askUnsaved(QWidget& parent) override;
    bool askRestore(QWidget& parent) override;
    HistoryAnswer askHistoryChange(QWidget& parent, const QString& title, int attempts) override;
    FileChoice askOpen(QWidget& parent, const QString& folder) override;
    QString askSavePath(QWidget& parent, const QString& suggested) override;
    ImportChoice askImport(QWidget& parent, const QString& folder) override;
    ImportTarget askImportTarget(QWidget& parent) override;
    FileChoice askExport(QWidget& parent, const QString& folder) override;
    void showSummary(QWidget& parent, const QString& headline, const QString& summary) override;
    void showError(QWidget& parent, const QString& title, const QString& message) override {
        QMessageBox::critical(&parent, title, message);
    }
    void showWarning(QWidget& parent, const QString& title, const QString& message) override {
        QMessageBox::warning(&parent, title, message);
    }
    std::chrono::milliseconds progressDelay() const override { return std::chrono::milliseconds(400); }
};

UnsavedChoice QtTeacherDialogs::askUnsaved(QWidget& parent) {
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"), tr("The test has unsaved changes. Save them?"),
                    QMessageBox::NoButton, &parent);
    // Save is the default, so Enter saves.
    QPushButton* saveButton = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discardButton = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.exec();
    // The buttons are told apart by pointer; Cancel, Escape and closing all fall through to
    // Cancel.
    if (box.clickedButton() == saveButton) return UnsavedChoice::Save;
    if (box.clickedButton() == discardButton) return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

bool QtTeacherDialogs::askRestore(QWidget& parent) {
    // Any answer but Yes, closing the box among them, is taken as no.
    return QMessageBox::question(&parent, tr("Restore unsaved test"),
                                 tr("The editor closed without saving a test last time. "
                                    "Restore the unsaved copy?")) == QMessageBox::Yes;
}

HistoryAnswer QtTeacherDialogs::askHistoryChange(QWidget& parent, const QString& title, int attempts) {
    // tr fills %n with attempts first, then arg puts the title in %1: 3 attempts of "Fractions"
    // reads "3 attempts of the test "Fractions"".
    QMessageBox box(QMessageBox::Warning, tr("Questions deleted or moved"),
                    tr("The results folder holds %n attempt(s) of the test \"%1\". This save deletes or moves "
                       "questions, so the rows those results name would hold other questions.",
                       nullptr, attempts).arg(title),
                    QMessageBox::NoButton, &parent);
    box.setInformativeText(tr("Save as a new test: this file stays as the students saw it, and the changes go "
                              "to a new file with a new title.\nSave anyway: the file is replaced; the journal "
                              "shows earlier attempts with the version kept in the versions folder."));
    QPushButton* newTest = box.addButton(tr("Save as a new test..."), QMessageBox::AcceptRole);
    QPushButton* anyway = box.addButton(tr("Save anyway"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // The safe choice is the default: Enter keeps the file as the students saw it.
    box.setDefaultButton(newTest);
    box.exec();
    if (box.clickedButton() == anyway) return {HistoryChoice::SaveAnyway, {}};
    // Cancel, Escape and closing the box end here.
    if (box.clickedButton() != newTest) return {HistoryChoice::Cancel, {}};
    bool accepted = false;
    // The suggested title is the old one with " (new)": "Fractions" becomes "Fractions (new)".
    const QString newTitle = QInputDialog::getText(&parent, tr("Save as a new test"), tr("Title of the new test:"),
                                                   QLineEdit::Normal, tr("%1 (new)").arg(title), &accepted);
    // Cancelling the title dialog gives the default answer, not a save as a new test.
    return accepted ? HistoryAnswer{HistoryChoice::SaveAsNewTest, newTitle} : HistoryAnswer{};
}

FileChoice QtTeacherDialogs::askOpen(QWidget& parent, const QString& folder) {
    QString filter;
    // filter receives the type the teacher chose, which formatOfFilter turns into a format; a
    // cancelled dialog gives an empty path.
    const QString path = QFileDialog::getOpenFileName(&parent, tr("Open test"), folder, openFilter(), &filter);
    return {path, formatOfFilter(filter)};
}

QString QtTeacherDialogs::askSavePath(QWidget& parent, const QString& suggested) {
    // Empty when the dialog is cancelled.
    return QFileDialog::getSaveFileName(&parent, tr("Save test as"), suggested, testsFilter());
}

// Qt's own file dialog, which can hold the import's option below its file types.
ImportChoice QtTeacherDialogs::askImport(QWidget& parent, const QString& folder) {
    QFileDialog dialog(&parent, tr("Import questions"), folder, importFilter());
    dialog.setObjectName("importFile");
    // Only Qt's own dialog has a grid layout the check box can join.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* trim = new QCheckBox(tr("Keep questions with more than five answers: the correct one and the first four "
                                  "wrong ones"));
    trim->setObjectName("trimChoices");
    // Put in a new row below the last, spanning to the last column; with no grid layout the box is
    // not shown and its option stays unchecked.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(trim, grid->rowCount(), 0, 1, -1);
    // A cancelled dialog gives the default choice, with no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // ExistingFile lets one file be chosen, so the first is the only one.
    return {dialog.selectedFiles().first(), formatOfFilter(dialog.selectedNameFilter()), trim->isChecked()};
}

ImportTarget QtTeacherDialogs::askImportTarget(QWidget& parent) {
    QMessageBox box(QMessageBox::Question, tr("Import questions"),
                    tr("Make a new test of the imported questions, or append them to the open test?"),
                    QMessageBox::NoButton, &parent);
    box.setObjectName("importTarget");
    QPushButton* newTest = box.addButton(tr("New test"), QMessageBox::AcceptRole);
    QPushButton* append = box.addButton(tr("Append"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Enter appends to the open test.
    box.setDefaultButton(append);
    box.exec();
    if (box.clickedButton() == newTest) return ImportTarget::NewTest;
    if (box.clickedButton() == append) return ImportTarget::Append;
    return ImportTarget::Cancel;
}

// The format follows the chosen type; a name without an ending gets the type's.
FileChoice QtTeacherDialogs::askExport(QWidget& parent, const QString& folder) {
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(&parent, tr("Export questions"), folder, exportFilter(), &chosen);
    // A cancelled dialog gives an empty choice, and no ending is added.
    if (path.isEmpty()) return {};
    const QString format = formatOfFilter(chosen);
    return {withEndingOf(path, format), format};
}

void QtTeacherDialogs::showSummary(QWidget& parent, const QString& headline, const QString& summary) {
    QDialog dialog(&parent);
    dialog.setObjectName("bankSummary");
    // The title follows the summary: an import has one to show, an export only a headline.
    dialog.setWindowTitle(summary.isEmpty() ? tr("Export questions") : tr("Import questions"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption = new QLabel(headline);
    caption->setWordWrap(true);
    caption->setMinimumWidth(420);
    layout->addWidget(caption);
    if (!summary.isEmpty()) {
        auto* text = new QPlainTextEdit(summary);
        text->setReadOnly(true);
        // A fixed-width font keeps text lined up with spaces in line.
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text->setMinimumSize(720, 240);
        layout->addWidget(text);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK is the only button; closing the window also ends the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

QtTeacherDialogs realDialogs;
// Starts at the Qt dialogs; setTeacherDialogs changes it.
TeacherDialogs* current = &realDialogs;

}  // namespace

// A null puts the Qt dialogs back.
void setTeacherDialogs(TeacherDialogs* replacement) { current = replacement ? replacement : &realDialogs; }

TeacherDialogs& teacherDialogs() { return *current; }

TeacherDialogs& qtTeacherDialogs() { return realDialogs; }
