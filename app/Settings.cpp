#include "Settings.h"

#include "Clock.h"
#include "DateTimeText.h"
#include "DayCount.h"
#include "ParamsFile.h"
#include "ResultsFile.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString reportsFolder(const SettingsSources& sources) {
    const QString parent = sources.appData.isEmpty() ? sources.userDataFolder : sources.appData;
    return normalisedFolder(parent) + QStringLiteral("Reports/");
}

QString existingFileArgument(const QStringList& arguments) {
    if (arguments.size() < 2) return {};
    const QFileInfo info(arguments.at(1));
    return info.exists() && info.isFile() ? arguments.at(1) : QString();
}

}  // namespace

QString normalisedFolder(const QString& value) {
    if (value.isEmpty()) return value;
    QString folder = value;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

SettingsSources systemSettingsSources(const QStringList& arguments) {
    SettingsSources sources;
    sources.executableFolder = normalisedFolder(QCoreApplication::applicationDirPath());
    sources.arguments = arguments;
    sources.appData = qEnvironmentVariable("APPDATA");
    sources.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    sources.installedSettings = installedParamsFile();
    return sources;
}

void LoadSettings(const SettingsSources& sources) {
    SharedState& s = Shared();
    s.TodayText = fileNameDateText(dateOfDayCount(CurrentClock().today()));
    const ParamsFolders ini = readParamsFile(paramsFileFor(sources.executableFolder, sources.installedSettings));
    s.ResultsFilePath = normalisedFolder(ini.resultsFilePath.value_or(sources.executableFolder));
    s.TestPath = normalisedFolder(ini.testPath.value_or(sources.executableFolder));
    s.ExamMode = ini.examMode;
    const QString reports = reportsFolder(sources);
    makeOwnerOnlyFolder(reports);
    s.LocalResultsFile = reports + s.TodayText + QStringLiteral(".qzr");
    s.CmdLineTestFile = existingFileArgument(sources.arguments);
}
