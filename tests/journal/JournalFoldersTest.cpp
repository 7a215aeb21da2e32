// The folders the journal starts from, read from "param.ini" as the student program reads it.
#include "JournalFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        const auto expected = [&](const QString& value) { return value == "EXE" ? exe.path() : value; };
        EXPECT_EQ(defaultResultsFolder(exe.path()), expected(c.results)) << c.ini.constData();
        EXPECT_EQ(defaultTestsFolder(exe.path()), expected(c.tests)) << c.ini.constData();
    }
    QTemporaryDir none;
    EXPECT_EQ(defaultTestsFolder(none.path()), none.path()) << "no param.ini";
}

}  // namespace
