/*
 * Checks LoadSettings and BeginCatalogueAhead against folder trees built in a temporary root. Each
 * test writes a param.ini beside a fake executable folder, calls LoadSettings with a
 * SettingsSources built by the fixture, and reads the outcome from the process-wide Shared()
 * state. The fixture resets that state and fixes the clock's day before each test, so the date
 * text and the report file name are known in advance. Most tests loop over a table of cases,
 * rewriting param.ini before each call so that only the current content is read.
 */
#include "DateTimeText.h"
#include "Catalogue.h"
#include "DayCount.h"
#include "Settings.h"
#include "SharedState.h"
#include "TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary root holding an empty bin folder that plays the executable's
// folder; QTemporaryDir removes it, with everything written there, when the fixture ends.
class SettingsFixture : public ::testing::Test {
protected:
    QTemporaryDir root;
    FakeClock fake;
    // Created in SetUp only after fake.day is set, and kept for the life of the fixture.
    std::unique_ptr<ScopedClock> scopedClock;

    void SetUp() override {
        // Reset first, so values left by an earlier test cannot satisfy this one's expectations.
        Shared() = SharedState{};
        // Every TodayText and report file name expected below derives from this day.
        fake.day = dayCount(QDate(2026, 12, 7));
        scopedClock = std::make_unique<ScopedClock>(fake);
        // Only bin exists at first: appdata, userdata and Reports must be created by LoadSettings,
        // which several tests check.
        QDir(root.path()).mkpath(QStringLiteral("bin"));
    }
    // The trailing slash matters because folders are compared as strings, and LoadSettings is
    // expected to end each folder with a separator.
    QString exeFolder() const { return root.path() + QStringLiteral("/bin/"); }
    // WriteOnly truncates, so each call leaves only the new content. ASSERT_TRUE here returns from
    // this helper only, so after a failed open the test goes on with the previous file.
    void writeIni(const QByteArray& content) const {
        QFile ini(exeFolder() + QStringLiteral("param.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(content);
    }
    // The arguments' first entry is the program name. The last field is left empty here; the
    // installed-settings test sets it by hand.
    SettingsSources sources(QStringList arguments = {QStringLiteral("quizzard")}) const {
        return {exeFolder(), arguments, root.path() + QStringLiteral("/appdata"),
                root.path() + QStringLiteral("/userdata"), QString()};
    }
};

}  // namespace

// With no param.ini, both folders fall back to exeFolder(), and the report file is named after
// today's text inside appdata/Reports, which LoadSettings must create.
TEST_F(SettingsFixture, WithoutParamIniBothFoldersAreTheExecutablesFolder) {
    LoadSettings(sources());
    EXPECT_EQ(Shared().TestPath, exeFolder());
    EXPECT_EQ(Shared().ResultsFilePath, exeFolder());
    EXPECT_EQ(Shared().TodayText, QStringLiteral("07.12.2026"));
    EXPECT_EQ(Shared().LocalResultsFile, root.path() + QStringLiteral("/appdata/Reports/07.12.2026.qzr"));
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/appdata/Reports")).isDir());
}

// Trailing separators are added, backslashes become forward slashes, section and key names match
// in any case, spaces around = and CRLF endings are tolerated, and keys outside [params] are
// ignored. An empty value stays empty instead of falling back to the default.
TEST_F(SettingsFixture, ReadsFolderValuesWithOrWithoutSeparators) {
    struct Case {
        QByteArray ini;
        QString results, tests;  // "EXE": the executable's folder, the default
    };
    const Case cases[] = {
        {"[params]\nResultsFilePath=/srv/results/\nTestPath=/srv/tests/\n", "/srv/results/", "/srv/tests/"},
        {"[params]\r\nResultsFilePath=/srv/results\r\nTestPath=/srv/tests\r\n", "/srv/results/", "/srv/tests/"},
        {"[PARAMS]\nresultsfilepath = C:\\Results\\\ntestpath=\\\\server\\tests\n", "C:/Results/", "//server/tests/"},
        {"[other]\nTestPath=/nope/\n[params]\nTestPath=/srv/t\n", "EXE", "/srv/t/"},
        {"[params]\nResultsFilePath=\nTestPath=\n", "", ""},
    };
    for (const Case& c : cases) {
        writeIni(c.ini);
        LoadSettings(sources());
        // EXE marks a key the case leaves out, which must keep the executable's folder.
        const QString results = c.results == QStringLiteral("EXE") ? exeFolder() : c.results;
        // The ini text goes into the failure message so a failing case can be told apart from the
        // others in the loop.
        EXPECT_EQ(Shared().ResultsFilePath, results) << c.ini.constData();
        EXPECT_EQ(Shared().TestPath, c.tests) << c.ini.constData();
    }
}

// Read as Windows reads INI files: quotes around a value go, the first of a repeated key or
// section counts, and a file that is not UTF-8 is code page 1251 as Windows editors write it.
TEST_F(SettingsFixture, ReadsParamIniAsAStandardIniFile) {
    struct Case {
        QByteArray ini;
        QString results, tests;  // "EXE": the executable's folder, the default
    };
    // Quotes are stripped, an empty quoted value gives empty text, and an unbalanced quote is kept
    // as text. The first of repeated keys wins, even over a differently cased duplicate. A later
    // [params] or [Params] section counts as the same section, so its keys are dropped.
    const Case cases[] = {
        {"[params]\nTestPath=\"D:\\\xd0\x9c\xd0\xbe\xd0\xb8 \xd1\x82\xd0\xb5\xd1\x81\xd1\x82\xd1\x8b\\\"\n", "EXE",
         QStringLiteral("D:/Мои тесты/")},
        {"[params]\nTestPath=\"\"\nResultsFilePath=\"/srv/r\"\n", "/srv/r/", ""},
        {"[params]\nTestPath=\"/half\n", "EXE", "\"/half/"},
        {"[params]\nTestPath=/first\nTestPath=/second\nTESTPATH=/third\n", "EXE", "/first/"},
        {"[params]\nTestPath=/first\n[other]\n[params]\nTestPath=/second\nResultsFilePath=/r\n", "EXE", "/first/"},
        {"[params]\n[Params]\nTestPath=/second\n", "EXE", "EXE"},
        {"[params]\nTestPath=D:\\\xcc\xee\xe8 \xf2\xe5\xf1\xf2\xfb\\\n", "EXE", QStringLiteral("D:/Мои тесты/")},
        {"\xef\xbb\xbf[params]\nTestPath=/bom\n", "EXE", "/bom/"},
    };
    for (const Case& c : cases) {
        writeIni(c.ini);
        LoadSettings(sources());
        // EXE maps to the executable's folder in either column; the lambda needs this only to
        // reach exeFolder().
        const auto expected = [this](const QString& v) { return v == QStringLiteral("EXE") ? exeFolder() : v; };
        EXPECT_EQ(Shared().ResultsFilePath, expected(c.results)) << c.ini.constData();
        EXPECT_EQ(Shared().TestPath, expected(c.tests)) << c.ini.constData();
    }
}

// The installed file is read only when no param.ini sits beside the executable. The second half
// writes one with no keys and expects the defaults, so the file's presence, not its content,
// decides.
TEST_F(SettingsFixture, InstalledSettingsAreReadOnlyWithoutParamIniBesideTheExecutable) {
    const QString installed = root.path() + QStringLiteral("/etc/quizzard/param.ini");
    QDir().mkpath(QFileInfo(installed).path());
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[params]\nTestPath=/usr/share/quizzard/demo\nResultsFilePath=/var/lib/quizzard/results\n");
    file.close();
    SettingsSources s = sources();
    // sources() leaves the installed path empty, so it is set here.
    s.installedSettings = installed;
    LoadSettings(s);
    EXPECT_EQ(Shared().TestPath, QStringLiteral("/usr/share/quizzard/demo/"));
    EXPECT_EQ(Shared().ResultsFilePath, QStringLiteral("/var/lib/quizzard/results/"));

    writeIni("[other]\n");
    LoadSettings(s);
    EXPECT_EQ(Shared().TestPath, exeFolder()) << "a param.ini beside the executable wins, even without keys";
}

#ifndef _WIN32
// QUIZZARD_TEST_ROOT prefixes the fixed installed path, which lets this test point it into the
// temporary root. The variable's earlier value is saved and restored so later tests see the
// environment unchanged.
TEST_F(SettingsFixture, TheTestRootPrefixesTheInstalledSettingsPath) {
    const QByteArray previous = qgetenv("QUIZZARD_TEST_ROOT");
    qunsetenv("QUIZZARD_TEST_ROOT");
    // With the variable unset, the path is used without a prefix.
    EXPECT_EQ(systemSettingsSources({}).installedSettings, QStringLiteral("/etc/quizzard/param.ini"));

    QDir().mkpath(root.path() + QStringLiteral("/etc/quizzard"));
    QFile file(root.path() + QStringLiteral("/etc/quizzard/param.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[params]\nTestPath=/from/the/root\n");
    file.close();
    qputenv("QUIZZARD_TEST_ROOT", root.path().toLocal8Bit());
    SettingsSources system = systemSettingsSources({QStringLiteral("quizzard")});
    // Moves the Reports folder LoadSettings creates into the temporary root.
    system.appData = root.path() + QStringLiteral("/appdata");
    // Checks the premise: a param.ini beside the real executable would win over the installed
    // file, and the check below would then test the wrong thing.
    ASSERT_FALSE(QFileInfo::exists(system.executableFolder + QStringLiteral("param.ini")));
    LoadSettings(system);
    // Restored before the EXPECT so a failure cannot leave the variable changed. isNull tells an
    // unset variable apart from one set to an empty value.
    if (previous.isNull()) qunsetenv("QUIZZARD_TEST_ROOT");
    else qputenv("QUIZZARD_TEST_ROOT", previous);
    EXPECT_EQ(Shared().TestPath, QStringLiteral("/from/the/root/"));
}
#endif

// The first content is built with an explicit length of 20 so the leading NUL byte is kept. The
// second is 3 << 20 = 3,145,728 filler bytes followed by a well-formed section, yet it must still
// give the defaults.
TEST_F(SettingsFixture, BadParamIniFallsBackToDefaults) {
    for (const QByteArray& content : {QByteArray("\x00\xff\xfe garbage [[[ ===", 20),
                                      QByteArray(3 << 20, 'x') + "\n[params]\nTestPath=/huge/\n"}) {
        writeIni(content);
        LoadSettings(sources());
        EXPECT_EQ(Shared().TestPath, exeFolder());
        EXPECT_EQ(Shared().ResultsFilePath, exeFolder());
    }
}

// An empty appData makes the user-data folder the home of Reports, which LoadSettings creates
// there.
TEST_F(SettingsFixture, WithoutAppDataReportsGoToTheUsersDataFolder) {
    SettingsSources s = sources();
    s.appData.clear();
    LoadSettings(s);
    EXPECT_EQ(Shared().LocalResultsFile, root.path() + QStringLiteral("/userdata/Reports/07.12.2026.qzr"));
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/userdata/Reports")).isDir());
}

// The US English short date format uses slashes. TodayText must hold none, and the report file
// must sit directly in Reports rather than in subfolders a slash would create. The default locale
// is restored straight after LoadSettings.
TEST_F(SettingsFixture, DateInFileNamesNeverHoldsASeparator) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LoadSettings(sources());
    QLocale::setDefault(previous);
    EXPECT_FALSE(Shared().TodayText.contains(QLatin1Char('/')));
    EXPECT_EQ(QFileInfo(Shared().LocalResultsFile).dir().absolutePath(),
              root.path() + QStringLiteral("/appdata/Reports"));
}

// Only an existing file is kept. A folder, a missing file or no argument leave CmdLineTestFile
// empty, and arguments after the first are ignored. The space in the name shows the argument is
// kept whole.
TEST_F(SettingsFixture, KeepsTheFirstArgumentOnlyWhenItNamesAFile) {
    const QString file = root.path() + QStringLiteral("/my test.qzt");
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        QStringList arguments;
        QString expected;
    };
    const Case cases[] = {
        {{"quizzard", file}, file},
        {{"quizzard", file, "extra"}, file},
        {{"quizzard", root.path()}, {}},
        {{"quizzard", root.path() + "/missing.qzt"}, {}},
        {{"quizzard"}, {}},
    };
    for (const Case& c : cases) {
        LoadSettings(sources(c.arguments));
        EXPECT_EQ(Shared().CmdLineTestFile, c.expected);
    }
}

// Reports already holds a 3-byte file before LoadSettings runs; the unchanged size shows the
// folder was neither emptied nor recreated.
TEST_F(SettingsFixture, AnExistingReportsFolderIsLeftAsItIs) {
    QDir().mkpath(root.path() + QStringLiteral("/appdata/Reports"));
    QFile kept(root.path() + QStringLiteral("/appdata/Reports/old.qzr"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("abc");
    kept.close();
    LoadSettings(sources());
    EXPECT_EQ(QFileInfo(kept.fileName()).size(), 3);
}

// 2 and -1 turn exam mode on, while yes and an empty value do not. Text after the number, as in "1
// ; on", still counts as on. Keys outside [params] are ignored.
TEST_F(SettingsFixture, ExamModeIsOnForAWholeNumberOtherThanZero) {
    const struct {
        QByteArray ini;
        bool examMode;
    } cases[] = {
        {"[params]\nTestPath=/t/\n", false},
        {"[params]\nExamMode=1\n", true},
        {"[params]\nexammode = 1\n", true},
        {"[params]\nExamMode=0\n", false},
        {"[params]\nExamMode=\n", false},
        {"[params]\nExamMode=yes\n", false},
        {"[params]\nExamMode=2\n", true},
        {"[params]\nExamMode=-1\n", true},
        {"[params]\nExamMode=1 ; on\n", true},
        {"[params]\nExamMode=0\nExamMode=1\n", false},  // the first one counts
        {"[other]\nExamMode=1\n", false},
    };
    for (const auto& c : cases) {
        // Reset for each case so that a case without the key cannot pass or fail on the value left
        // by the case before.
        Shared() = SharedState{};
        writeIni(c.ini);
        LoadSettings(sources());
        EXPECT_EQ(Shared().ExamMode, c.examMode) << c.ini.toStdString();
    }
}

// The first list's search reads the tests folder as LoadSettings does, and searches nothing when
// the command line names a test file, as no list is shown then.
TEST_F(SettingsFixture, TheCatalogueSearchedAheadIsOfTheFolderTheSettingsName) {
    // a.qzt lies two levels down, so the search must descend into subfolders. b.qzt is found only
    // when no param.ini names another folder.
    QDir().mkpath(root.path() + QStringLiteral("/tests/sub"));
    QFile(root.path() + QStringLiteral("/tests/sub/a.qzt")).open(QIODevice::WriteOnly);
    QFile(exeFolder() + QStringLiteral("b.qzt")).open(QIODevice::WriteOnly);
    const QString tests = root.path() + QStringLiteral("/tests/");
    const QString testFile = root.path() + QStringLiteral("/tests/sub/a.qzt");
    // searched is compared with Catalogue::complete. When it is false, no search ran, and folder
    // and paths come back empty.
    const struct Case {
        QByteArray ini;  // none written when empty
        QStringList arguments;
        bool searched;
        QString folder;
        QStringList found;
    } cases[] = {
        {"[params]\nTestPath=" + tests.toUtf8() + "\n", {"quizzard"}, true, tests, {testFile}},
        {"", {"quizzard"}, true, exeFolder(), {exeFolder() + "b.qzt"}},
        {"[params]\nTestPath=" + tests.toUtf8() + "\n", {"quizzard", testFile}, false, {}, {}},
        {"[params]\nTestPath=" + tests.toUtf8() + "\n", {"quizzard", tests + "missing.qzt"}, true, tests, {testFile}},
        {"[params]\nTestPath=" + tests.toUtf8() + "\n", {"quizzard", tests}, true, tests, {testFile}},
    };
    for (const Case& c : cases) {
        // Removed first, so a case with no ini text really has no file rather than the previous
        // case's.
        QFile::remove(exeFolder() + QStringLiteral("param.ini"));
        if (!c.ini.isEmpty()) writeIni(c.ini);
        BeginCatalogueAhead(sources(c.arguments));
        // Asked for a folder other than the one searched ahead, the result is still expected to be
        // that earlier search, with its own folder.
        const QFuture<Catalogue> search = catalogueSearchFor(QStringLiteral("/not/the/held/one/"));
        // result() blocks until the search has finished.
        const Catalogue found = search.result();
        EXPECT_EQ(found.complete, c.searched) << c.ini.toStdString() << c.arguments.join(' ').toStdString();
        EXPECT_EQ(found.folder, c.folder) << c.ini.toStdString();
        EXPECT_EQ(found.paths, c.found) << c.ini.toStdString();
        LoadSettings(sources(c.arguments));
        // Ties the two together: the folder searched ahead must be the TestPath that LoadSettings
        // settles on.
        if (c.searched) EXPECT_EQ(Shared().TestPath, found.folder) << "the folder LoadSettings takes";
    }
}
