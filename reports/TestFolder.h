#pragma once
// The test files behind the journal's records. A record names its test only by the title the
// student program gave it (the title setting, or the file name when that is blank, cut as the
// record's field cuts it), so a folder of tests is indexed by that title once, and so are the
// versions the editor kept of them. A folder indexed again reads only the files that changed.
#include "TestVersions.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

// The title read from a file, with what the file was then, so an unchanged file is not read again.
struct ReadTitle {
    qint64 size = -1;
    QDateTime modified;
    QString title;  // empty when the file did not read
    QString error;
};

struct TestFolderIndex {
    QString folder;
    std::map<QString, QString> fileOfTitle;  // of two files with one title, the first by path
    std::map<QString, std::vector<KnownVersion>> versionsOfTitle;
    QStringList unreadable;                  // "FILE: why"
    std::map<QString, ReadTitle> titles;     // of every file read, by path
    QString fileOf(const QString& title) const;  // empty when no file has that title
    ResolvedVersion versionOf(const QString& title, const VersionQuery& query) const;
};

// Every *.qzt of the folder and its subfolders (hidden ones, where the editor keeps versions,
// left out), and the versions given. stopped is asked between files, so a window can give up an
// index it no longer needs; what was indexed until then is returned. previous: titles read
// before, taken again for the files that did not change.
TestFolderIndex indexTestFolder(const QString& folder, const std::function<bool()>& stopped = {},
                                const std::vector<KnownVersion>& versions = {}, const TestFolderIndex* previous = nullptr);

// The title a results record holds for this file, as the journal shows it; throws TestFileError.
QString recordedTitleOf(const QString& testFile);

struct TestQuestion {
    QByteArray question;                // RTF, inflated
    std::array<QByteArray, 5> answers;  // answers[k - 1]: answer k, the first being the right one
};

// Rows of table Test, rows[r - 1] being row r; throws TestFileError.
std::vector<TestQuestion> readTestQuestions(const QString& testFile);

QString firstLineOf(const QByteArray& rtf);  // plain text; a picture reads "[picture]"

struct TestStats;
// Gives each analysed question the first line of its text, from the test file of its title.
// Returns why a test's texts are missing: no file of that title, or a file that does not read.
QStringList attachQuestionTexts(std::vector<TestStats>& tests, const TestFolderIndex& index);
// The same from one file, a version's or the test's; empty, or why it does not read.
QString attachQuestionTexts(TestStats& test, const QString& file);
