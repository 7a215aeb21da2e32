#include "RecentFiles.h"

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
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > MostRecentFiles) files.removeLast();
    QSettings().setValue(RecentFilesKey, files);
}

QString testsDialogFolder(const QString& openTest) {
    const QStringList recent = recentFiles();
    const QString known = !openTest.isEmpty() ? openTest : recent.isEmpty() ? QString() : recent.first();
    if (!known.isEmpty() && QFileInfo(known).absoluteDir().exists()) return QFileInfo(known).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString picturesDialogFolder() {
    const QString folder = QSettings().value(PicturesFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void rememberPicturesFolder(const QString& picture) {
    QSettings().setValue(PicturesFolderKey, QFileInfo(picture).absolutePath());
}
