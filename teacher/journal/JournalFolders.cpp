#include "JournalFolders.h"

#include "ParamsFile.h"

#include <QSettings>

namespace {

constexpr int RecentCount = 8;
const QString RecentKey = QStringLiteral("journal/recentFolders");
const QString TestsKey = QStringLiteral("journal/testsFolder");
const QString VersionsKey = QStringLiteral("versions/folder");

QSettings teacherSettings() { return QSettings(QStringLiteral("Quizzard"), QStringLiteral("quizzard-teacher")); }

// The folder as the student program reads it from "param.ini" (beside it, or the installed one),
// with "/" for "\"; empty when the value is empty or absent.
QString configuredFolder(std::optional<QString> ParamsFolders::*key, const QString& executableFolder) {
    const ParamsFolders folders = readParamsFile(paramsFileFor(executableFolder, installedParamsFile()));
    return (folders.*key).value_or(QString()).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// As the student program takes it: its own folder when "param.ini" names none.
QString paramsFolder(std::optional<QString> ParamsFolders::*key, const QString& executableFolder) {
    const QString configured = configuredFolder(key, executableFolder);
    return configured.isEmpty() ? executableFolder : configured;
}

}  // namespace

QString defaultResultsFolder(const QString& executableFolder) {
    return paramsFolder(&ParamsFolders::resultsFilePath, executableFolder);
}

QString defaultTestsFolder(const QString& executableFolder) {
    return paramsFolder(&ParamsFolders::testPath, executableFolder);
}

QString configuredTestsFolder(const QString& executableFolder) {
    return configuredFolder(&ParamsFolders::testPath, executableFolder);
}

QStringList recentFolders() { return teacherSettings().value(RecentKey).toStringList(); }

void rememberFolder(const QString& folder) {
    QStringList folders = recentFolders();
    folders.removeAll(folder);
    folders.prepend(folder);
    teacherSettings().setValue(RecentKey, folders.mid(0, RecentCount));
}

QString rememberedTestsFolder() { return teacherSettings().value(TestsKey).toString(); }
void rememberTestsFolder(const QString& folder) { teacherSettings().setValue(TestsKey, folder); }
QString configuredVersionsFolder() { return teacherSettings().value(VersionsKey).toString(); }
