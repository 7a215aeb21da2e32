#pragma once
// The focus losses of exam-mode attempts, read from the focus-losses subfolders under a
// journal's folder and matched to their attempts by the hash of the record's bytes. Hashing is
// slow beside reading, so only an attempt whose last name and time spent some file names is
// hashed, and only once.
#include "Attempt.h"
#include "FocusLosses.h"

#include <QDateTime>
#include <map>
#include <optional>
#include <set>
#include <utility>

// Where a record lies: its results file and offset.
using RecordPlace = std::pair<QString, qint64>;

class FocusLossIndex {
public:
    void open(const QString& folder);
    bool refresh();  // true when a file came, went or changed
    // The same with the focus-loss folders already known, as the journal's source finds them.
    bool update(const QStringList& focusLossFolders);
    // nullptr for an attempt without a file: taken outside exam mode, or its file not there. The
    // record's bytes are read for its key when a file may be its own: not for a window's thread.
    const FocusLossFile* lossesOf(const Attempt& attempt) const;
    // The same without reading, for a caller that keeps the keys it read with readKeys.
    bool mayHaveLosses(const Attempt& attempt) const;  // a file names its last name and time spent
    const FocusLossFile* lossesOf(const Attempt& attempt, const QString& recordKey) const;
    static std::map<RecordPlace, QString> readKeys(const std::set<RecordPlace>& places);
    QStringList problems() const;  // "FILE: reason" for each file refused

private:
    struct Known {
        qint64 size = -1;
        QDateTime modified;
        std::optional<FocusLossFile> file;
        QString problem;
    };
    static std::optional<Known> lookAt(const QString& path, const Known* known);

    QString folder_;
    std::map<QString, Known> files_;  // by path
    std::multimap<std::pair<QString, QString>, QString> byNameAndTime_;  // paths; a copy of the index stays whole
    mutable std::map<RecordPlace, QString> keyOfRecord_;  // of lossesOf(attempt); a copy of the index keeps them
};
