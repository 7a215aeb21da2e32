/*
 * Builds the program's paths from the executable folder, the command line, APPDATA and the
 * settings file, and stores them in the shared state. LoadSettings reads the settings, falls back
 * to the executable folder for missing folders, creates the Reports folder and names today's local
 * results file. BeginCatalogueAhead reads the same settings on a worker thread, so the test folder
 * it searches matches the one LoadSettings stores.
 */
#include "Settings.h"

#include "Catalogue.h"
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
    // A set APPDATA value wins over the user data folder.
    const QString parent = sources.appData.isEmpty() ? sources.userDataFolder : sources.appData;
    return normalisedFolder(parent) + QStringLiteral("Reports/");
}

QString existingFileArgument(const QStringList& arguments) {
    // Only the first argument after the program name counts, and only if it is an existing regular
    // file; a folder or a missing path gives an empty string.
    if (arguments.size() < 2) return {};
    const QFileInfo info(arguments.at(1));
    return info.exists() && info.isFile() ? arguments.at(1) : QString();
}

QString testPathOf(const ParamsFolders& ini, const SettingsSources& sources) {
    // Shared by LoadSettings and the worker; a missing test path falls back to the executable
    // folder, which already ends with a separator.
    return normalisedFolder(ini.testPath.value_or(sources.executableFolder));
}

ParamsFolders readSettingsFile(const SettingsSources& sources) {
    return readParamsFile(paramsFileFor(sources.executableFolder, sources.installedSettings));
}

}  // namespace

QString normalisedFolder(const QString& value) {
    if (value.isEmpty()) return value;
    QString folder = value;
    // For example "C:\Tests" becomes "C:/Tests/", and "C:/Tests/" stays as it is.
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
    const ParamsFolders ini = readSettingsFile(sources);
    s.ResultsFilePath = normalisedFolder(ini.resultsFilePath.value_or(sources.executableFolder));
    s.TestPath = testPathOf(ini, sources);
    s.ExamMode = ini.examMode;
    const QString reports = reportsFolder(sources);
    makeOwnerOnlyFolder(reports);
    // Each day gets its own local results file: the Reports folder, today's date text, then
    // ".qzr".
    s.LocalResultsFile = reports + s.TodayText + QStringLiteral(".qzr");
    s.CmdLineTestFile = existingFileArgument(sources.arguments);
}

void BeginCatalogueAhead(const SettingsSources& sources) {
    // The lambda captures sources by value because it runs on another thread after this call
    // returns.
    holdCatalogueAhead(searchCatalogue([sources]() -> std::optional<QString> {
        if (!existingFileArgument(sources.arguments).isEmpty()) return std::nullopt;
        return testPathOf(readSettingsFile(sources), sources);
    }));
}
