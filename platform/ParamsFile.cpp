#include "ParamsFile.h"

#include "Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Anything larger is not a settings file anyone wrote by hand; it is ignored.
constexpr qint64 MaxSettingsBytes = 1 << 20;

// UTF-8 (with or without its mark) when the bytes are valid UTF-8; otherwise the file was
// written on Windows in code page 1251, and its Cyrillic folder names are read as such.
QString settingsText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return fromCp1251(bytes.toStdString());
}

QString unquoted(const QString& value) {
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

bool isKey(const QString& key, const char* name) {
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The digits at the start, with an optional sign; none gives 0.
long long leadingInteger(const QString& value) {
    qsizetype end = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+')) ? 1 : 0;
    while (end < value.size() && value[end].isDigit() && value[end].unicode() < 128 && end < 19) ++end;
    return value.left(end).toLongLong();
}

}  // namespace

// A small reader of its own: QSettings would read "\" as an escape, and paths are full of them.
// Of a repeated section or key the first one counts; a value in double quotes loses them.
ParamsFolders readParamsFile(const QString& fileName) {
    ParamsFolders values;
    QFile file(fileName);
    if (file.size() > MaxSettingsBytes || !file.open(QIODevice::ReadOnly)) return values;
    enum { Before, Inside, After } params = Before;
    bool examModeSeen = false;
    for (const QString& rawLine : settingsText(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const bool isParams = line.compare(QStringLiteral("[params]"), Qt::CaseInsensitive) == 0;
            params = isParams && params == Before ? Inside : params == Inside ? After : params;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (params != Inside || equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unquoted(line.mid(equals + 1).trimmed());
        if (isKey(key, "ResultsFilePath") && !values.resultsFilePath) values.resultsFilePath = value;
        else if (isKey(key, "TestPath") && !values.testPath) values.testPath = value;
        else if (isKey(key, "ExamMode") && !examModeSeen) {
            examModeSeen = true;
            values.examMode = leadingInteger(value) != 0;
        }
    }
    return values;
}

QString installedParamsFile() {
#ifdef _WIN32
    return {};
#else
    return qEnvironmentVariable("QUIZZARD_TEST_ROOT") + QStringLiteral("/etc/quizzard/param.ini");
#endif
}

QString paramsFileFor(const QString& executableFolder, const QString& installedSettings) {
    const QString besideExecutable = QDir(executableFolder).filePath(QStringLiteral("param.ini"));
    if (QFileInfo::exists(besideExecutable) || installedSettings.isEmpty()) return besideExecutable;
    return installedSettings;
}
