#pragma once
// Which version of a test an attempt was taken with. The editor keeps each file a test was before
// a save replaced it, with the time it was replaced; results hold only the day of an attempt. The
// version is the one current at the latest moment the attempt can have ended: the end of its day,
// or earlier, when the results file it is in was last written before then.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

struct KnownVersion {
    QString file;        // the stored copy
    QByteArray sha256;   // lower-case hex
    QDateTime saved;     // when it was written as the test
    QDateTime replaced;  // when a save put another in its place
};

// What is known of an attempt's moment; sha256, when a record of the sitting names it, settles
// the version outright.
struct VersionQuery {
    QDateTime latest;
    QDateTime earliest;  // the start of its day
    QByteArray sha256;
};

VersionQuery versionQueryOf(QDate day, const QDateTime& resultsFileModified);

struct ResolvedVersion {
    QString file;             // empty when neither the test nor a version of it is known
    bool current = false;     // the test file as it is now
    QDateTime saved, replaced;
    bool changedThatDay = false;  // another version was current during the same day: not certain
};

// versions: of one title, in any order; currentFile: the test of that title now, or empty.
ResolvedVersion resolveVersion(std::vector<KnownVersion> versions, const QString& currentFile,
                               const VersionQuery& query);
