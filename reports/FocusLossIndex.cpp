#include "FocusLossIndex.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList focusLossFolders(const QString& folder) {
    QStringList folders;
    if (folder.isEmpty()) return folders;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(FocusLossFolderName)) folders << path;
    }
    return folders;
}

QStringList focusLossFiles(const QStringList& folders) {
    QStringList paths;
    for (const QString& folder : folders) {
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

bool FocusLossIndex::update(const QStringList& focusLossFolders) {
    std::map<QString, Known> now;
    bool changed = false;
    for (const QString& path : focusLossFiles(focusLossFolders)) {
        const QFileInfo info(path);
        auto known = files_.find(path);
        if (known != files_.end() && known->second.size == info.size() && known->second.modified == info.lastModified()) {
            now.insert(files_.extract(known));
            continue;
        }
        Known& entry = now[path];
        entry.size = info.size();
        entry.modified = info.lastModified();
        entry.file = readFocusLossFile(path, &entry.problem);
        changed = true;
    }
    changed = changed || !files_.empty();  // what is left of the old files has gone
    files_ = std::move(now);
    if (!changed) return false;
    byNameAndTime_.clear();
    for (const auto& [path, entry] : files_)
        if (entry.file) byNameAndTime_.emplace(std::pair(entry.file->lastName, entry.file->timeSpent), path);
    return true;
}

const FocusLossFile* FocusLossIndex::lossesOf(const Attempt& attempt) const {
    const auto [first, last] = byNameAndTime_.equal_range({attempt.lastName, attempt.timeSpent});
    if (first == last) return nullptr;
    const QString key = recordKeyOfAttempt(attempt);
    for (auto it = first; it != last; ++it) {
        const FocusLossFile& file = *files_.at(it->second).file;
        if (file.recordKey == key) return &file;
    }
    return nullptr;
}

QString FocusLossIndex::recordKeyOfAttempt(const Attempt& attempt) const {
    const std::pair place(attempt.file, attempt.offset);
    if (const auto known = keyOfRecord_.find(place); known != keyOfRecord_.end()) return known->second;
    QFile file(attempt.file);
    RecordBytes bytes{};
    QString key;
    if (file.open(QIODevice::ReadOnly) && file.seek(attempt.offset) &&
        file.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size()))
        key = recordKeyOf(bytes);
    keyOfRecord_.emplace(place, key);
    return key;
}

QStringList FocusLossIndex::problems() const {
    QStringList all;
    for (const auto& [path, entry] : files_)
        if (!entry.file) all << QStringLiteral("%1: %2").arg(path, entry.problem);
    return all;
}
