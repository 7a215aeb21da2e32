#pragma once
// The versions folder of a test: each file a test was before a save replaced it, named by the
// SHA-256 of its bytes and listed in the folder's index with the time it was replaced. A
// version is written whole under a temporary name and renamed, and the test file itself is only
// read, so storing never costs the teacher the test.
#include "TestVersionIndex.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr char VersionsFolderName[] = ".versions";
// Not ".qzt": the student program lists every *.qzt under its tests folder, and an old version
// must never be offered to a class.
inline constexpr char VersionFileSuffix[] = "version";

// The folder the teacher's settings name, else ".versions" beside the test.
QString versionsFolderOf(const QString& testPath, const QString& configuredFolder = {});
QByteArray sha256Of(const QByteArray& bytes);  // lower-case hex
// "algebra.qzt" and a hash give "algebra.3f2a0c19be5d7e41.version": the test's name for the teacher
// browsing the folder, the hash's first 16 digits for the bytes (the index holds all 64).
QString versionFileName(const QString& testPath, const QByteArray& sha256);

// Keeps the file's present bytes as a version replaced at `replaced`. Bytes already kept are not
// written again; the index gains a line for the new time they were replaced. Throws
// VersionStoreError, and then the test file must not be overwritten.
TestVersion storeVersion(const QString& testPath, const QString& versionsFolder, const QDateTime& replaced);

// A version as the journal needs it: where its file is, and its line of the index.
struct FoundVersion {
    QString path;
    TestVersion version;
};

// Every version kept in the ".versions" folders under a tests folder and in the folder the
// settings name. A version file the index does not list (an index lost in a copy) counts as
// replaced when the file was written. problems: indexes that do not read, "FOLDER: why".
std::vector<FoundVersion> versionsUnder(const QString& testsFolder, const QString& configuredFolder,
                                        QStringList& problems);
