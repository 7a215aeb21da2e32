#pragma once
// The test files behind the journal's records. A record names its test only by the title the
// student program gave it (the title setting, or the file name when that is blank, cut as the
// record's field cuts it), so a folder of tests is indexed by that title once.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

struct TestFolderIndex {
    QString folder;
    std::map<QString, QString> fileOfTitle;  // of two files with one title, the first by path
    QStringList unreadable;                  // "FILE: why"
    QString fileOf(const QString& title) const;  // empty when no file has that title
};

// Every *.qzt of the folder and its subfolders. stopped is asked between files, so a window can
// give up an index it no longer needs; what was indexed until then is returned.
TestFolderIndex indexTestFolder(const QString& folder, const std::function<bool()>& stopped = {});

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
