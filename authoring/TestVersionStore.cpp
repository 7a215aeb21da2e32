/*
 * Keeps a test's bytes in a versions folder before a save replaces them, and finds the versions
 * kept. storeVersion reads the test, makes the folder, reads the index, writes the version file
 * unless it is already there and listed, then rewrites the index with one more entry, so the index
 * never lists a file written in this call before that file exists. versionsUnder gathers every
 * versions folder below the tests folder plus the configured one and merges indexed entries with
 * version files the index does not list.
 */
#include "TestVersionStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr int HashDigitsInName = 16;

QByteArray bytesOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VersionStoreError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

void writeVersionFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A short write counts as failure; when commit is not reached, QSaveFile drops its temporary
    // file and no version file is left.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw VersionStoreError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

// Both must hold: a file on disk the index does not list is written again, under the same name
// when the test's name and bytes are the same.
bool keptAlready(const std::vector<TestVersion>& index, const QDir& folder, const QString& name) {
    return QFileInfo::exists(folder.filePath(name)) &&
           std::any_of(index.begin(), index.end(), [&](const TestVersion& v) { return v.file == name; });
}

QStringList versionFolders(const QString& testsFolder, const QString& configuredFolder) {
    QStringList folders;
    // Hidden lets dot-named folders be found where the platform treats them as hidden. cleanPath
    // makes the paths comparable, so removeDuplicates drops the configured folder when the walk
    // found it too.
    QDirIterator it(testsFolder, {VersionsFolderName}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) folders << QDir::cleanPath(it.next());
    if (!configuredFolder.isEmpty() && QFileInfo(configuredFolder).isDir()) folders << QDir::cleanPath(configuredFolder);
    folders.removeDuplicates();
    return folders;
}

void addVersionsOf(const QString& folder, std::vector<FoundVersion>& found, QStringList& problems) {
    const QDir dir(folder);
    // Starts with every version file present; each index entry with an existing file removes its
    // name. If the index does not read, nothing from it is added, the problem is recorded, and all
    // files stay unlisted.
    QStringList unlisted = dir.entryList({QStringLiteral("*.") + VersionFileSuffix}, QDir::Files);
    try {
        for (const TestVersion& version : readVersionIndex(folder)) {
            if (!dir.exists(version.file)) continue;
            found.push_back({dir.filePath(version.file), version});
            unlisted.removeAll(version.file);
        }
    } catch (const VersionStoreError& error) {
        problems << QStringLiteral("%1: %2").arg(dir.filePath(VersionIndexName), QString::fromUtf8(error.what()));
    }
    for (const QString& name : unlisted) {
        const QFileInfo file(dir.filePath(name));
        // An unlisted file has no test name or hash, and its modification time stands for both
        // saved and replaced.
        found.push_back({file.filePath(), {name, {}, {}, file.lastModified(), file.lastModified()}});
    }
}

}  // namespace

std::vector<FoundVersion> versionsUnder(const QString& testsFolder, const QString& configuredFolder,
                                        QStringList& problems) {
    std::vector<FoundVersion> found;
    for (const QString& folder : versionFolders(testsFolder, configuredFolder)) addVersionsOf(folder, found, problems);
    return found;
}

QString versionsFolderOf(const QString& testPath, const QString& configuredFolder) {
    // A configured folder wins over the folder beside the test.
    if (!configuredFolder.isEmpty()) return configuredFolder;
    return QFileInfo(testPath).absoluteDir().filePath(VersionsFolderName);
}

QByteArray sha256Of(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString versionFileName(const QString& testPath, const QByteArray& sha256) {
    const QFileInfo test(testPath);
    // completeBaseName drops only the last suffix: "unit.2.qzt" gives "unit.2".
    return QStringLiteral("%1.%2.%3")
        .arg(test.completeBaseName(), QString::fromLatin1(sha256.left(HashDigitsInName)), VersionFileSuffix);
}

TestVersion storeVersion(const QString& testPath, const QString& versionsFolder, const QDateTime& replaced) {
    const QByteArray bytes = bytesOfFile(testPath);
    const QDir folder(versionsFolder);
    if (!folder.mkpath(QStringLiteral(".")))
        throw VersionStoreError(QStringLiteral("%1: the folder cannot be made").arg(versionsFolder).toStdString());
    std::vector<TestVersion> index = readVersionIndex(versionsFolder);
    const TestVersion version{versionFileName(testPath, sha256Of(bytes)), QFileInfo(testPath).fileName(),
                              sha256Of(bytes), QFileInfo(testPath).lastModified().toUTC(), replaced.toUTC()};
    if (!keptAlready(index, folder, version.file)) writeVersionFile(folder.filePath(version.file), bytes);
    // The index gains an entry even when the bytes were already kept, so one version file can be
    // listed under several replaced times.
    index.push_back(version);
    writeVersionIndex(versionsFolder, index);
    return version;
}
