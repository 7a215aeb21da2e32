#pragma once
// Where the journal's records come from: the results folder, watched and read off the window's
// thread. Over a share every stat, listing and read is a network round trip, so a poll looks only
// at what can have changed: the results folder's own change time (a new file changes it), the
// files written lately, and the subfolders for a while after anything changed. Every file is
// looked at again only in a full rescan, now and then. Reading keeps several files in flight.
//
// Not thread safe: one call at a time, from any one thread. What a call read is handed over as a
// JournalRead, which the journal takes in on its own thread.
#include "Attempt.h"

#include <QDateTime>
#include <QStringList>
#include <atomic>
#include <map>
#include <set>
#include <vector>

// What one read of a results file gave: the records new since the last read of it.
struct FileRecords {
    struct Record {
        std::size_t fingerprint = 0;
        RecordSeal seal = RecordSeal::NotChecked;
        Attempt attempt;
    };
    QString path;
    std::vector<Record> records;
    QStringList problems;  // every problem the file has now
    QString tampering;     // how it changed behind the journal's back; empty when it did not
    bool signedFile = false;
    bool onlyNewRecords = false;  // it changed behind the journal: only records it lacks are taken
};

// What the file system calls of a poll were, so the caller can space its polls.
struct JournalPollCost {
    int folderLooks = 0, fileLooks = 0, listings = 0;
    bool fullRescan = false;
};

struct JournalRead {
    std::vector<FileRecords> files;  // in the order of their paths
    QStringList gone;                // results files removed since they were read
    QStringList focusLossFolders;    // every "focus-losses" folder under the results folder
    bool focusLossesChanged = false; // one of those folders changed, or came or went
    JournalPollCost cost;
    bool none() const { return files.empty() && gone.empty(); }
};

class JournalSource {
public:
    JournalSource(const QString& folder, const QByteArray& key);

    // Looks at every folder and file and reads what is new or changed: the first one reads all.
    JournalRead rescan();
    // The cheap look; a full rescan once the last one is long enough ago.
    JournalRead poll(const QDateTime& now);

    // Files read so far of those the current read takes; safe from any thread.
    int filesRead() const { return filesRead_; }
    int filesToRead() const { return filesToRead_; }

    // How long a file counts as written lately, the subfolders are looked at after a change,
    // and a full rescan waits.
    static constexpr qint64 RecentSeconds = 12 * 3600, FollowUpSeconds = 60, RescanSeconds = 300;

private:
    struct FileState {
        qint64 size = -1;
        QDateTime modified;
        qint64 wholeEnd = 0;
        QStringList problems;
        bool changedBehind = false;  // since then only records new to the journal are taken from it
        bool unreadable = false;     // named once, then read again only when its size or time changes
        bool gone = false;
    };
    struct Listing {
        std::set<QString> folders, results, signatures;
    };
    void listTree(const QString& folder, const QDateTime& now, JournalRead& read, Listing& into);
    void listFolder(const QString& folder, JournalRead& read, Listing& into) const;
    bool folderChanged(const QString& folder, const QDateTime& now, JournalRead& read);
    void relist(const QString& folder, const QDateTime& now, JournalRead& read, std::set<QString>& changed);
    void forgetFolder(const QString& folder, JournalRead& read);
    void readFiles(const std::vector<QString>& paths, JournalRead& read);
    FileRecords readFile(const QString& path, FileState& state, bool signedFile) const;
    void noteGone(const QString& path, JournalRead& read);
    void finish(JournalRead& read);

    QString folder_;
    QString sittingsFolder_;
    QByteArray key_;
    std::map<QString, QDateTime> folders_;  // every folder under the results folder, with its change time
    std::map<QString, FileState> files_;
    std::set<QString> signatures_;
    QDateTime lastRescan_, lastChange_;
    std::atomic<int> filesRead_{0}, filesToRead_{0};
};

// Whether the path lies in a "focus-losses" folder: exam mode's focus-loss files live there.
bool isFocusLossFolder(const QString& folder);
