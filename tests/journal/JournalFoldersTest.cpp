// The folders the journal starts from, read from "param.ini" as the student program reads it.
#include "JournalFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each case gives an ini text and the expected results and tests folders. The cases show that
// backslashes become forward slashes, including a leading double-backslash share. Section and key
// names match whatever their case, and spaces around "=" and surrounding quotes are dropped. CRLF
// line ends are read, and a trailing separator is kept. A key that is empty, missing, or only in
// another section gives the program's folder.
TEST(JournalFolders, ReadsTheFoldersOfParamsLikeTheStudentProgram) {
    const struct {
        QByteArray ini;
        QString results, tests;
    } cases[] = {
        {"[params]\nResultsFilePath=\\\\server\\results\nTestPath=D:\\Tests\\\n", "//server/results", "D:/Tests/"},
        {"[Params]\r\ntestpath = \"/srv/my tests\"\r\n", "EXE", "/srv/my tests"},
        {"[other]\nTestPath=/nope\n[params]\nResultsFilePath=/srv/r\n", "/srv/r", "EXE"},
        {"[params]\nTestPath=\nResultsFilePath=\n", "EXE", "EXE"},
        {"[params]\nTestPath=D:\\\xD2\xE5\xF1\xF2\xFB\n", "EXE", QString::fromUtf8("D:/Тесты")},  // code page 1251
    };
    for (const auto& c : cases) {
        QTemporaryDir exe;
        QFile ini(exe.filePath("param.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.ini);
        ini.close();
        // The expectation "EXE" is compared against this case's own temporary folder, whose path
        // is only known once it has been created.
        const auto expected = [&](const QString& value) { return value == "EXE" ? exe.path() : value; };
        EXPECT_EQ(defaultResultsFolder(exe.path()), expected(c.results)) << c.ini.constData();
        EXPECT_EQ(defaultTestsFolder(exe.path()), expected(c.tests)) << c.ini.constData();
    }
}

// The environment variable moves the root under which the installed ini is looked for, so the test
// writes there instead of into the system folders. With no file anywhere, the program's folder
// comes back. With an installed file holding only ResultsFilePath, that value is used, while the
// tests folder still falls back to the program's folder.
TEST(JournalFolders, WithoutParamsBesideTheProgramReadsTheInstalledOne) {
#ifdef _WIN32
    GTEST_SKIP() << "only Linux has an installed param.ini";
#endif
    QTemporaryDir root, exe;
    qputenv("QUIZZARD_TEST_ROOT", root.path().toLocal8Bit());
    EXPECT_EQ(defaultResultsFolder(exe.path()), exe.path()) << "no param.ini anywhere";
    ASSERT_TRUE(QDir(root.path()).mkpath("etc/quizzard"));
    QFile installed(root.filePath("etc/quizzard/param.ini"));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write("[params]\nResultsFilePath=/var/lib/quizzard/results/\n");
    installed.close();
    EXPECT_EQ(defaultResultsFolder(exe.path()), "/var/lib/quizzard/results/");
    EXPECT_EQ(defaultTestsFolder(exe.path()), exe.path());
    qunsetenv("QUIZZARD_TEST_ROOT");
}

}  // namespace
