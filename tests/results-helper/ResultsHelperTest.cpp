/*
 * Tests the results helper from outside. checkRecordInput decides whether stdin holds exactly one
 * well-formed record, and openResultsFolder judges a folder by owner, group and mode. The built
 * program, run as root with its settings in HELPER_ETC, appends a record to the day's file and
 * signs it, or, given HelperSittingArgument, stores a sitting. Each run feeds stdin and reads the
 * exit code and stderr: 0 saved, 1 refused arguments, 2 bad input, 3 refused folder, 4 a sitting
 * that is not the caller's, 5 saved but unsigned. Tests needing chown or the installed layout skip
 * for other accounts.
 */
#include "ResultsHelper.h"

#include "FileBytes.h"
#include "LittleEndian.h"
#include "ResultsSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace L = RecordLayout;

namespace {

// Three questions: the first two answered with box 1 and the third with box 2, two correct of
// three asked, with both question counts equal. TestDate is a whole number, since a fractional one
// is refused below.
RecordBytes goodRecord(const char* lastName = "Petrov") {
    ResultRecord r;
    r.LastName = lastName;
    r.FirstName = "Ivan";
    r.Group = "A-1";
    r.TestTitle = "Physics";
    r.TestDate = 46000;
    r.TimeSpent = "00:12:34";
    r.QuestionCount = r.QuestionCount2 = 3;
    r.CorrectCount = 2;
    r.PointsPerAnswer = 1;
    for (int p = 1; p <= 3; ++p) {
        r.slot(p).QuestionRow = p;
        r.slot(p).AnswerOrder = {1, 2, 3, 4, 5};
        r.slot(p).ChosenBox = p == 3 ? 2 : 1;
    }
    return encodeRecord(r);
}

QByteArray asBytes(const RecordBytes& record) {
    return QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
}

// Each case changes one thing in a good record, and every one must come back BadRecord with a
// message. The untouched record comes back Signed and is copied into record.
TEST(HelperRecordCheck, AcceptsOnlyOneRecordAWriterProduces) {
    using Change = std::function<void(QByteArray&)>;
    const auto setI32 = [](std::size_t at, std::int32_t v) {
        return Change([at, v](QByteArray& b) { putI32(reinterpret_cast<std::uint8_t*>(b.data()) + at, v); });
    };
    const auto setByte = [](std::size_t at, char v) { return Change([at, v](QByteArray& b) { b[qsizetype(at)] = v; }); };
    // The third slot starts two SlotSize steps past Slots. The answer-order case writes 8 bytes
    // in, at its third 32-bit entry.
    const std::size_t slot3 = L::Slots + 2 * L::SlotSize;
    const struct {
        const char* fault;
        Change change;
    } cases[] = {
        {"nothing", [](QByteArray& b) { b.clear(); }},
        {"one byte short", [](QByteArray& b) { b.chop(1); }},
        {"one byte more", [](QByteArray& b) { b.append('\0'); }},
        {"two records", [](QByteArray& b) { b += b; }},
        {"all zero", [](QByteArray& b) { b.fill('\0'); }},
        {"last name longer than its field", setByte(L::LastName, 31)},
        {"group longer than its field", setByte(L::Group, 11)},
        {"title longer than its field", setByte(L::TestTitle, char(121))},
        {"time longer than its field", setByte(L::TimeSpent, 9)},
        {"no questions", setI32(L::QuestionCount, 0)},
        {"more questions than slots", setI32(L::QuestionCount, 101)},
        {"second count differs", setI32(L::QuestionCount2, 4)},
        {"more correct than asked", setI32(L::CorrectCount, 4)},
        {"negative correct", setI32(L::CorrectCount, -1)},
        {"chosen box 6", setI32(slot3 + L::SlotChosenBox, 6)},
        {"answer 6 in a box", setI32(slot3 + L::SlotAnswerOrder + 8, 6)},
        {"negative row", setI32(slot3 + L::SlotQuestionRow, -1)},
        {"date with a time of day", [](QByteArray& b) { putF64(reinterpret_cast<std::uint8_t*>(b.data()) + L::TestDate, 46000.5); }},
        {"negative points", [](QByteArray& b) { putF32(reinterpret_cast<std::uint8_t*>(b.data()) + L::PointsPerAnswer, -1); }},
    };
    RecordBytes record{};
    EXPECT_EQ(checkRecordInput(asBytes(goodRecord()), record).exit, HelperExit::Signed);
    EXPECT_EQ(record, goodRecord());
    // The text cases put into a field's first byte a value one past the field's room, e.g. 121 for
    // the title, which holds 120.
    for (const auto& c : cases) {
        QByteArray input = asBytes(goodRecord());
        c.change(input);
        const HelperOutcome checked = checkRecordInput(input, record);
        EXPECT_EQ(checked.exit, HelperExit::BadRecord) << c.fault;
        EXPECT_FALSE(checked.message.isEmpty()) << c.fault;
    }
}

// Under a US English default locale the name is still day.month.year. The default is then set to
// Russian for the tests that follow.
TEST(HelperDayFile, IsNamedByTheDateAloneWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(dayFileName(QDate(2026, 12, 7)), "07.12.2026.qzr");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// Folders made with an owner, a group and a mode; chown needs root, so those cases are skipped
// for an ordinary account.
class HelperFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Numeric ids that need no real accounts; chown takes them as they are.
    static constexpr uid_t Student = 54321, Other = 54322;
    static constexpr gid_t Group = 54320, StudentsGroup = 54323;

    QString folder(const char* name, uid_t owner, gid_t group, mode_t mode) {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        const QByteArray encoded = QFile::encodeName(path);
        EXPECT_EQ(::chown(encoded.constData(), owner, group), 0);
        EXPECT_EQ(::chmod(encoded.constData(), mode), 0);
        return path;
    }
    // Returns the problem text, empty when the folder was accepted, and closes any descriptor the
    // check opened.
    std::string check(const QString& path, uid_t caller) {
        const CheckedFolder checked = openResultsFolder(path, Group, caller);
        if (checked.descriptor >= 0) ::close(checked.descriptor);
        return checked.problem.toStdString();
    }
};

// Root's 0755 folder and a set-group-ID 02775 group folder pass, with or without a trailing slash.
// A link is refused even as link/. The caller's own folder fails though it has the group, and
// 01777 and 0777 both fail as writable by all.
TEST_F(HelperFolder, AcceptsOnlyAFolderOfRootOrTheGroupClosedToOthersAndNotTheCallers) {
    if (::geteuid() != 0) GTEST_SKIP() << "making folders of other owners needs root";
    const QString rootFolder = folder("root", 0, 0, 0755);
    const QString groupFolder = folder("group", Other, Group, 02775);
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(rootFolder, link));
    writeAll(dir.filePath("plain-file"), "x");
    const struct {
        QString path;
        uid_t caller;
        const char* problem;  // a part of it; empty: accepted
    } cases[] = {
        {rootFolder, Student, ""},
        {rootFolder + "/", Student, ""},
        {groupFolder, Student, ""},
        {folder("root-group-2775", 0, Group, 02775), Student, ""},
        {link, Student, "not a folder"},
        {link + "/", Student, "not a folder"},
        {dir.filePath("plain-file"), Student, "not a folder"},
        {dir.filePath("missing"), Student, "No such file"},
        {"relative/results", Student, "not an absolute path"},
        {folder("students", Student, StudentsGroup, 0755), Student, "owned neither by root nor by the group"},
        {folder("callers-in-group", Student, Group, 02775), Student, "belongs to the caller"},
        {folder("open-to-all", 0, 0, 01777), Student, "writable by every account"},
        {folder("group-open-to-all", 0, Group, 0777), Student, "writable by every account"},
    };
    for (const auto& c : cases) {
        const std::string problem = check(c.path, c.caller);
        // An empty expected problem means accepted; otherwise the reported problem must contain
        // the given text.
        if (*c.problem == '\0') EXPECT_EQ(problem, "") << c.path.toStdString();
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path.toStdString() << ": " << problem;
    }
}

// The test-hook build of the program: its settings are in a folder of the build fixed when it was
// built, the only thing that differs from the installed one.
class HelperProgram : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString results = dir.filePath("results");
    // The settings folder is fixed at build time. results.key gets this 32-byte key, and today is
    // the day file's name taken when the fixture is built.
    const QString etc = QStringLiteral(HELPER_ETC);
    const QByteArray key = QByteArray("0123456789abcdef0123456789abcdef");
    QString today = dayFileName(QDate::currentDate());

    // The results folder is made by root and set to 0755 so it passes the folder check, and
    // param.ini points the program at it.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the folder must be root's, as installed";
        QDir().mkpath(etc);
        QDir().mkpath(results);
        ::chmod(QFile::encodeName(results).constData(), 0755);
        setResultsFolder(results);
        writeAll(etc + "/results.key", key);
    }
    void TearDown() override { QFile::remove(etc + "/param.ini"); }

    void setResultsFolder(const QString& folder) {
        // Writes a [params] section whose ResultsFilePath ends in a slash.
        writeAll(etc + "/param.ini", "[params]\nResultsFilePath=" + folder.toUtf8() + "/\n");
    }
    struct Run {
        int exit;
        QString errors;
    };
    // Runs in dir, so a param.ini placed there sits in the caller's folder. Closing stdin after
    // the input lets the program see its end; the run gets 30 seconds.
    Run run(const QByteArray& input, const QStringList& arguments = {},
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.setWorkingDirectory(dir.path());
        helper.start(QStringLiteral(HELPER_PROGRAM), arguments);
        EXPECT_TRUE(helper.waitForStarted());
        helper.write(input);
        helper.closeWriteChannel();
        EXPECT_TRUE(helper.waitForFinished(30000));
        return {helper.exitCode(), QString::fromUtf8(helper.readAllStandardError())};
    }
    // Recomputes the seal of the record at index from the day file, its signature file and the
    // key. The file's name and the byte offset index × RecordSize go into it, so record 1 is
    // checked at 3472.
    RecordSeal sealAt(const QString& file, qint64 index) {
        const QByteArray bytes = readIfPresent(file);
        const RecordCodes codes = parseSignatures(readIfPresent(signatureFileOf(file)));
        return sealOf(key, codes, reinterpret_cast<const std::uint8_t*>(bytes.constData()) + index * qint64(RecordSize),
                      QFileInfo(file).fileName(), std::uint64_t(index) * RecordSize);
    }
};

TEST_F(HelperProgram, AppendsAndSignsEachRecordAndLeavesTheResultsBytesAsTheyAre) {
    const QString file = results + "/" + today;
    ASSERT_EQ(run(asBytes(goodRecord("First"))).exit, 0);
    ASSERT_EQ(run(asBytes(goodRecord("Second"))).exit, 0);

    // Both records appear byte for byte in run order, the file is 0664, and the signature file
    // holds one entry per record.
    EXPECT_EQ(readIfPresent(file), asBytes(goodRecord("First")) + asBytes(goodRecord("Second")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(readIfPresent(signatureFileOf(file)).size(), 2 * qsizetype(SignatureLayout::EntrySize));
    EXPECT_EQ(sealAt(file, 0), RecordSeal::Confirmed);
    EXPECT_EQ(sealAt(file, 1), RecordSeal::Confirmed);
}

// Nothing the caller sets reaches a file: not the variables our programs or Qt read, nor the
// paths, the time zone or the locale, nor a settings file in the caller's folder.
TEST_F(HelperProgram, HostileSurroundingsDoNotMoveTheRecord) {
    QTemporaryDir elsewhere;
    writeAll(dir.filePath("param.ini"), "[params]\nResultsFilePath=" + elsewhere.path().toUtf8() + "/\n");
    // The environment holds only these values, each aimed at the other folder or a different zone
    // or locale. The record must still land in today's file under results, with nothing appearing
    // in elsewhere.
    QProcessEnvironment hostile;
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, QString>>{
             {"QUIZZARD_TEST_ROOT", elsewhere.path()}, {"QUIZZARD_RESULTS", elsewhere.path()},
             {"APPDATA", elsewhere.path()}, {"HOME", elsewhere.path()}, {"PATH", elsewhere.path()},
             {"TZ", "Pacific/Kiritimati"}, {"LC_ALL", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"},
             {"QT_PLUGIN_PATH", elsewhere.path()}, {"QT_QPA_PLATFORM", "xcb"}, {"TMPDIR", elsewhere.path()},
             {"XDG_CONFIG_HOME", elsewhere.path()}, {"LD_LIBRARY_PATH", elsewhere.path()}})
        hostile.insert(QString::fromLatin1(name), value);

    ASSERT_EQ(run(asBytes(goodRecord()), {}, hostile).exit, 0);

    EXPECT_EQ(readIfPresent(results + "/" + today), asBytes(goodRecord()));
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
}

// Each case writes its folder into param.ini first. The code is 1 for an argument, 2 for a short
// or 0xFF-filled record, and 3 for a linked, open or missing folder. Neither the day file nor
// other.qzr may appear.
TEST_F(HelperProgram, RefusesArgumentsBadRecordsAndFoldersWithACodeAndAMessage) {
    const QString link = dir.filePath("link-to-results");
    ASSERT_TRUE(QFile::link(results, link));
    const QString open = dir.filePath("open");
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 01777);
    const struct {
        const char* what;
        QString folder;
        QStringList arguments;
        QByteArray input;
        int exit;
    } cases[] = {
        {"a path given", results, {results + "/other.qzr"}, asBytes(goodRecord()), 1},
        {"half a record", results, {}, asBytes(goodRecord()).left(100), 2},
        {"a damaged record", results, {}, QByteArray(qsizetype(RecordSize), '\xFF'), 2},
        {"a linked folder", link, {}, asBytes(goodRecord()), 3},
        {"a folder open to all", open, {}, asBytes(goodRecord()), 3},
        {"no such folder", dir.filePath("missing"), {}, asBytes(goodRecord()), 3},
    };
    for (const auto& c : cases) {
        setResultsFolder(c.folder);
        const Run result = run(c.input, c.arguments);
        EXPECT_EQ(result.exit, c.exit) << c.what;
        EXPECT_TRUE(result.errors.startsWith("quizzard-results: ")) << c.what << ": " << result.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(results + "/" + today)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(results + "/other.qzr")) << c.what;
    }
}

// Whatever waits under the day's name and is not the group's own file (a link to a student's
// home, a pipe, a file its creator closed to the group or opened to all) is moved aside where
// the journal still reads it, and the class keeps saving.
TEST_F(HelperProgram, WhatIsNotTheGroupsFileIsMovedAsideAndTheRecordSaved) {
    // After each run the day file holds only the new record with a confirmed seal and the victim
    // is untouched. results holds three entries: the day file, its signature file and whatever was
    // moved aside, with System so pipes and broken links count.
    const QString file = results + "/" + today;
    const QString victim = dir.filePath("victim.txt");
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link", [&] { ASSERT_TRUE(QFile::link(victim, file)); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0664), 0); }},
        {"closed to the group", [&] { writeAll(file, asBytes(goodRecord("Earlier"))); ::chmod(QFile::encodeName(file).constData(), 0644); }},
        {"open to all", [&] { writeAll(file, asBytes(goodRecord("Earlier"))); ::chmod(QFile::encodeName(file).constData(), 0666); }},
        {"a closed signature file", [&] { writeAll(signatureFileOf(file), "x"); ::chmod(QFile::encodeName(signatureFileOf(file)).constData(), 0644); }},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty results folder and a fresh victim.
        QDir(results).removeRecursively();
        QDir().mkpath(results);
        writeAll(victim, "homework");
        c.plant();

        const Run result = run(asBytes(goodRecord()));

        EXPECT_EQ(result.exit, 0) << c.what << ": " << result.errors.toStdString();
        EXPECT_EQ(readIfPresent(file), asBytes(goodRecord())) << c.what;
        EXPECT_EQ(sealAt(file, 0), RecordSeal::Confirmed) << c.what;
        EXPECT_EQ(readIfPresent(victim), "homework") << c.what;
        EXPECT_EQ(QDir(results).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 3) << c.what;
    }
}

// Without results.key the record is appended all the same, with exit code 5 and a message calling
// it unsigned.
TEST_F(HelperProgram, WithoutAKeyTheRecordIsStillAppendedAndSaysSo) {
    QFile::remove(etc + "/results.key");
    const Run result = run(asBytes(goodRecord()));
    EXPECT_EQ(result.exit, 5);
    EXPECT_TRUE(result.errors.contains("unsigned"));
    EXPECT_EQ(readIfPresent(results + "/" + today), asBytes(goodRecord()));
}

// A fixed id names the sitting's file. The test file hash filled with 7 marks one test, so a fill
// of 8 marks another.
Sitting sittingOf(const char* lastName, std::uint64_t id = 0x1234abcd5678ef90) {
    Sitting sitting;
    sitting.id = id;
    sitting.startedMs = sitting.savedMs = 1765000000000;
    sitting.questionCount = sitting.answeredCount = 3;
    sitting.testFileSize = 4096;
    sitting.testFileHash.fill(7);
    sitting.record = goodRecord(lastName);
    sitting.testTitle = "Physics";
    return sitting;
}

// Sittings live in a sittings folder under results; put sends an encoded sitting with
// HelperSittingArgument.
class HelperSittings : public HelperProgram {
protected:
    QString sittings = results + "/sittings";
    QString fileOf(const Sitting& sitting) { return sittings + "/" + sitting.fileName(); }
    Run put(const Sitting& sitting) { return run(encodeSitting(sitting), {HelperSittingArgument}); }
};

// The second save of the same sitting replaces the first under the same name. One file remains,
// holding the later version, with the folder at 02775 and the file at 0664.
TEST_F(HelperSittings, KeepsASittingUnderItsAttemptsNameInAFolderOfTheGroup) {
    Sitting sitting = sittingOf("Petrov");
    ASSERT_EQ(put(sitting).exit, 0);
    sitting.currentPosition = 2;
    ASSERT_EQ(put(sitting).exit, 0);

    EXPECT_EQ(readIfPresent(fileOf(sitting)), encodeSitting(sitting));
    EXPECT_EQ(QDir(sittings).entryList(QDir::Files).size(), 1) << "no temporary file is left";
    struct stat folder {}, file {};
    ASSERT_EQ(::stat(QFile::encodeName(sittings).constData(), &folder), 0);
    ASSERT_EQ(::stat(QFile::encodeName(fileOf(sitting)).constData(), &file), 0);
    EXPECT_EQ(folder.st_mode & 07777, 02775u);
    EXPECT_EQ(file.st_mode & 07777, 0664u);
}

// With Petrov's sitting saved, a sitting under the same name for another student or another test
// is refused with 4. Input that is not one whole sitting, or is longer than MostSittingBytes, is
// refused with 2. The saved file stays as it was after each case.
TEST_F(HelperSittings, AnotherStudentsSittingStaysAndNothingButASittingIsTaken) {
    const Sitting mine = sittingOf("Petrov");
    ASSERT_EQ(put(mine).exit, 0);
    Sitting otherTest = sittingOf("Petrov");
    otherTest.testFileHash.fill(8);
    const struct {
        const char* what;
        QByteArray input;
        int exit;
    } cases[] = {
        {"another student, the same attempt's name", encodeSitting(sittingOf("Sidorov")), 4},
        {"the same student at another test", encodeSitting(otherTest), 4},
        {"not a sitting", "hello", 2},
        {"a sitting cut short", encodeSitting(mine).chopped(5), 2},
        {"more than a sitting", QByteArray(qsizetype(MostSittingBytes) + 10, 'x'), 2},
    };
    for (const auto& c : cases) {
        const Run result = run(c.input, {HelperSittingArgument});
        EXPECT_EQ(result.exit, c.exit) << c.what << ": " << result.errors.toStdString();
        EXPECT_EQ(readIfPresent(fileOf(mine)), encodeSitting(mine)) << c.what;
    }
}

// What waits under the sitting's or the folder's name is never followed: a link to a student's
// home is replaced, a folder an earlier version let students make is moved aside.
TEST_F(HelperSittings, LinksAndFoldersOpenToAllAreNotWrittenThrough) {
    // In every case the sitting is saved as a real file rather than through a link. The victim
    // keeps its text, and nothing named like the sitting appears in dir, where the folder link
    // pointed.
    const Sitting sitting = sittingOf("Petrov");
    const QString victim = dir.filePath("victim.txt");
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link as the sitting", [&] { QDir().mkpath(sittings); ASSERT_TRUE(QFile::link(victim, fileOf(sitting))); }},
        {"a link as the folder", [&] { ASSERT_TRUE(QFile::link(dir.path(), sittings)); }},
        {"a folder open to all", [&] { QDir().mkpath(sittings); ::chmod(QFile::encodeName(sittings).constData(), 0777); }},
    };
    for (const auto& c : cases) {
        QDir(results).removeRecursively();
        QDir().mkpath(results);
        writeAll(victim, "homework");
        c.plant();

        const Run result = put(sitting);

        EXPECT_EQ(result.exit, 0) << c.what << ": " << result.errors.toStdString();
        EXPECT_EQ(readIfPresent(fileOf(sitting)), encodeSitting(sitting)) << c.what;
        EXPECT_FALSE(QFileInfo(fileOf(sitting)).isSymLink()) << c.what;
        EXPECT_EQ(readIfPresent(victim), "homework") << c.what;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(sitting.fileName()))) << c.what;
    }
}

}  // namespace
