#pragma once
// The index of a versions folder: for each stored version of a test, its file, the SHA-256 of
// its bytes and when it stopped being the test. File times do not survive every copy of a
// folder; the index, being content, does. It is a small JSON file written whole and renamed.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <vector>

class VersionStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TestVersion {
    QString file;        // name of the stored copy, inside the versions folder
    QString test;        // name of the test file it was, for the teacher reading the folder
    QByteArray sha256;   // lower-case hex, of the stored bytes
    QDateTime saved;     // when it was written as the test (its file time then)
    QDateTime replaced;  // when a save put another test in its place
};

inline constexpr char VersionIndexName[] = "versions.json";

// Empty when the folder has no index; throws VersionStoreError when it cannot be read.
std::vector<TestVersion> readVersionIndex(const QString& folder);
void writeVersionIndex(const QString& folder, const std::vector<TestVersion>& versions);  // throws VersionStoreError
