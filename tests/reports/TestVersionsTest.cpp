// An attempt is matched to the version of its test that was current when it was taken: by the
// hash a record of the sitting names, else by its day and the time its results file was written.
#include "TestDocumentFile.h"
#include "TestFolder.h"
#include "TestVersionStore.h"
#include "VersionedSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDate Day(2025, 3, 14);
QDateTime at(int day, int hour) { return QDateTime(QDate(2025, 3, day), QTime(hour, 0)); }

// v1 was replaced on the 10th at 12:00, v2 on the 14th at 12:00; the test file is current since.
const std::vector<KnownVersion> Versions = {
    {"v2.qzt", "22", at(10, 12), at(14, 12)},
    {"v1.qzt", "11", at(1, 9), at(10, 12)},
};

TEST(TestVersions, AnAttemptGetsTheVersionCurrentAtItsLatestMoment) {
    const struct {
        const char* when;
        VersionQuery query;
        QString file;
        bool changedThatDay;
    } cases[] = {
        {"before any change", versionQueryOf(QDate(2025, 3, 5), {}), "v1.qzt", false},
        {"the day v1 was replaced, results written after", versionQueryOf(QDate(2025, 3, 10), {}), "v2.qzt", true},
        {"the day v1 was replaced, results written before", versionQueryOf(QDate(2025, 3, 10), at(10, 11)), "v1.qzt",
         false},
        {"results copied later: their file time says nothing", versionQueryOf(QDate(2025, 3, 12), at(20, 8)), "v2.qzt",
         false},
        {"after the last change", versionQueryOf(QDate(2025, 3, 15), {}), "test.qzt", false},
        {"a sitting's hash settles it", {at(20, 0), at(20, 0), "11"}, "v1.qzt", false},
        {"an unknown hash falls back to the day", {versionQueryOf(Day, at(14, 10)).latest, at(14, 0), "99"}, "v2.qzt",
         false},
    };
    for (const auto& c : cases) {
        const ResolvedVersion resolved = resolveVersion(Versions, "test.qzt", c.query);
        EXPECT_EQ(resolved.file, c.file) << c.when;
        EXPECT_EQ(resolved.current, c.file == "test.qzt") << c.when;
        EXPECT_EQ(resolved.changedThatDay, c.changedThatDay) << c.when;
    }
    EXPECT_EQ(resolveVersion(Versions, {}, versionQueryOf(QDate(2025, 4, 1), {})).file, "v2.qzt")
        << "a title no test has now: its last version";
    EXPECT_TRUE(resolveVersion({}, {}, versionQueryOf(Day, {})).file.isEmpty());
}

TestDocument titled(const QString& title, int questions) {
    TestDocument document;
    document.settings.title = title;
    for (int r = 1; r <= questions; ++r)
        document.questions.push_back({QStringLiteral("{\\rtf1 Q%1}").arg(r).toLatin1(), {"{\\rtf1 a}", "{\\rtf1 b}", {}, {}, {}}});
    return document;
}

std::vector<KnownVersion> known(const QString& folder) {
    QStringList problems;
    std::vector<KnownVersion> versions;
    for (const FoundVersion& found : versionsUnder(folder, {}, problems))
        versions.push_back({found.path, found.version.sha256, found.version.saved, found.version.replaced});
    EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
    return versions;
}

// The versions folder is hidden: its files are versions of tests, never tests of their own.
TEST(TestVersions, TheFolderIndexKeepsVersionsByTitleApartFromTheTests) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("sub"));
    const QString path = dir.filePath("sub/algebra.qzt");
    writeTestDocument(path, titled("Алгебра", 3));
    saveKeepingVersions(path, titled("Алгебра", 2), versionsFolderOf(path), at(14, 12));
    saveKeepingVersions(path, titled("Алгебра II", 2), versionsFolderOf(path), at(15, 12));

    const TestFolderIndex index = indexTestFolder(dir.path(), {}, known(dir.path()));
    EXPECT_EQ(index.fileOfTitle.size(), 1u);
    EXPECT_EQ(index.fileOf("Алгебра II"), path);
    ASSERT_EQ(index.versionsOfTitle.at("Алгебра").size(), 2u);
    const ResolvedVersion before = index.versionOf("Алгебра", versionQueryOf(QDate(2025, 3, 13), {}));
    EXPECT_EQ(readTestQuestions(before.file).size(), 3u);
    EXPECT_EQ(readTestQuestions(index.versionOf("Алгебра", versionQueryOf(QDate(2025, 3, 15), at(15, 9))).file).size(),
              2u);
    EXPECT_EQ(index.versionOf("Алгебра II", versionQueryOf(QDate(2025, 3, 16), {})).file, path);
}

// A versions folder copied without its files' times still knows when each version was replaced;
// one whose index was lost falls back on the files' times.
TEST(TestVersions, ACopiedFolderKeepsItsDates) {
    QTemporaryDir dir, copy;
    const QString path = dir.filePath("t.qzt");
    writeTestDocument(path, titled("T", 3));
    saveKeepingVersions(path, titled("T", 2), versionsFolderOf(path), at(14, 12));
    QDir().mkpath(copy.filePath(".versions"));
    for (const QString& name : QDir(dir.filePath(".versions")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(dir.filePath(".versions/" + name), copy.filePath(".versions/" + name)));
    std::vector<KnownVersion> versions = known(copy.path());
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].replaced, at(14, 12));

    QFile::remove(copy.filePath(".versions/versions.json"));
    versions = known(copy.path());
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_GT(versions[0].replaced, at(14, 12)) << "the copy's own time";
}

// Indexing again reads only files whose size or time changed.
TEST(TestVersions, AnUnchangedFileIsNotReadAgain) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.qzt"), b = dir.filePath("b.qzt");
    writeTestDocument(a, titled("A", 2));
    writeTestDocument(b, titled("B", 2));
    const TestFolderIndex first = indexTestFolder(dir.path());
    const QDateTime aTime = QFileInfo(a).lastModified();
    writeTestDocument(a, titled("Z", 2));  // same size; its time put back: taken for unchanged
    QFile touched(a);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(aTime, QFileDevice::FileModificationTime));
    touched.close();
    writeTestDocument(b, titled("Longer title B", 3));
    const TestFolderIndex second = indexTestFolder(dir.path(), {}, {}, &first);
    EXPECT_EQ(second.fileOf("A"), a);
    EXPECT_EQ(second.fileOf("Longer title B"), b);
    EXPECT_TRUE(second.fileOf("B").isEmpty());
}

}  // namespace
