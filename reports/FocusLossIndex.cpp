/*
 * Keeps a cache of the focus-loss JSON files under a journal folder, keyed by path, with each
 * file's size and modification time. When any file came, went or changed, it rebuilds a lookup by
 * last name and time spent. open resets everything and calls refresh, while update rereads only
 * files that are new or whose size or time differ, several at once on the shared reader pool.
 * lossesOf narrows the search to the files naming the attempt's last name and time spent, then
 * compares their record key with the key read from the attempt's record. That key is cached for
 * each record place.
 */
#include "FocusLossIndex.h"

#include "FileReaders.h"
#include "ReadOnlyFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QtConcurrent>
#include <memory>

namespace {

QStringList focusLossFolders(const QString& folder) {
    QStringList folders;
    // With no folder set there are no focus-loss folders.
    if (folder.isEmpty()) return folders;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Matches a subfolder at any depth whose name is FocusLossFolderName, and keeps its full
        // path.
        if (it.fileName() == QLatin1String(FocusLossFolderName)) folders << path;
    }
    return folders;
}

QStringList focusLossFiles(const QStringList& folders) {
    QStringList paths;
    for (const QString& folder : folders) {
        // Takes only the JSON files directly in each folder, not those in its subfolders.
        QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files);
        while (it.hasNext()) paths << it.next();
    }
    return paths;
}

}  // namespace

void FocusLossIndex::open(const QString& folder) {
    folder_ = folder;
    files_.clear();
    byNameAndTime_.clear();
    keyOfRecord_.clear();
    refresh();
}

bool FocusLossIndex::refresh() { return update(focusLossFolders(folder_)); }

// Over a share each look at a file is a round trip: a file already known is looked at for its size
// and time, a new one is read at once (its size and time come with the open), several at a time.
bool FocusLossIndex::update(const QStringList& focusLossFolders) {
    struct Look {
        QString path;
        const Known* known;
    };
    std::vector<Look> looks;
    for (const QString& path : focusLossFiles(focusLossFolders)) {
        const auto known = files_.find(path);
        // The pointer into files_ stays valid through the mapping because files_ is replaced only
        // after it returns.
        looks.push_back({path, known == files_.end() ? nullptr : &known->second});
    }
    const auto fresh = QtConcurrent::blockingMapped<std::vector<std::optional<Known>>>(
        &fileReaders(), looks, [](const Look& look) { return lookAt(look.path, look.known); });
    std::map<QString, Known> now;
    // Example: with one known file deleted and one new file added, the counts are equal, but the
    // new file gets a fresh entry, so changed still becomes true.
    bool changed = looks.size() != files_.size();  // a file came or went
    for (std::size_t i = 0; i < looks.size(); ++i) {
        changed = changed || fresh[i].has_value();
        // An unchanged file keeps its known entry; lookAt gives nullopt only when known was set,
        // so there is an entry to copy.
        now.insert({looks[i].path, fresh[i] ? *fresh[i] : *looks[i].known});
    }
    files_ = std::move(now);
    if (!changed) return false;
    byNameAndTime_.clear();
    for (const auto& [path, entry] : files_)
        if (entry.file) byNameAndTime_.emplace(std::pair(entry.file->lastName, entry.file->timeSpent), path);
    return true;
}

// The file as it is now, or nothing when it is as it was known.
std::optional<FocusLossIndex::Known> FocusLossIndex::lookAt(const QString& path, const Known* known) {
    if (known) {
        const QFileInfo info(path);
        // When size and modification time both match, nothing is read.
        if (known->size == info.size() && known->modified == info.lastModified()) return std::nullopt;
    }
    Known entry;
    ReadOnlyFile file(path);
    // Size and time are recorded before the checks, so a refused file is compared like any other
    // on the next update.
    entry.size = file.size();
    entry.modified = file.modified();
    if (!file.isOpen()) {
        entry.problem = file.error();
        return entry;
    }
    // A file that is too large is refused before a buffer of its size is allocated.
    if (file.size() > MaxFocusLossFileBytes) {
        entry.problem = QStringLiteral("file too large");
        return entry;
    }
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 got = file.readAt(0, bytes.data(), bytes.size());
    if (got < 0) entry.problem = file.error();
    else entry.file = parseFocusLossJson(bytes.first(got), &entry.problem);
    return entry;
}

const FocusLossFile* FocusLossIndex::lossesOf(const Attempt& attempt) const {
    if (!mayHaveLosses(attempt)) return nullptr;
    const RecordPlace place(attempt.file, attempt.offset);
    auto known = keyOfRecord_.find(place);
    // On a miss the record's key is read once and moved into the cache by extracting the node from
    // the one-entry map.
    if (known == keyOfRecord_.end()) known = keyOfRecord_.insert(readKeys({place}).extract(place)).position;
    return lossesOf(attempt, known->second);
}

bool FocusLossIndex::mayHaveLosses(const Attempt& attempt) const {
    // Checks only the name-and-time lookup; no record bytes are read.
    return byNameAndTime_.count({attempt.lastName, attempt.timeSpent}) > 0;
}

const FocusLossFile* FocusLossIndex::lossesOf(const Attempt& attempt, const QString& recordKey) const {
    const auto [first, last] = byNameAndTime_.equal_range({attempt.lastName, attempt.timeSpent});
    for (auto it = first; it != last; ++it) {
        const FocusLossFile& file = *files_.at(it->second).file;
        // Several files may share a last name and time spent; the record key picks out the one
        // belonging to this attempt.
        if (file.recordKey == recordKey) return &file;
    }
    return nullptr;
}

// The places come sorted by file, so each file is opened once. A record that cannot be read has
// an empty key, which no file has.
std::map<RecordPlace, QString> FocusLossIndex::readKeys(const std::set<RecordPlace>& places) {
    std::map<RecordPlace, QString> keys;
    std::unique_ptr<ReadOnlyFile> file;
    QString opened;
    for (const RecordPlace& place : places) {
        // A std::set orders places by path, then offset, so the places of one file come together
        // and the file is opened once for them.
        if (!file || opened != place.first) {
            file = std::make_unique<ReadOnlyFile>(place.first);
            opened = place.first;
        }
        RecordBytes bytes{};
        const qint64 size = qint64(bytes.size());
        // A short read, or a file that failed to open, gives an empty key.
        keys[place] = file->readAt(place.second, reinterpret_cast<char*>(bytes.data()), size) == size ? recordKeyOf(bytes)
                                                                                                      : QString();
    }
    return keys;
}

QStringList FocusLossIndex::problems() const {
    QStringList all;
    for (const auto& [path, entry] : files_)
        if (!entry.file) all << QStringLiteral("%1: %2").arg(path, entry.problem);
    return all;
}
