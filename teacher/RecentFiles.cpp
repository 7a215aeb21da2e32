/*
 * The recent files and the pictures folder live in the program's settings under two keys. The
 * dialog folders are chosen by falling back through candidates until one exists on disk.
 */
#include "RecentFiles.h"

#include "JournalFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char RecentFilesKey[] = "recentFiles";
const char PicturesFolderKey[] = "picturesFolder";
}

QStringList recentFiles() { return QSettings().value(RecentFilesKey).toStringList(); }

void rememberRecentFile(const QString& path) {
    QStringList files = recentFiles();
    // Made absolute, so one file reached by two relative paths is kept once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    // Removed then put first, so reopening a file moves it to the top; a ninth file pushes the
    // oldest out.
    files.prepend(absolute);
    while (files.size() > MostRecentFiles) files.removeLast();
    QSettings().setValue(RecentFilesKey, files);
}

QString testsDialogFolder(const QString& openTest) {
    const auto folderOf = [](const QString& file) {
        // Empty when there is no file or its folder is gone, which sends the search to the next
        // candidate.
        return !file.isEmpty() && QFileInfo(file).absoluteDir().exists() ? QFileInfo(file).absolutePath() : QString();
    };
    if (const QString open = folderOf(openTest); !open.isEmpty()) return open;
    const QString tests = configuredTestsFolder(QCoreApplication::applicationDirPath());
    if (!tests.isEmpty() && QFileInfo(tests).isDir()) return tests;
    const QStringList recent = recentFiles();
    // value(0) is empty when no file was opened yet.
    if (const QString last = folderOf(recent.value(0)); !last.isEmpty()) return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString picturesDialogFolder() {
    const QString folder = QSettings().value(PicturesFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void rememberPicturesFolder(const QString& picture) {
    // The folder of the picture is kept, not the picture.
    QSettings().setValue(PicturesFolderKey, QFileInfo(picture).absolutePath());
}
