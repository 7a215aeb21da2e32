#include "FileActions.h"

#include "BankActions.h"
#include "EditedTest.h"
#include "JournalFolders.h"
#include "RecentFiles.h"
#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestFolder.h"
#include "TestVersionStore.h"
#include "VersionedSave.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

constexpr int RecoveryIntervalMs = 60 * 1000;

TestDocument newDocument() {
    TestDocument document;
    document.questions.resize(1);
    return document;
}

}  // namespace

FileActions::FileActions(EditedTest& test, QWidget& window) : QObject(&window), test_(test), window_(window) {
    askUnsaved = [this] { return askUnsavedWithDialog(); };
    askSavePath = [this] { return askSavePathWithDialog(); };
    askHistoryChange = [this](const QString& title, int attempts) { return askHistoryChangeWithDialog(title, attempts); };
    askRestore = [this] {
        return QMessageBox::question(&window_, tr("Restore unsaved test"),
                                     tr("The editor closed without saving a test last time. "
                                        "Restore the unsaved copy?")) == QMessageBox::Yes;
    };
    recoveryTimer_.setInterval(RecoveryIntervalMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &FileActions::writeRecoveryCopy);
    recoveryTimer_.start();
}

void FileActions::setPath(const QString& path) {
    path_ = path;
    emit pathChanged(path_);
}

void FileActions::newTest() {
    if (!confirmLoss()) return;
    test_.load(newDocument());
    setPath(QString());
}

bool FileActions::open() {
    if (!confirmLoss()) return false;
    QString filter;
    const QString path = QFileDialog::getOpenFileName(&window_, tr("Open test"), testsDialogFolder(path_),
                                                      BankActions::openFilter(), &filter);
    return !path.isEmpty() && openFile(path, BankActions::formatOfFilter(filter));
}

bool FileActions::openFile(const QString& path, const QString& bankFormat) {
    if (openBank && (!bankFormat.isEmpty() || BankActions::isBankFile(path))) return openBank(path, bankFormat);
    try {
        test_.load(readTestDocument(path, DocumentForm::Packed));
    } catch (const std::exception& error) {
        QMessageBox::critical(&window_, tr("Open test"),
                              tr("Cannot open %1:\n%2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
    rememberRecentFile(path);
    setPath(path);
    return true;
}

void FileActions::loadUnsaved(const TestDocument& document, const std::vector<QString>& importWarnings,
                              const std::vector<QString>& importLosses) {
    test_.load(document, importWarnings, importLosses);
    test_.markUnsaved();
    setPath(QString());
}

bool FileActions::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool FileActions::saveAs() {
    QString path = askSavePath();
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
    if (path != path_ || !attemptsOf || !test_.movesOrDeletesFileRows()) return unchanged;
    QString title;
    try {
        title = recordedTitleOf(path);
    } catch (const std::exception&) {
        return unchanged;  // a file that does not read is no test anyone has taken
    }
    const int attempts = attemptsOf(title);
    return attempts > 0 ? askHistoryChange(title, attempts) : unchanged;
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
        QMessageBox::critical(&window_, tr("Save test"),
                              tr("The test was not saved to %1; the file there is unchanged.\n%2")
                                  .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
    test_.markSaved();
    QFile::remove(recoveryPath());
    rememberRecentFile(path);
    setPath(path);
    return true;
}

bool FileActions::closeTest() {
    if (!confirmLoss()) return false;
    QFile::remove(recoveryPath());
    test_.load(newDocument());
    setPath(QString());
    return true;
}

bool FileActions::confirmLoss() {
    if (!test_.isModified()) return true;
    switch (askUnsaved()) {
    case UnsavedChoice::Save: return save();
    case UnsavedChoice::Discard: QFile::remove(recoveryPath()); return true;
    case UnsavedChoice::Cancel: return false;
    }
    return false;
}

UnsavedChoice FileActions::askUnsavedWithDialog() {
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"),
                    tr("The test has unsaved changes. Save them?"), QMessageBox::NoButton, &window_);
    QPushButton* saveButton = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discardButton = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.exec();
    if (box.clickedButton() == saveButton) return UnsavedChoice::Save;
    if (box.clickedButton() == discardButton) return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

HistoryAnswer FileActions::askHistoryChangeWithDialog(const QString& title, int attempts) {
    QMessageBox box(QMessageBox::Warning, tr("Questions deleted or moved"),
                    tr("The results folder holds %n attempt(s) of the test \"%1\". This save deletes or moves "
                       "questions, so the rows those results name would hold other questions.",
                       nullptr, attempts).arg(title),
                    QMessageBox::NoButton, &window_);
    box.setInformativeText(tr("Save as a new test: this file stays as the students saw it, and the changes go "
                              "to a new file with a new title.\nSave anyway: the file is replaced; the journal "
                              "shows earlier attempts with the version kept in the versions folder."));
    QPushButton* newTest = box.addButton(tr("Save as a new test..."), QMessageBox::AcceptRole);
    QPushButton* anyway = box.addButton(tr("Save anyway"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(newTest);
    box.exec();
    if (box.clickedButton() == anyway) return {HistoryChoice::SaveAnyway, {}};
    if (box.clickedButton() != newTest) return {HistoryChoice::Cancel, {}};
    bool accepted = false;
    const QString newTitle = QInputDialog::getText(&window_, tr("Save as a new test"), tr("Title of the new test:"),
                                                   QLineEdit::Normal, tr("%1 (new)").arg(title), &accepted);
    return accepted ? HistoryAnswer{HistoryChoice::SaveAsNewTest, newTitle} : HistoryAnswer{};
}

QString FileActions::askSavePathWithDialog() {
    const QString suggested = path_.isEmpty() ? testsDialogFolder({}) : path_;
    return QFileDialog::getSaveFileName(&window_, tr("Save test as"), suggested, tr("Tests (*.qzt)"));
}

QString FileActions::recoveryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery.qzt";
}

void FileActions::writeRecoveryCopy() {
    if (!test_.isModified()) return;
    QDir().mkpath(QFileInfo(recoveryPath()).path());
    try {
        writeTestDocument(recoveryPath(), test_.toPackedDocument());
    } catch (const std::exception&) {
        // The copy is a courtesy: the teacher still has the open document and Save.
    }
}

void FileActions::offerRecovery() {
    if (!QFileInfo::exists(recoveryPath())) return;
    if (askRestore()) {
        try {
            // Restored work is in no file yet: closing asks about it like any unsaved change.
            loadUnsaved(readTestDocument(recoveryPath(), DocumentForm::Packed));
            return;
        } catch (const std::exception&) {
            QMessageBox::warning(&window_, tr("Restore unsaved test"), tr("The unsaved copy cannot be read."));
        }
    }
    QFile::remove(recoveryPath());
}
