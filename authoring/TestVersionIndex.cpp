/*
 * Reads and writes the index of a versions folder as a JSON object whose "versions" array holds
 * one object per TestVersion, with times written in UTC. Reading checks the file's size before
 * parsing and rejects any entry without a plain file name or a valid replaced time. Writing goes
 * through QSaveFile, so the old index stays until the new one is committed.
 */
#include "TestVersionIndex.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// An index is a line or two per version; anything far larger is not one.
constexpr qint64 LargestIndexBytes = 16 * 1024 * 1024;

// Converting to UTC first makes every stored time the same form. A missing or unparsable string
// read back gives an invalid QDateTime, which versionOf rejects only for replaced.
QString timeText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }
QDateTime timeOf(const QJsonValue& value) { return QDateTime::fromString(value.toString(), Qt::ISODateWithMs); }

QJsonObject objectOf(const TestVersion& version) {
    return {{"file", version.file},
            {"test", version.test},
            {"sha256", QString::fromLatin1(version.sha256)},
            {"saved", timeText(version.saved)},
            {"replaced", timeText(version.replaced)}};
}

TestVersion versionOf(const QJsonObject& object) {
    // Missing keys read as empty strings.
    TestVersion version{object.value("file").toString(), object.value("test").toString(),
                        object.value("sha256").toString().toLatin1(), timeOf(object.value("saved")),
                        timeOf(object.value("replaced"))};
    // A name that leaves the folder is not one of its versions.
    if (version.file.isEmpty() || version.file.contains('/') || version.file.contains('\\') ||
        !version.replaced.isValid())
        throw VersionStoreError("a version without its file name or the time it was replaced");
    return version;
}

}  // namespace

std::vector<TestVersion> readVersionIndex(const QString& folder) {
    QFile file(QDir(folder).filePath(VersionIndexName));
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) throw VersionStoreError(file.errorString().toStdString());
    // The size is checked before readAll, so an oversized file is never loaded.
    if (file.size() > LargestIndexBytes) throw VersionStoreError("the index of versions is too large to be one");
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        throw VersionStoreError("the index of versions is not JSON: " + error.errorString().toStdString());
    std::vector<TestVersion> versions;
    // A missing or non-array "versions" gives an empty list. An entry that is not an object reads
    // as an empty one and fails versionOf, so one bad entry fails the whole read.
    for (const QJsonValue& value : json.object().value("versions").toArray()) versions.push_back(versionOf(value.toObject()));
    return versions;
}

void writeVersionIndex(const QString& folder, const std::vector<TestVersion>& versions) {
    QJsonArray array;
    for (const TestVersion& version : versions) array.append(objectOf(version));
    QSaveFile file(QDir(folder).filePath(VersionIndexName));
    if (!file.open(QIODevice::WriteOnly)) throw VersionStoreError(file.errorString().toStdString());
    file.write(QJsonDocument(QJsonObject{{"versions", array}}).toJson());
    // If the commit fails, the previous index is left in place.
    if (!file.commit()) throw VersionStoreError(file.errorString().toStdString());
}
