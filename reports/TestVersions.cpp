/*
 * Picks which stored version of a test, or the current file, an attempt was taken with.
 * resolveVersion first looks for an exact SHA-256 match among the versions and then the current
 * file; without one it sorts the versions by replacement time and takes the first replaced after
 * the query's latest moment, falling back to the current file, then to the newest stored version.
 * versionQueryOf derives that latest moment from the attempt's day and the results file's time.
 */
#include "TestVersions.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace {

QByteArray sha256OfFile(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unopenable or unreadable file gives an empty hash, which never equals the non-empty hash
    // asked for.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
    return hash.result().toHex();
}

ResolvedVersion stored(const KnownVersion& version) { return {version.file, false, version.saved, version.replaced}; }
ResolvedVersion currentOf(const QString& file) { return {file, true, QFileInfo(file).lastModified(), {}}; }

std::optional<ResolvedVersion> byHash(const std::vector<KnownVersion>& versions, const QString& currentFile,
                                      const QByteArray& sha256) {
    const auto found = std::find_if(versions.begin(), versions.end(),
                                    [&](const KnownVersion& v) { return v.sha256 == sha256; });
    if (found != versions.end()) return stored(*found);
    // The current file is hashed only when no stored version matched.
    if (!currentFile.isEmpty() && sha256OfFile(currentFile) == sha256) return currentOf(currentFile);
    return std::nullopt;
}

}  // namespace

VersionQuery versionQueryOf(QDate day, const QDateTime& resultsFileModified) {
    // end is the day's last millisecond, 23:59:59.999.
    const QDateTime start(day, QTime(0, 0)), end = QDateTime(day.addDays(1), QTime(0, 0)).addMSecs(-1);
    // A results file last written during the day narrows latest to that time; one written another
    // day, or of unknown time, leaves the day's end.
    const bool writtenThatDay = resultsFileModified.isValid() && resultsFileModified >= start && resultsFileModified < end;
    return {writtenThatDay ? resultsFileModified : end, start, {}};
}

ResolvedVersion resolveVersion(std::vector<KnownVersion> versions, const QString& currentFile,
                               const VersionQuery& query) {
    if (!query.sha256.isEmpty())
        if (const auto exact = byHash(versions, currentFile, query.sha256)) return *exact;
    std::sort(versions.begin(), versions.end(),
              [](const KnownVersion& a, const KnownVersion& b) { return a.replaced < b.replaced; });
    const auto after = std::find_if(versions.begin(), versions.end(),
                                    [&](const KnownVersion& v) { return v.replaced > query.latest; });
    ResolvedVersion resolved;
    if (after != versions.end()) resolved = stored(*after);
    else if (!currentFile.isEmpty()) resolved = currentOf(currentFile);
    else if (!versions.empty()) resolved = stored(versions.back());  // the title is no longer any test's
    // A replacement between the day's start and latest makes the choice uncertain; an exact hash
    // match returned earlier and leaves this false.
    resolved.changedThatDay = std::any_of(versions.begin(), versions.end(), [&](const KnownVersion& v) {
        return v.replaced >= query.earliest && v.replaced <= query.latest;
    });
    return resolved;
}
