#include "Journal.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace {

int rank(RecordSeal seal) {
    switch (seal) {
    case RecordSeal::NotChecked: return 0;
    case RecordSeal::Unsigned: return 1;
    case RecordSeal::Altered: return 2;
    case RecordSeal::Confirmed: return 3;
    }
    return 0;
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

Journal::Journal() : key_(readResultsKey(resultsKeyFile()).value_or(QByteArray())) {}

void Journal::setKey(const QByteArray& key) { key_ = key; }

void Journal::open(const QString& folder) {
    folder_ = folder;
    files_.clear();
    attempts_.clear();
    fileOfRecord_.clear();
    sealOfRecord_.clear();
    signedDays_.clear();
    tampering_.clear();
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
    const QStringList listed = listFiles();
    for (const QString& path : listed) {
        const auto known = files_.find(path);
        const FileState state = known == files_.end() ? FileState{} : known->second;
        QFileInfo info(path);
        if (info.size() == state.size && info.lastModified() == state.modified && !state.gone) continue;
        changes.unreadBytes += std::max<qint64>(0, info.size() - state.wholeEnd);
        changes.files.emplace_back(path, std::move(info));
    }
    for (const auto& [path, state] : files_)
        if (!state.gone && !std::binary_search(listed.begin(), listed.end(), path)) changes.gone << path;
    return changes;
}

// Records are only ever appended: a file that is shorter than what was read, or that changed
// without growing, was cut or rewritten by someone. It is read again from its start; what was
// read before stays, and records new to the journal are added.
void Journal::noteChangedBehind(const QString& path, const QFileInfo& info, const FileState& state) {
    if (info.size() < state.wholeEnd)
        tampering_ << QStringLiteral("%1: shorter than when it was read (%2 bytes, was %3)")
                          .arg(path).arg(info.size()).arg(state.wholeEnd);
    else
        tampering_ << QStringLiteral("%1: rewritten without growing").arg(path);
}

void Journal::apply(const JournalChanges& changes) {
    for (const QString& path : changes.gone) {
        files_[path].gone = true;
        tampering_ << QStringLiteral("%1: removed since it was read").arg(path);
    }
    // Room for every record at once: a year of attempts is not moved again and again as it grows.
    attempts_.reserve(attempts_.size() + std::size_t(changes.unreadBytes / qint64(RecordSize)));
    for (const auto& [path, info] : changes.files) {
        FileState& state = files_[path];
        const bool read = (state.size >= 0 && !state.unreadable) || state.gone;
        const bool changedBehind =
            read && (info.size() < state.wholeEnd || state.gone ||
                     (info.size() == state.size && info.lastModified() != state.modified));
        if (changedBehind) {
            noteChangedBehind(path, info, state);
            state.wholeEnd = 0;
            state.changedBehind = true;
        }
        state.gone = false;
        state.size = info.size();
        state.modified = info.lastModified();
        readFile(path, state);
    }
    markSeals();
}

// A record's seal is the best any signed file gives it; a record of a copy that the day's signed
// file lacks (a file of the same name with codes beside it) is only in the copy.
void Journal::markSeals() {
    const RecordSeal outside = key_.isEmpty() ? RecordSeal::NotChecked : RecordSeal::Unsigned;
    for (std::size_t i = 0; i < attempts_.size(); ++i) {
        Attempt& a = attempts_[i];
        const auto seal = sealOfRecord_.find(attempts_[i].fingerprint);
        a.seal = seal == sealOfRecord_.end() ? outside : seal->second;
        a.onlyInCopy = seal == sealOfRecord_.end() && signedDays_.count(fileNameOf(a.file)) > 0;
    }
}

bool Journal::refresh() {
    const JournalChanges changes = changesOnDisk();
    apply(changes);
    return !changes.none();
}

// A file changed behind the journal's back is read from its start, and from then on only records
// the journal does not hold yet are taken from it.
void Journal::readFile(const QString& path, FileState& state) {
    const QString name = fileNameOf(path);
    const std::optional<RecordCodes> codes = readSignatureFile(path);
    state.signedFile = codes.has_value();
    if (state.signedFile) signedDays_.insert(name);
    // Taken only once the whole stretch was read, so a read that fails halfway adds nothing twice.
    struct Read {
        std::size_t fingerprint;
        RecordSeal seal;
        Attempt attempt;
    };
    std::vector<Read> read;
    read.reserve(std::size_t(std::max<qint64>(0, state.size - state.wholeEnd) / qint64(RecordSize)));
    const ResultsFileContents contents =
        scanResultsFile(path, state.wholeEnd, [&](const std::uint8_t* bytes, qint64 offset, std::size_t fingerprint) {
            const RecordSeal seal = codes ? sealOf(key_, *codes, bytes, name, std::uint64_t(offset)) : RecordSeal::NotChecked;
            read.push_back({fingerprint, seal, attemptOfBytes(bytes, path, offset, &texts_)});
        });
    state.unreadable = !contents.readable;
    if (state.unreadable) {
        state.problems = {QStringLiteral("%1: %2").arg(path, contents.error)};
        return;
    }
    // Problems of the stretch read before stay, except a torn tail, which the appended bytes complete.
    state.problems.erase(std::remove_if(state.problems.begin(), state.problems.end(),
                                        [](const QString& p) { return p.contains(QLatin1String("partial record")); }),
                         state.problems.end());
    state.problems << contents.problems;
    state.wholeEnd = contents.wholeEnd;
    for (Read& r : read) {
        if (codes) {
            const auto [known, fresh] = sealOfRecord_.try_emplace(r.fingerprint, r.seal);
            if (!fresh && rank(r.seal) > rank(known->second)) known->second = r.seal;
        }
        const auto [seen, fresh] = fileOfRecord_.try_emplace(r.fingerprint, path);
        r.attempt.fingerprint = r.fingerprint;
        if (fresh || (!state.changedBehind && seen->second == path)) attempts_.push_back(std::move(r.attempt));
    }
}

QStringList Journal::warnings() const {
    QStringList all;
    for (const auto& [path, state] : files_) all << state.problems;
    return all;
}

QStringList Journal::tampering() const { return tampering_; }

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
