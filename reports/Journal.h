#pragma once
// The journal: every attempt in the results files of a folder and its subfolders. A record that
// stands in two files (the shared file and a copy) counts once. Refreshing reads only what was
// appended since, so a watched folder shows new attempts at once.
#include "Attempt.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <map>
#include <unordered_map>
#include <vector>

// What changed in the folder since it was read: files new or grown, or one rewritten shorter,
// after which every file is read again and the attempts are not the same ones.
struct JournalChanges {
    std::vector<std::pair<QString, QFileInfo>> files;
    qint64 unreadBytes = 0;
    bool rewritten = false;
    bool none() const { return files.empty(); }
};

class Journal {
public:
    void open(const QString& folder);
    bool refresh();  // true when attempts or warnings changed
    // refresh in two steps, for a model that must announce a reset before the attempts change.
    JournalChanges changesOnDisk() const;
    void apply(const JournalChanges& changes);

    const QString& folder() const { return folder_; }
    const std::vector<Attempt>& attempts() const { return attempts_; }
    bool holdsRecord(std::size_t fingerprint) const { return fileOfRecord_.count(fingerprint) > 0; }
    QStringList warnings() const;   // "FILE: offset N: ..." and unreadable files
    QStringList filePaths() const;  // every results file read
    QStringList groups() const;     // sorted, each once
    QStringList tests() const;

private:
    struct FileState {
        qint64 wholeEnd = 0;
        qint64 size = -1;
        QDateTime modified;
        QStringList problems;
    };
    void readFile(const QString& path, FileState& state);
    QStringList listFiles() const;

    QString folder_;
    std::map<QString, FileState> files_;
    std::vector<Attempt> attempts_;
    std::unordered_map<std::size_t, QString> fileOfRecord_;
    SharedTexts texts_;
};
