#pragma once
// The journal: every attempt in the results files of a folder and its subfolders. A record that
// stands in two files (the shared file and a copy) counts once. Refreshing reads only what was
// appended since, so a watched folder shows new attempts at once.
#include "Attempt.h"
#include "JournalSource.h"

#include <QStringList>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

// Signatures: a results file with a signature file beside it (NAME.qzr.sig, written by the results
// helper) is a day's shared file; each of its records is checked with the school's key. A record of
// a copy that the day's shared file does not hold is marked as being only in the copy. A file that
// shrinks or is rewritten is named in a warning, and what was read from it stays in the journal.
//
// The journal is read by its source, which can work on another thread: start() names the folder
// and hands the source over, apply() takes in what it read. open() and refresh() do both here.
class Journal {
public:
    Journal();
    void setKey(const QByteArray& key);  // the key to check with; empty: records are not checked
    const QByteArray& key() const { return key_; }
    void open(const QString& folder);
    bool refresh();  // looks at every file; true when attempts or warnings changed
    std::shared_ptr<JournalSource> start(const QString& folder);  // empties the journal
    const std::shared_ptr<JournalSource>& source() const { return source_; }
    bool apply(JournalRead read);  // true when attempts or warnings changed

    const QString& folder() const { return folder_; }
    const std::vector<Attempt>& attempts() const { return attempts_; }
    bool holdsRecord(std::size_t fingerprint) const { return fileOfRecord_.count(fingerprint) > 0; }
    QStringList warnings() const;   // "FILE: offset N: ..." and unreadable files
    QStringList tampering() const;  // files that shrank, were rewritten or went away since they were read
    QStringList filePaths() const;  // every results file read
    QStringList groups() const;     // sorted, each once
    QStringList tests() const;

private:
    void take(FileRecords& file);
    void markSeals();

    QString folder_;
    std::shared_ptr<JournalSource> source_;
    std::map<QString, QStringList> problemsOfFile_;  // every results file read, with its problems
    std::vector<Attempt> attempts_;
    std::unordered_map<std::size_t, QString> fileOfRecord_;
    std::unordered_map<std::size_t, RecordSeal> sealOfRecord_;  // records of signed files
    std::set<QString> signedDays_;  // file names of the signed files read
    QStringList tampering_;
    QByteArray key_;
};
