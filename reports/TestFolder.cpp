/*
 * Finds the test files of a folder by the title a results record would hold for them, and reads
 * their questions back. indexTestFolder walks the sorted *.qzt paths and then the given versions
 * through titleOf, which reuses a title from the previous index when the file's size and time are
 * unchanged and otherwise opens the file's settings table. Every title read, failed or not, is
 * kept in index.titles, so the returned index can serve as previous next time. attachQuestionTexts
 * looks up each analysed test's file by title and fills its questions' first lines and answer
 * counts.
 */
#include "TestFolder.h"

#include "Attempt.h"
#include "Cp1251.h"
#include "ItemAnalysis.h"
#include "RtfReader.h"
#include "TestFile.h"
#include "TestFileSchema.h"
#include "TestTable.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>

namespace {

namespace schema = TestFileSchema;

QStringList testFilesIn(const QString& folder) {
    QStringList paths;
    QDirIterator it(folder, {QStringLiteral("*.qzt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    // The fixed order decides which of two files with one title is indexed: with a/x.qzt and
    // b/x.qzt both titled "Quiz", a/x.qzt is kept, since try_emplace below keeps the first.
    paths.sort();
    return paths;
}

QByteArray documentIn(TestTable& table, const char* column) { return UnpackBlob(table.blobValue(column)); }

// What the analysis takes from the test file: the first line, and the answers offered to guess from.
void describeQuestion(QuestionStats& q, const TestQuestion& question) {
    q.text = firstLineOf(question.question);
    // Blank answer columns are not counted, and the count is held at 1 at least: answers {"a", "",
    // "b", "", ""} give 2, five blanks give 1.
    q.answersOffered = std::max<int>(1, int(std::count_if(question.answers.begin(), question.answers.end(),
                                                          [](const QByteArray& a) { return !a.isEmpty(); })));
}

// The title of a file, read again only when its size or time changed.
const ReadTitle& titleOf(const QString& path, const TestFolderIndex* previous, TestFolderIndex& index) {
    const QFileInfo info(path);
    // Without a previous index, or for a path it never read, the file is opened again.
    if (previous) {
        const auto known = previous->titles.find(path);
        if (known != previous->titles.end() && known->second.size == info.size() &&
            known->second.modified == info.lastModified())
            return index.titles[path] = known->second;
    }
    // Size and time are taken before the read, so they describe the file as it was when checked.
    ReadTitle read{info.size(), info.lastModified(), {}, {}};
    try {
        read.title = recordedTitleOf(path);
    } catch (const std::exception& error) {  // TestFileError, or memory running out on a huge file
        read.error = QString::fromUtf8(error.what());
    }
    // A failed read is stored too, with an empty title, so an unchanged unreadable file is not
    // opened again on the next index.
    return index.titles[path] = read;
}

}  // namespace

QString TestFolderIndex::fileOf(const QString& title) const {
    const auto found = fileOfTitle.find(title);
    return found == fileOfTitle.end() ? QString() : found->second;
}

QString recordedTitleOf(const QString& testFile) {
    TestTable table;
    table.setConnection(testFile);
    table.open(schema::SettingsTable);
    table.moveFirst();
    const std::string title = schema::titleOf(table.textValue(schema::TitleColumn), testFile);
    table.close();
    // Cut to the record's title capacity and made printable, so the text matches what a results
    // record stores for this file.
    return printableCp1251(cutToCapacity(title, RecordLayout::TitleCapacity));
}

TestFolderIndex indexTestFolder(const QString& folder, const std::function<bool()>& stopped,
                                const std::vector<KnownVersion>& versions, const TestFolderIndex* previous) {
    TestFolderIndex index;
    index.folder = folder;
    for (const QString& path : testFilesIn(folder)) {
        // Asked before each file; a yes returns the index with only the files read so far.
        if (stopped && stopped()) return index;
        const ReadTitle& read = titleOf(path, previous, index);
        // A later file with a title already taken is still in titles but cannot be found through
        // fileOf.
        if (read.error.isEmpty()) index.fileOfTitle.try_emplace(read.title, path);
        else index.unreadable << QStringLiteral("%1: %2").arg(path, read.error);
    }
    for (const KnownVersion& version : versions) {
        if (stopped && stopped()) return index;
        const ReadTitle& read = titleOf(version.file, previous, index);
        // Versions are grouped under their own title in the order given; resolveVersion sorts them
        // later.
        if (read.error.isEmpty()) index.versionsOfTitle[read.title].push_back(version);
        else index.unreadable << QStringLiteral("%1: %2").arg(version.file, read.error);
    }
    return index;
}

ResolvedVersion TestFolderIndex::versionOf(const QString& title, const VersionQuery& query) const {
    const auto versions = versionsOfTitle.find(title);
    // A title with no versions passes an empty list, and one with no current file an empty path;
    // resolveVersion decides from what is left.
    return resolveVersion(versions == versionsOfTitle.end() ? std::vector<KnownVersion>{} : versions->second,
                          fileOf(title), query);
}

std::vector<TestQuestion> readTestQuestions(const QString& testFile) {
    TestTable table;
    table.setConnection(testFile);
    table.open(schema::QuestionsTable);
    // Sized once, then filled by row number: row r of the table goes to rows[r - 1], the table's
    // rows being counted from 1.
    std::vector<TestQuestion> rows(static_cast<std::size_t>(table.rowCount()));
    for (std::int32_t row = 1; row <= table.rowCount(); ++row) {
        table.moveTo(row);
        TestQuestion& question = rows[static_cast<std::size_t>(row - 1)];
        question.question = documentIn(table, schema::QuestionColumn);
        for (std::size_t k = 0; k < schema::AnswerColumns.size(); ++k)
            question.answers[k] = documentIn(table, schema::AnswerColumns[k]);
    }
    table.close();
    return rows;
}

QString firstLineOf(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    QString text = document.toPlainText();
    // A question that begins with a picture still gets a first line, "[picture]".
    text.replace(QChar::ObjectReplacementCharacter, QStringLiteral("[picture]"));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    // The first line with anything but white space, trimmed: "\n  Q1? \nmore" gives "Q1?"; a
    // document of only blanks gives empty.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) return line.trimmed();
    return {};
}

QString attachQuestionTexts(TestStats& test, const QString& file) {
    try {
        const std::vector<TestQuestion> rows = readTestQuestions(file);
        for (QuestionStats& q : test.questions)
            if (q.row >= 1 && q.row <= int(rows.size())) describeQuestion(q, rows[std::size_t(q.row - 1)]);
        // testFile and rowsInFile are set only once every row read, since a throw skips them.
        test.testFile = file;
        test.rowsInFile = int(rows.size());
        return {};
    } catch (const std::exception& error) {
        return QStringLiteral("%1: %2").arg(file, QString::fromUtf8(error.what()));
    }
}

QStringList attachQuestionTexts(std::vector<TestStats>& tests, const TestFolderIndex& index) {
    QStringList missing;
    for (TestStats& test : tests) {
        const QString file = index.fileOf(test.title);
        if (file.isEmpty()) {
            missing << QStringLiteral("no test file titled \"%1\" in %2").arg(test.title, index.folder);
            continue;
        }
        // Each test is tried on its own; one unreadable file does not stop the rest.
        if (const QString error = attachQuestionTexts(test, file); !error.isEmpty()) missing << error;
    }
    return missing;
}
