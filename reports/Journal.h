#pragma once
// The journal: every attempt in the results files of a folder and its subfolders. A record that
// stands in two files (the shared file and a copy) counts once. Refreshing reads only what was
// appended since, so a watched folder shows new attempts at once.
#include "Attempt.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

// What changed in the folder since it was read: files new, grown, or changed behind the
// journal's back (shorter than read, or rewritten without growing), and files gone.
struct JournalChanges {
    std::vector<std::pair<QString, QFileInfo>> files;
    QStringList gone;
    qint64 unreadBytes = 0;
    bool none() const { return files.empty() && gone.empty(); }
};

// Signatures: a results file with a signature file beside it (NAME.qzr.sig, written by the results
// helper) is a day's shared file; each of its records is checked with the school's key. A record of
// a copy that the day's shared file does not hold is marked as being only in the copy. A file that
// shrinks or is rewritten is named in a warning, and what was read from it stays in the journal.
class Journal {
public:
    Journal();
    void setKey(const QByteArray& key);  // the key to check with; empty: records are not checked
    void open(const QString& folder);
    bool refresh();  // true when attempts or warnings changed
    // refresh in two steps, for a model that must announce a reset before the attempts change.
    JournalChanges changesOnDisk() const;
    void apply(const JournalChanges& changes);

    const QString& folder() const { return folder_; }
    const std::vector<Attempt>& attempts() const { return attempts_; }
    bool holdsRecord(std::size_t fingerprint) const { return fileOfRecord_.count(fingerprint) > 0; }
    QStringList warnings() const;   // "FILE: offset N: ..." and unreadable files
    QStringList tampering() const;  // files that shrank, were rewritten or went away since they were read
    QStringList filePaths() const;  // every results file read
    QStringList groups() const;     // sorted, each once
    QStringList tests() const;

private:
    struct FileState {
        qint64 wholeEnd = 0;
        qint64 size = -1;
        QDateTime modified;
        QStringList problems;
        bool signedFile = false;
        bool gone = false;
        bool changedBehind = false;  // since then only records new to the journal are taken from it
        bool unreadable = false;     // named once, then read again only when its size or time changes
    };
    void readFile(const QString& path, FileState& state);
    void noteChangedBehind(const QString& path, const QFileInfo& info, const FileState& state);
    void markSeals();
    QStringList listFiles() const;

    QString folder_;
    std::map<QString, FileState> files_;
    std::vector<Attempt> attempts_;
    std::unordered_map<std::size_t, QString> fileOfRecord_;
    std::unordered_map<std::size_t, RecordSeal> sealOfRecord_;  // records of signed files
    std::set<QString> signedDays_;  // file names of the signed files read
    QStringList tampering_;
    QByteArray key_;
    SharedTexts texts_;
};
