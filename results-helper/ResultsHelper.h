#pragma once
// quizzard-results: appends one record, read from standard input, to the day's results file of
// the folder named in the installed settings, and signs it; or, with --sitting, keeps the
// sitting of an attempt in progress in that folder's "sittings" subfolder. Installed set-user-id and
// set-group-id "quizzard", so what it makes is not the caller's, it is the only way students write a protected results folder; everything it
// works with it finds itself, and nothing the caller gives it names a file.
#include "ResultRecord.h"
#include "ResultsHelperClient.h"
#include "Sitting.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <chrono>
#include <sys/types.h>

enum class HelperExit : int {
    Signed = 0,      // appended and signed
    Usage = 1,       // arguments other than --sitting given
    BadRecord = 2,   // standard input is not one record (or sitting) a writer produces
    BadFolder = 3,   // the settings or the folder are not what a protected folder is
    NotWritten = 4,  // the results file could not be opened or written, or the sitting is another's
    Unsigned = 5,    // appended, but no code written: no key, or its file failed
    LockBusy = 6,    // another writer held the file through the whole wait
};

struct HelperOutcome {
    HelperExit exit;
    QString message;  // for standard error; empty when there is nothing to say
};

// What a build fixes for good: the installed paths, or a test build's own (never the caller's).
struct HelperSettings {
    QString paramsFile, keyFile;
    QByteArray groupName;
    std::chrono::milliseconds lockWait;
};

// The day's file name from the helper's own clock, whatever the caller's locale.
QString dayFileName(const QDate& day);

// The record itself, or why standard input is not one.
HelperOutcome checkRecordInput(const QByteArray& input, RecordBytes& record);

// The folder is fit to write when it is a real folder (not a link), owned by root or the group,
// not writable by others, and not the caller's own. An open descriptor on success, else -1.
struct CheckedFolder {
    int descriptor = -1;
    QString problem;
};
CheckedFolder openResultsFolder(const QString& folder, gid_t group, uid_t caller);

// The whole job: settings, folder, record, append under the lock, then its code.
HelperOutcome appendRecordFromInput(const HelperSettings& settings, const QByteArray& input, const QDate& today);

// The sitting itself, or why standard input is not one.
HelperOutcome checkSittingInput(const QByteArray& input, Sitting& sitting);

// Settings, folder, sitting; the file is named by the sitting's own attempt, and one there
// already is replaced only by the same student's attempt at the same test (the attempt continued
// on another workstation) or when it is no sitting at all.
HelperOutcome writeSittingFromInput(const HelperSettings& settings, const QByteArray& input);
