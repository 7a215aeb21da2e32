#include "FileActions.h"

#include "BankFormats.h"
#include "BankReader.h"
#include "EditedTest.h"
#include "FileTypes.h"
#include "JournalFolders.h"
#include "RecentFiles.h"
#include "RecoveryCopy.h"
#include "TeacherDialogs.h"
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestFolder.h"
#include "TestVersionStore.h"
#include "VersionedSave.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

TestDocument newDocument() {
    TestDocument document;
    document.questions.resize(1);
    return document;
}

}  // namespace

FileActions::FileActions(EditedTest& test, BankReader& banks, std::function<int(const QString& title)> attemptsOf,
                         QWidget& window)
    : QObject(&window), test_(test), banks_(banks), attemptsOf_(std::move(attemptsOf)), window_(window),
      recovery_(new RecoveryCopy(test, this)) {}

void FileActions::setPath(const QString& path) {
    path_ = path;
    emit pathChanged(path_);
}

bool FileActions::maybeSave() {
    if (!test_.isModified()) return true;
    switch (teacherDialogs().askUnsaved(window_)) {
    case UnsavedChoice::Save: return save();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: return false;
    }
    return false;
}

bool FileActions::closeTest() {
    if (!maybeSave()) return false;
    test_.load(newDocument());
    setPath(QString());
    return true;
}

bool FileActions::open() {
    if (!maybeSave()) return false;
    const FileChoice choice = teacherDialogs().askOpen(window_, testsDialogFolder(path_));
    return !choice.path.isEmpty() && loadFile(choice.path, choice.format);
}

bool FileActions::openFile(const QString& path, const QString& bankFormat) {
    return maybeSave() && loadFile(path, bankFormat);
}

bool FileActions::openImported(const ImportResult& result) {
    if (!maybeSave()) return false;
    loadUnsaved(result.document, importNotes(result, false), importNotes(result, true));
    return true;
}

bool FileActions::loadFile(const QString& path, const QString& bankFormat) {
    if (!bankFormat.isEmpty() || isBankFile(path)) return loadBank(path, bankFormat);
    try {
        test_.load(readTestDocument(path, DocumentForm::Packed));
    } catch (const std::exception& error) {
        teacherDialogs().showError(window_, tr("Open test"),
                                   tr("Cannot open %1:\n%2")
                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
    rememberRecentFile(path);
    setPath(path);
    return true;
}

bool FileActions::loadBank(const QString& path, const QString& format) {
    const std::optional<ImportResult> result = banks_.read(path, format, false);
    if (!result) return false;
    const bool imported = result->report.imported > 0;
    if (imported) loadUnsaved(result->document, importNotes(*result, false), importNotes(*result, true));
    banks_.report(path, *result);
    return imported;
}

// A test that has no file yet, or is not in it: restored, or made from a question bank.
void FileActions::loadUnsaved(const TestDocument& document, const std::vector<QString>& importWarnings,
                              const std::vector<QString>& importLosses) {
    test_.load(document, importWarnings, importLosses);
    test_.markUnsaved();
    setPath(QString());
}

void FileActions::offerRecovery() {
    if (!RecoveryCopy::exists()) return;
    if (teacherDialogs().askRestore(window_)) {
        try {
            // Restored work is in no file yet: closing asks about it like any unsaved change.
            loadUnsaved(RecoveryCopy::read());
            return;
        } catch (const std::exception&) {
            teacherDialogs().showWarning(window_, tr("Restore unsaved test"), tr("The unsaved copy cannot be read."));
        }
    }
    recovery_->discard();
}

bool FileActions::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool FileActions::saveAs() {
    QString path = teacherDialogs().askSavePath(window_, path_.isEmpty() ? testsDialogFolder({}) : path_);
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += ".qzt";
    return saveTo(path);
}

bool FileActions::saveTo(const QString& path) {
    const HistoryAnswer answer = askAboutHistory(path);
    switch (answer.choice) {
    case HistoryChoice::SaveAnyway: return writeTo(path);
    case HistoryChoice::SaveAsNewTest: return saveAsNewTest(answer.newTitle);
    case HistoryChoice::Cancel: return false;
    }
    return false;
}

// Results name their test by its title and their questions by row: rows deleted or moved in the
// open test's own file change what earlier attempts mean, and the teacher decides.
HistoryAnswer FileActions::askAboutHistory(const QString& path) {
    const HistoryAnswer unchanged{HistoryChoice::SaveAnyway, {}};
    if (path != path_ || !attemptsOf_ || !test_.movesOrDeletesFileRows()) return unchanged;
    QString title;
    try {
        title = recordedTitleOf(path);
    } catch (const std::exception&) {
        return unchanged;  // a file that does not read is no test anyone has taken
    }
    const int attempts = attemptsOf_(title);
    return attempts > 0 ? teacherDialogs().askHistoryChange(window_, title, attempts) : unchanged;
}

// The open file stays as the earlier attempts knew it; the changes go to a new file, under a
// title of their own so that new results do not mix with the old ones.
bool FileActions::saveAsNewTest(const QString& title) {
    if (title.trimmed().isEmpty()) return false;
    TestSettings settings = test_.settings();
    settings.title = title.trimmed();
    test_.editSettings(settings);
    return saveAs();
}

bool FileActions::writeTo(const QString& path) {
    try {
        saveKeepingVersions(path, test_.toPackedDocument(), versionsFolderOf(path, configuredVersionsFolder()));
    } catch (const std::exception& error) {
        teacherDialogs().showError(window_, tr("Save test"),
                                   tr("The test was not saved to %1; the file there is unchanged.\n%2")
                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
    test_.markSaved();
    rememberRecentFile(path);
    setPath(path);
    return true;
}
