#include "FocusLossIndex.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList focusLossFiles(const QString& folder) {
    QStringList paths;
    if (folder.isEmpty()) return paths;
    QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir().dirName() == QLatin1String(FocusLossFolderName)) paths << path;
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

bool FocusLossIndex::refresh() {
    std::map<QString, Known> now;
    bool changed = false;
    for (const QString& path : focusLossFiles(folder_)) {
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
        if (entry.file) byNameAndTime_.emplace(std::pair(entry.file->lastName, entry.file->timeSpent), &*entry.file);
    return true;
}

const FocusLossFile* FocusLossIndex::lossesOf(const Attempt& attempt) const {
    const auto [first, last] = byNameAndTime_.equal_range({attempt.lastName, attempt.timeSpent});
    if (first == last) return nullptr;
    const QString key = recordKeyOfAttempt(attempt);
    for (auto it = first; it != last; ++it)
        if (it->second->recordKey == key) return it->second;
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
