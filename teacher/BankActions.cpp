/*
 * Runs the editor's question-bank import and export. Each public entry asks for a file through the
 * teacher dialogs, starting in the folder worked out from the open test's path, then does the
 * work. An import is read by the BankReader, which shows its own errors and summary. The questions
 * then go either into a new test through FileActions or onto the end of the edited test as one
 * undoable append. An export writes the edited test's document in the chosen format and reports
 * either the failure or how many questions went out.
 */
#include "BankActions.h"

#include "BankFormats.h"
#include "BankReader.h"
#include "EditedTest.h"
#include "FileActions.h"
#include "RecentFiles.h"
#include "TeacherDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

BankActions::BankActions(EditedTest& test, FileActions& files, BankReader& reader, QWidget& window)
    : QObject(&window), test_(test), files_(files), reader_(reader), window_(window) {}

bool BankActions::importBank() {
    const ImportChoice choice = teacherDialogs().askImport(window_, testsDialogFolder(files_.path()));
    // An empty path means the dialog was cancelled, and the short-circuit keeps importFile from
    // running.
    return !choice.path.isEmpty() && importFile(choice.path, choice.format, choice.trimChoices);
}

bool BankActions::importFile(const QString& path, const QString& format, bool trimChoices) {
    const std::optional<ImportResult> result = reader_.read(path, format, trimChoices);
    if (!result) return false;
    // A bank that read but gave no questions still gets its report, so the teacher sees why, and
    // nothing is added.
    if (result->report.imported == 0) {
        reader_.report(path, *result);
        return false;
    }
    switch (importTarget()) {
    case ImportTarget::Cancel: return false;
    case ImportTarget::NewTest:
        // A refused open returns before the report, so the summary only follows an import that
        // landed somewhere.
        if (!files_.openImported(*result)) return false;
        break;
    case ImportTarget::Append:
        // The notes are split by kind: false gives the informational warnings and true the losses,
        // each lined up by question index with the appended questions.
        test_.appendQuestions(result->document.questions, importNotes(*result, false), importNotes(*result, true));
        break;
    }
    reader_.report(path, *result);
    return true;
}

// A new test nobody has typed into yet has nothing to append to: its blank question would only
// stand first with a problem marker.
ImportTarget BankActions::importTarget() {
    if (files_.path().isEmpty() && !test_.isModified()) return ImportTarget::NewTest;
    return teacherDialogs().askImportTarget(window_);
}

bool BankActions::exportBank() {
    const FileChoice choice = teacherDialogs().askExport(window_, testsDialogFolder(files_.path()));
    return !choice.path.isEmpty() && exportTo(choice.path, choice.format);
}

bool BankActions::exportTo(const QString& path, const QString& format) {
    try {
        exportBankFile(test_.toTestDocument(), path, format);
    } catch (const std::exception& error) {
        teacherDialogs().showError(window_, tr("Export questions"),
                                   tr("The questions were not exported to %1:\n%2")
                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
    // The count is of the whole edited test, which is what exportBankFile was given.
    teacherDialogs().showSummary(
        window_, tr("%1 questions exported to %2.").arg(test_.questionCount()).arg(QFileInfo(path).fileName()), QString());
    return true;
}
