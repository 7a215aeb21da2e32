#include "Journal.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <set>

void Journal::open(const QString& folder) {
    folder_ = folder;
    files_.clear();
    attempts_.clear();
    fileOfRecord_.clear();
    texts_ = {};
    apply(changesOnDisk());
}

QStringList Journal::listFiles() const {
    QStringList paths;
    QDirIterator it(folder_, {QStringLiteral("*.qzr")}, QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    paths.sort();
    return paths;
}

JournalChanges Journal::changesOnDisk() const {
    JournalChanges changes;
    for (const QString& path : listFiles()) {
        const auto known = files_.find(path);
        const FileState state = known == files_.end() ? FileState{} : known->second;
        QFileInfo info(path);
        if (info.size() == state.size && info.lastModified() == state.modified) continue;
        // Rewritten shorter: what was read from it may be gone, so every file is read again.
        if (info.size() < state.wholeEnd) changes.rewritten = true;
        changes.unreadBytes += std::max<qint64>(0, info.size() - state.wholeEnd);
        changes.files.emplace_back(path, std::move(info));
    }
    return changes;
}

void Journal::apply(const JournalChanges& changes) {
    if (changes.rewritten) {
        open(folder_);
        return;
    }
    // Room for every record at once: a year of attempts is not moved again and again as it grows.
    attempts_.reserve(attempts_.size() + std::size_t(changes.unreadBytes / qint64(RecordSize)));
    for (const auto& [path, info] : changes.files) {
        FileState& state = files_[path];
        state.size = info.size();
        state.modified = info.lastModified();
        readFile(path, state);
    }
}

bool Journal::refresh() {
    const JournalChanges changes = changesOnDisk();
    apply(changes);
    return !changes.files.empty();
}

void Journal::readFile(const QString& path, FileState& state) {
    // Taken only once the whole stretch was read, so a read that fails halfway adds nothing twice.
    std::vector<std::pair<std::size_t, Attempt>> read;
    read.reserve(std::size_t(std::max<qint64>(0, state.size - state.wholeEnd) / qint64(RecordSize)));
    const ResultsFileContents contents =
        scanResultsFile(path, state.wholeEnd, [&](const std::uint8_t* bytes, qint64 offset, std::size_t fingerprint) {
            read.emplace_back(fingerprint, attemptOfBytes(bytes, path, offset, &texts_));
        });
    if (!contents.readable) {
        state.problems = {QStringLiteral("%1: %2").arg(path, contents.error)};
        state.size = -1;  // try again on the next refresh
        return;
    }
    // Problems of the stretch read before stay, except a torn tail, which the appended bytes complete.
    state.problems.erase(std::remove_if(state.problems.begin(), state.problems.end(),
                                        [](const QString& p) { return p.contains(QLatin1String("partial record")); }),
                         state.problems.end());
    state.problems << contents.problems;
    state.wholeEnd = contents.wholeEnd;
    for (auto& [fingerprint, attempt] : read) {
        const auto [seen, fresh] = fileOfRecord_.try_emplace(fingerprint, path);
        attempt.fingerprint = fingerprint;
        if (fresh || seen->second == path) attempts_.push_back(std::move(attempt));
    }
}

QStringList Journal::warnings() const {
    QStringList all;
    for (const auto& [path, state] : files_) all << state.problems;
    return all;
}

QStringList Journal::filePaths() const {
    QStringList paths;
    for (const auto& entry : files_) paths << entry.first;
    return paths;
}

namespace {

QStringList distinct(const std::vector<Attempt>& attempts, QString Attempt::*field) {
    std::set<QString> values;
    for (const Attempt& a : attempts) values.insert(a.*field);
    return QStringList(values.begin(), values.end());
}

}  // namespace

QStringList Journal::groups() const { return distinct(attempts_, &Attempt::group); }
QStringList Journal::tests() const { return distinct(attempts_, &Attempt::test); }
