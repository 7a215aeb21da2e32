/*
 * Tests the focus-loss log and its JSON files. The log opens an absence on leave and closes it on
 * comeBack. The key is made from a record's bytes, the JSON writer and parser must agree, and
 * files go under a results folder. The test state's losses are saved beside both results files.
 * withField rewrites one field of the sample's JSON, so each refusal case differs from a good file
 * in that field alone. The last test changes the state returned by Shared() and the log from
 * TestFocusLosses(), and puts both back when done.
 */
#include "Cp1251.h"
#include "FocusLosses.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The time has a nonzero millisecond part, so the round trip fails if the writer or the parser
// drops milliseconds.
const QDateTime TenOClock(QDate(2026, 3, 2), QTime(10, 0, 5, 250));

// A file with every field set and two losses, 12500 and 28001 ms; these add to the 40501 that
// totalAwayMs must give after reading back.
FocusLossFile sampleFile() {
    FocusLossFile file;
    file.recordKey = recordKeyOf(RecordBytes{});
    // Cyrillic text shows that the JSON keeps names that are not ASCII.
    file.lastName = QStringLiteral("Иванов");
    file.timeSpent = QStringLiteral("00:12:34");
    file.workstation = QStringLiteral("class-07");
    file.losses = {{TenOClock, 12500}, {TenOClock.addSecs(60), 28001}};
    return file;
}

// It relies on focusLossJson putting each field on its own line: the value is everything from just
// after the field's colon to the end of that line. That span is replaced, and every other field
// stays as written.
QByteArray withField(const char* name, const QByteArray& value) {
    QByteArray json = focusLossJson(sampleFile());
    const qsizetype at = json.indexOf(QByteArray("\"") + name + "\"");
    const qsizetype valueStart = json.indexOf(':', at) + 1;
    const qsizetype valueEnd = json.indexOf('\n', valueStart);
    // The last field of an object has no comma after it, so the old line's ending is copied to
    // keep the JSON well formed apart from the new value.
    const bool comma = json[valueEnd - 1] == ',';
    // The leading space stands in for the one after the colon, because the replaced span starts
    // right after the colon.
    return json.replace(valueStart, valueEnd - valueStart, " " + value + (comma ? "," : ""));
}

}  // namespace

TEST(FocusLossLog, CountsEachAbsenceOnceWithItsDuration) {
    FocusLossLog log;
    log.comeBack(500);  // never left: nothing to end
    log.leave(TenOClock, 1000);
    log.leave(TenOClock.addSecs(3), 4000);  // still away: the first leaving counts
    EXPECT_TRUE(log.away());
    // This closes the absence opened at 1000: 13000 - 1000 = 12000 ms. It is measured from the
    // first leave, not from the one at 4000.
    log.comeBack(13000);
    // Nothing is open now, so this second return adds no loss.
    log.comeBack(14000);
    log.leave(TenOClock.addSecs(30), 31000);
    // Leaving and coming back at the same moment still records a loss, with 0 ms away.
    log.comeBack(31000);
    ASSERT_EQ(log.losses().size(), 2u);
    EXPECT_EQ(log.losses()[0].left, TenOClock);
    EXPECT_EQ(log.losses()[0].awayMs, 12000);
    EXPECT_EQ(log.losses()[1].awayMs, 0);
    EXPECT_FALSE(log.away());
    log.clear();
    EXPECT_TRUE(log.losses().empty());
}

TEST(FocusLossFile, KeyIsTheSha256OfTheRecordBytes) {
    // sha256sum of 3472 zero bytes
    EXPECT_EQ(recordKeyOf(RecordBytes{}), QStringLiteral("fa973685975c5c56278825655859cb053f0c85f35c05bf72cd3cdb26cb5ede49"));
    // Changing only the final byte must change the key, so the hash covers the record up to its
    // last byte.
    RecordBytes changed{};
    changed[RecordSize - 1] = 1;
    EXPECT_NE(recordKeyOf(changed), recordKeyOf(RecordBytes{}));
}

TEST(FocusLossFile, ReadsBackWhatItWrote) {
    const FocusLossFile written = sampleFile();
    QString error;
    // error receives the parser's reason when it refuses, and the assertion prints it.
    const auto read = parseFocusLossJson(focusLossJson(written), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->recordKey, written.recordKey);
    EXPECT_EQ(read->lastName, written.lastName);
    EXPECT_EQ(read->timeSpent, written.timeSpent);
    EXPECT_EQ(read->workstation, written.workstation);
    ASSERT_EQ(read->losses.size(), 2u);
    EXPECT_EQ(read->losses[0].left, TenOClock);
    EXPECT_EQ(read->losses[1].awayMs, 28001);
    // 12500 + 28001.
    EXPECT_EQ(read->totalAwayMs(), 40501);
}

TEST(FocusLossFile, RefusesWhatItDidNotWrite) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not JSON", "losses: 2"},
        {"a JSON array", "[1, 2]"},
        {"another format", withField("format", "\"something-else\"")},
        {"a later version", withField("version", "2")},
        {"no version", withField("version", "null")},
        {"a key that is not a hash", withField("record", "\"../../etc/passwd\"")},
        {"losses not a list of losses", withField("losses", "[1]")},
        {"a negative time away", withField("losses", "[{\"left\": \"2026-03-02T10:00:05.250\", \"awayMs\": -5}]")},
        {"a time away that is not whole", withField("losses", "[{\"left\": \"2026-03-02T10:00:05.250\", \"awayMs\": 1.5}]")},
        {"a leaving time that is no time", withField("losses", "[{\"left\": \"yesterday\", \"awayMs\": 5}]")},
        {"too large", QByteArray(MaxFocusLossFileBytes + 1, ' ')},
    };
    // Every case must be refused, and each must also leave a non-empty reason in error.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseFocusLossJson(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(FocusLossFile, WritesUnderTheResultsFolderByKeyAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    // The folder does not exist yet, so writing must create it and its focus-losses subfolder.
    const QString folder = dir.path() + QStringLiteral("/shared/");
    ASSERT_TRUE(writeFocusLossFile(folder, sampleFile()));
    const QString path = focusLossPath(folder, sampleFile().recordKey);
    EXPECT_EQ(path, folder + QStringLiteral("focus-losses/") + sampleFile().recordKey + QStringLiteral(".json"));
    QString error;
    const auto read = readFocusLossFile(path, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->losses.size(), 2u);
    // Exactly one file, the one for this key, is listed, so no temporary file was left beside it.
    EXPECT_EQ(QDir(folder + QStringLiteral("focus-losses")).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

TEST(FocusLossFile, ANameThatIsAFolderIsRefusedNotRead) {
    QTemporaryDir dir;
    QString error;
    // A folder given as the file's path is refused with this exact reason rather than opened.
    EXPECT_FALSE(readFocusLossFile(dir.path(), &error));
    EXPECT_EQ(error, QStringLiteral("not a regular file"));
}

TEST(FocusLossFile, SavedBesideBothResultsFilesForTheRecordAsSaved) {
    QTemporaryDir dir;
    SharedState& s = Shared();
    // A copy of the shared state, put back at the end so later tests see it unchanged.
    const SharedState saved = s;
    s.ResultsFilePath = dir.path() + QStringLiteral("/shared/");
    s.LocalResultsFile = dir.path() + QStringLiteral("/Reports/02-03-2026.qzr");
    s.Record = ResultRecord{};
    // The record holds the name in Cp1251, and the file must hold it as Unicode text again, as
    // checked below.
    s.Record.LastName = toCp1251(QStringLiteral("Иванов"));
    s.Record.TimeSpent = "00:00:41";
    // The focus-loss log is shared as well, so it is emptied before use and again at the end.
    TestFocusLosses().clear();
    TestFocusLosses().leave(TenOClock, 0);
    // One absence of 41000 ms, which totalAwayMs must return from each saved file.
    TestFocusLosses().comeBack(41000);
    SaveFocusLosses();
    // The key is hashed from the record as encoded, so it names the file that SaveFocusLosses
    // wrote for this record.
    const QString key = recordKeyOf(encodeRecord(s.Record));
    // The same file is looked for under the shared results folder and under the folder of the
    // local results file.
    for (const QString& folder : {s.ResultsFilePath, dir.path() + QStringLiteral("/Reports/")}) {
        QString error;
        const auto read = readFocusLossFile(focusLossPath(folder, key), &error);
        ASSERT_TRUE(read) << folder.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(read->lastName, QStringLiteral("Иванов"));
        EXPECT_EQ(read->timeSpent, QStringLiteral("00:00:41"));
        EXPECT_EQ(read->totalAwayMs(), 41000);
    }
    s = saved;
    TestFocusLosses().clear();
}
