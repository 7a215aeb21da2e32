/*
 * Follows the sittings folder for the live view. poll lists the sitting and grant files and reads
 * again only those whose size or modification time changed since the previous poll. It then turns
 * each readable sitting into a row, taking its grant file's extra minutes into account. seen_ is
 * replaced in full on each poll, so files that vanished drop out of it. liveStateOf and
 * sittingProblemText turn a sitting's stored state and read problem into what the view shows.
 */
#include "LiveSittings.h"

#include "Attempt.h"
#include "SittingFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <algorithm>

namespace {

LiveSittingRow rowOf(const QString& fileName, const Sitting& sitting, int grantedMinutes, qint64 nowMs) {
    // The names and group come from the record stored in the sitting and go through
    // printableCp1251 before they are shown.
    const ResultRecord record = decodeRecord(sitting.record.data());
    LiveSittingRow row;
    row.fileName = fileName;
    row.id = sitting.id;
    row.lastName = printableCp1251(record.LastName);
    row.firstName = printableCp1251(record.FirstName);
    row.group = printableCp1251(record.Group);
    row.test = printableCp1251(sitting.testTitle);
    row.workstation = sitting.workstation;
    row.answered = sitting.answeredCount;
    row.asked = sitting.questionCount;
    row.lastSaveMs = sitting.savedMs;
    row.state = liveStateOf(sitting, nowMs);
    // The larger of the two counts is used, not their sum: 5 minutes in the sitting and 10 in the
    // grant give 10.
    row.addedMinutes = std::max(sitting.addedMinutes, grantedMinutes);
    if (sitting.state == SittingState::Running)
        row.msLeft = sitting.startedMs + sitting.timeLimitMs + qint64(row.addedMinutes) * 60000 - nowMs;
    row.focusLosses = int(sitting.focusLosses.size());
    row.ending = sitting.ending;
    row.unreadableQuestion = sitting.unreadableQuestion;
    if (sitting.state == SittingState::Finished && sitting.completedRecord)
        row.recordFingerprint = qHash(QByteArrayView(sitting.completedRecord->data(), qsizetype(RecordSize)));
    return row;
}

}  // namespace

LiveState liveStateOf(const Sitting& sitting, qint64 nowMs) {
    switch (sitting.state) {
    case SittingState::Finished: return LiveState::Finished;
    case SittingState::Abandoned: return LiveState::Abandoned;
    case SittingState::Running: break;
    }
    // A running sitting whose last save is more than InterruptedAfterMs old counts as interrupted,
    // whatever its resume count. Only a fresh save lets the resume count choose between Resumed
    // and Running.
    if (nowMs - sitting.savedMs > InterruptedAfterMs) return LiveState::Interrupted;
    return sitting.resumeCount > 0 ? LiveState::Resumed : LiveState::Running;
}

QString sittingProblemText(SittingProblem problem) {
    switch (problem) {
    case SittingProblem::None: return {};
    case SittingProblem::Unreadable: return QCoreApplication::translate("LiveSittings", "cannot be read");
    case SittingProblem::TooShort: return QCoreApplication::translate("LiveSittings", "cut short");
    case SittingProblem::NotASitting: return QCoreApplication::translate("LiveSittings", "not a sitting file");
    case SittingProblem::NewerVersion:
        return QCoreApplication::translate("LiveSittings", "written by a newer version of Quizzard");
    case SittingProblem::Damaged: return QCoreApplication::translate("LiveSittings", "damaged");
    case SittingProblem::Inconsistent: return QCoreApplication::translate("LiveSittings", "holds values no test has");
    }
    return {};
}

void LiveSittings::open(const QString& resultsFolder) {
    QString folder = resultsFolder;
    // A trailing slash is added before sittingsFolderIn is called; an empty folder is left empty.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    folder_ = sittingsFolderIn(folder);
    // Clearing seen_ makes the next poll read every file, since what was cached belonged to the
    // previous folder.
    seen_.clear();
}

// A file is read again only when its size or time changed since the poll before.
LivePoll LiveSittings::poll(qint64 nowMs) {
    LivePoll result;
    // With no folder set, a poll returns nothing and makes no file system calls.
    if (folder_.isEmpty()) return result;
    ++result.listings;
    std::map<QString, Seen> now;
    QDirIterator files(folder_, {QStringLiteral("*") + SittingSuffix, QStringLiteral("*.grant")}, QDir::Files);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        ++result.looks;
        // Entries go into a fresh map, so any file not listed this time is dropped when it
        // replaces seen_.
        Seen& seen = now[info.fileName()];
        const auto before = seen_.find(info.fileName());
        // When the size and time are unchanged, the earlier result is moved over instead of
        // reading again, and that includes a failed read.
        if (before != seen_.end() && before->second.size == info.size() && before->second.modified == info.lastModified()) {
            seen = std::move(before->second);
            continue;
        }
        ++result.reads;
        seen.size = info.size();
        seen.modified = info.lastModified();
        if (info.fileName().endsWith(SittingSuffix)) {
            SittingRead read = readSittingFile(info.filePath());
            seen.sitting = std::move(read.sitting);
            seen.problem = read.problem;
        } else {
            // The grant file's base name is parsed as the sitting id in hexadecimal.
            seen.grantedMinutes = readGrantMinutes(folder_, info.completeBaseName().toULongLong(nullptr, 16));
        }
    }
    seen_ = std::move(now);
    for (const auto& [name, seen] : seen_) {
        if (!name.endsWith(SittingSuffix)) continue;
        // A sitting that could not be read becomes a "name: reason" line in refused instead of a
        // row.
        if (!seen.sitting) {
            result.refused << QStringLiteral("%1: %2").arg(name, sittingProblemText(seen.problem));
            continue;
        }
        // The grant is looked up in this poll's map, so the grant file must be in the current
        // listing to count.
        const auto grant = seen_.find(grantFileName(seen.sitting->id));
        const int granted = grant == seen_.end() ? 0 : grant->second.grantedMinutes;
        result.rows.push_back(rowOf(name, *seen.sitting, granted, nowMs));
    }
    // std::sort is not stable, so rows with equal save times may come out in any order.
    std::sort(result.rows.begin(), result.rows.end(),
              [](const LiveSittingRow& a, const LiveSittingRow& b) { return a.lastSaveMs > b.lastSaveMs; });
    return result;
}
