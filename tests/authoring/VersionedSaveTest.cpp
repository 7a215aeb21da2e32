// Saving over a test keeps the file it replaces, by the hash of its bytes, exactly when the save
// changes what the results of that test mean; the store never costs the test file.
#include "Catalogue.h"
#include "DocumentPacking.h"
#include "FileBytes.h"
#include "SharedState.h"
#include "TestDocumentFile.h"
#include "TestVersionStore.h"
#include "VersionedSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A minimal RTF group around UTF-8 text, enough to tell questions apart after a save.
QByteArray rtf(const QString& text) { return "{\\rtf1 " + text.toUtf8() + "}"; }

// Three questions, each with a right answer, a wrong one and three empty ones, under a Cyrillic
// title.
TestDocument threeQuestions() {
    TestDocument document;
    document.settings.title = "Алгебра";
    for (const char* q : {"one", "two", "three"})
        document.questions.push_back({rtf(q), {rtf(QString(q) + " right"), rtf("wrong"), {}, {}, {}}});
    return document;
}

// packDocument's bytes as a QByteArray, the form an answer takes in a document read as Packed, so
// the answer edit in the cases below changes a packed document.
QByteArray packed(const std::string& rtf) {
    const std::vector<std::uint8_t> bytes = packDocument(rtf);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QStringList storedFiles(const QString& folder) {
    // Only *.version files, in name order, so the index file beside them is not counted.
    return QDir(folder).entryList({"*.version"}, QDir::Files, QDir::Name);
}

// A fixed replacement time, so index entries can be compared exactly;
// BytesKeptOnceEveryReplacementIndexed adds minutes to it.
const QDateTime Noon(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC);

class VersionedSave : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // test_ and versions_ are built from dir_, so dir_ must stay declared above them: members are
    // initialised in declaration order.
    const QString test_ = dir_.filePath("algebra.qzt");
    const QString versions_ = dir_.filePath(".versions");
};

TEST_F(VersionedSave, DeletingAQuestionKeepsTheOldFileNamedByItsHash) {
    writeTestDocument(test_, threeQuestions());
    const QByteArray before = readAll(test_);
    TestDocument edited = threeQuestions();
    edited.questions.erase(edited.questions.begin());
    saveKeepingVersions(test_, edited, versionsFolderOf(test_), Noon);

    // The expected stored name is the test's base name, the first 16 hex characters of the SHA-256
    // of the replaced bytes, then ".version".
    const QString name = "algebra." + sha256Of(before).left(16) + ".version";
    EXPECT_EQ(storedFiles(versions_), QStringList{name});
    EXPECT_EQ(readAll(versions_ + "/" + name), before);
    const std::vector<TestVersion> index = readVersionIndex(versions_);
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].file, name);
    EXPECT_EQ(index[0].test, "algebra.qzt");
    // A full SHA-256 is 64 hex characters, while the file name uses only 16 of them.
    EXPECT_EQ(index[0].sha256.size(), 64);
    EXPECT_EQ(index[0].sha256, sha256Of(before));
    EXPECT_EQ(index[0].replaced, Noon);
    // The saved time is set by the store, so only its validity is checked.
    EXPECT_TRUE(index[0].saved.isValid());
    EXPECT_EQ(readTestDocument(test_).questions.size(), 2u);
    // The kept file is itself a readable test that still holds the deleted first question.
    EXPECT_EQ(readTestDocument(versions_ + "/" + name).questions[0].question, rtf("one"));
}

// The student program lists every *.qzt below its tests folder: an old version must not be one.
TEST_F(VersionedSave, TheStudentProgramsCatalogueListsTheTestNotItsVersions) {
    writeTestDocument(test_, threeQuestions());
    TestDocument edited = threeQuestions();
    edited.questions.pop_back();
    saveKeepingVersions(test_, edited, versionsFolderOf(test_), Noon);
    ASSERT_EQ(storedFiles(versions_).size(), 1);
    Shared().TestFileList.clear();
    // The search runs over the whole temporary folder, .versions included, and must return the
    // test alone.
    FindTestFiles(dir_.path() + "/", "*.qzt");
    EXPECT_EQ(Shared().TestFileList, QStringList{test_});
    Shared().TestFileList.clear();
}

TEST_F(VersionedSave, KeepsAVersionExactlyWhenTitleOrQuestionsChange) {
    const struct {
        const char* change;
        std::function<void(TestDocument&)> edit;
        bool kept;
    } cases[] = {
        {"nothing", [](TestDocument&) {}, false},
        {"time, count and points",
         [](TestDocument& d) {
             d.settings.minutes = 7;
             d.settings.questionsPerTest = 2;
             d.settings.pointsTenths = 25;
             d.settings.allowReturn = false;
         },
         false},
        {"the title", [](TestDocument& d) { d.settings.title = "Алгебра 2"; }, true},
        {"an answer", [](TestDocument& d) { d.questions[1].answers[1] = packed("{\\rtf1 other}"); }, true},
        {"the order", [](TestDocument& d) { std::swap(d.questions[0], d.questions[2]); }, true},
        {"a question added", [](TestDocument& d) { d.questions.push_back(d.questions[0]); }, true},
        {"the last question deleted", [](TestDocument& d) { d.questions.pop_back(); }, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("t.qzt");
        writeTestDocument(path, threeQuestions());
        // Only the title and the questions decide whether a version is kept; the settings changed
        // in the second case do not.
        TestDocument edited = readTestDocument(path, DocumentForm::Packed);  // as the editor holds it
        c.edit(edited);
        saveKeepingVersions(path, edited, versionsFolderOf(path), Noon);
        EXPECT_EQ(storedFiles(dir.filePath(".versions")).size(), c.kept ? 1 : 0) << c.change;
        // The minutes check shows that the new settings were written in every case, whether a
        // version was kept or not.
        EXPECT_EQ(readTestDocument(path).settings.minutes, edited.settings.minutes) << c.change;
    }
}

TEST_F(VersionedSave, ANewFileKeepsNothingAndTheSettingsMayNameTheFolder) {
    // No file exists yet, so nothing is kept and the default folder is not even created.
    saveKeepingVersions(test_, threeQuestions(), versionsFolderOf(test_), Noon);
    EXPECT_FALSE(QFileInfo::exists(versions_));

    const QString configured = dir_.filePath("history of tests");
    TestDocument edited = threeQuestions();
    edited.questions.pop_back();
    // With a configured folder, the version goes there and the default .versions folder stays
    // absent.
    saveKeepingVersions(test_, edited, versionsFolderOf(test_, configured), Noon);
    EXPECT_EQ(storedFiles(configured).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(versions_));
}

// Back and forth between two tests: each one's bytes are stored once, and every time it was
// replaced is in the index.
TEST_F(VersionedSave, BytesKeptOnceEveryReplacementIndexed) {
    TestDocument a = threeQuestions(), b = threeQuestions();
    b.questions.pop_back();
    writeTestDocument(test_, a);
    // i = 0 saves b over a (keeps a), i = 1 saves a over b (keeps b), i = 2 keeps a again and i =
    // 3 keeps b: two stored files, four index entries, the last at Noon plus 180 seconds.
    for (int i = 0; i < 4; ++i) saveKeepingVersions(test_, i % 2 ? a : b, versions_, Noon.addSecs(i * 60));
    EXPECT_EQ(storedFiles(versions_).size(), 2);
    const std::vector<TestVersion> index = readVersionIndex(versions_);
    ASSERT_EQ(index.size(), 4u);
    EXPECT_EQ(index[0].file, index[2].file);
    EXPECT_EQ(index[1].file, index[3].file);
    EXPECT_EQ(index[3].replaced, Noon.addSecs(180));
}

// A versions folder that cannot take the version stops the save before the test is touched.
TEST_F(VersionedSave, AStoreThatFailsLeavesTheTestAsItWas) {
    const struct {
        const char* fault;
        std::function<void()> make;
    } cases[] = {
        {"a file where the folder goes", [this] { QFile(versions_).open(QIODevice::WriteOnly); }},
        {"a damaged index",
         [this] {
             QDir().mkpath(versions_);
             QFile index(versions_ + "/versions.json");
             ASSERT_TRUE(index.open(QIODevice::WriteOnly));
             // Truncated JSON whose first entry names a file outside the folder.
             index.write("{\"versions\": [{\"file\": \"../escape.qzt\"");
         }},
    };
    for (const auto& c : cases) {
        // Both are removed, because the previous case may have left either a folder or a file at
        // that path.
        QDir(versions_).removeRecursively();
        QFile::remove(versions_);
        writeTestDocument(test_, threeQuestions());
        const QByteArray before = readAll(test_);
        c.make();
        TestDocument edited = threeQuestions();
        edited.questions.pop_back();
        EXPECT_THROW(saveKeepingVersions(test_, edited, versions_, Noon), VersionStoreError) << c.fault;
        EXPECT_EQ(readAll(test_), before) << c.fault;
        // No other .qzt, such as a temporary, is left beside the test.
        EXPECT_TRUE(QDir(dir_.path()).entryList({"*.qzt"}, QDir::Files) == QStringList{"algebra.qzt"}) << c.fault;
    }
}

TEST(VersionIndex, RefusesNamesThatLeaveTheFolder) {
    QTemporaryDir dir;
    // A parent-folder escape, a subfolder path and an empty name are each written, then refused
    // when the index is read.
    for (const char* name : {"../t.qzt", "sub/t.qzt", ""}) {
        writeVersionIndex(dir.path(), {{name, "t.qzt", "00", Noon, Noon}});
        EXPECT_THROW(readVersionIndex(dir.path()), VersionStoreError) << name;
    }
    // A plain name is accepted, and the replaced time comes back as written.
    writeVersionIndex(dir.path(), {{"t.0123.qzt", "t.qzt", "0123", Noon, Noon.addDays(1)}});
    ASSERT_EQ(readVersionIndex(dir.path()).size(), 1u);
    EXPECT_EQ(readVersionIndex(dir.path())[0].replaced, Noon.addDays(1));
}

}  // namespace
