#include "JournalFolders.h"

#include "Cp1251.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>

namespace {

constexpr int RecentCount = 8;
constexpr qint64 MostSettingsBytes = 1 << 20;
const QString RecentKey = QStringLiteral("journal/recentFolders");
const QString TestsKey = QStringLiteral("journal/testsFolder");

QSettings teacherSettings() { return QSettings(QStringLiteral("Quizzard"), QStringLiteral("quizzard-teacher")); }

// UTF-8 when the bytes are; otherwise written on Windows in code page 1251.
QString settingsText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1251(bytes.toStdString()) : text;
}

// A value of section [params], read as the student program reads it: "\" is a separator, not an
// escape, and double quotes around the value are dropped.
QString paramsValue(const QString& executableFolder, const QString& key) {
    QFile file(QDir(executableFolder).filePath(QStringLiteral("param.ini")));
    if (file.size() > MostSettingsBytes || !file.open(QIODevice::ReadOnly)) return {};
    bool inParams = false;
    for (const QString& raw : settingsText(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inParams = line.compare(QStringLiteral("[params]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inParams || equals < 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    return {};
}

QString folderOr(const QString& configured, const QString& executableFolder) {
    return configured.isEmpty() ? executableFolder : configured;
}

}  // namespace

QString defaultResultsFolder(const QString& executableFolder) {
    return folderOr(paramsValue(executableFolder, QStringLiteral("ResultsFilePath")), executableFolder);
}

QString defaultTestsFolder(const QString& executableFolder) {
    return folderOr(paramsValue(executableFolder, QStringLiteral("TestPath")), executableFolder);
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
