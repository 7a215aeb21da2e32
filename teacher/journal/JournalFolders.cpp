#include "JournalFolders.h"

#include "ParamsFile.h"

#include <QSettings>

namespace {

constexpr int RecentCount = 8;
const QString RecentKey = QStringLiteral("journal/recentFolders");
const QString TestsKey = QStringLiteral("journal/testsFolder");

QSettings teacherSettings() { return QSettings(QStringLiteral("Quizzard"), QStringLiteral("quizzard-teacher")); }

// The folder as the student program reads it from "param.ini" (beside it, or the installed one),
// with "/" for "\"; the program's own folder when the value is empty or absent.
QString paramsFolder(std::optional<QString> ParamsFolders::*key, const QString& executableFolder) {
    const ParamsFolders folders = readParamsFile(paramsFileFor(executableFolder, installedParamsFile()));
    const QString configured = (folders.*key).value_or(QString());
    return configured.isEmpty() ? executableFolder : QString(configured).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

QString defaultResultsFolder(const QString& executableFolder) {
    return paramsFolder(&ParamsFolders::resultsFilePath, executableFolder);
}

QString defaultTestsFolder(const QString& executableFolder) {
    return paramsFolder(&ParamsFolders::testPath, executableFolder);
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
