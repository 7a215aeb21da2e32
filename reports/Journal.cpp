#include "Journal.h"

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

void Journal::open(const QString& folder) { apply(start(folder)->rescan()); }

std::shared_ptr<JournalSource> Journal::start(const QString& folder) {
    folder_ = folder;
    source_ = std::make_shared<JournalSource>(folder, key_);
    problemsOfFile_.clear();
    attempts_.clear();
    fileOfRecord_.clear();
    sealOfRecord_.clear();
    signedDays_.clear();
    tampering_.clear();
    return source_;
}

bool Journal::refresh() { return source_ && apply(source_->rescan()); }

bool Journal::apply(JournalRead read) {
    for (const QString& path : read.gone) tampering_ << QStringLiteral("%1: removed since it was read").arg(path);
    // Room for every record at once: a year of attempts is not moved again and again as it grows.
    std::size_t records = 0;
    for (const FileRecords& file : read.files) records += file.records.size();
    attempts_.reserve(attempts_.size() + records);
    for (FileRecords& file : read.files) take(file);
    markSeals();
    return !read.none();
}

// A record's seal is the best any signed file gives it; a record of a copy that the day's signed
// file lacks (a file of the same name with codes beside it) is only in the copy.
void Journal::markSeals() {
    const RecordSeal outside = key_.isEmpty() ? RecordSeal::NotChecked : RecordSeal::Unsigned;
    for (Attempt& a : attempts_) {
        const auto seal = sealOfRecord_.find(a.fingerprint);
        a.seal = seal == sealOfRecord_.end() ? outside : seal->second;
        a.onlyInCopy = seal == sealOfRecord_.end() && signedDays_.count(fileNameOf(a.file)) > 0;
    }
}

// A file changed behind the journal's back was read from its start, and only records the
// journal does not hold yet are taken from it.
void Journal::take(FileRecords& file) {
    problemsOfFile_[file.path] = file.problems;
    if (!file.tampering.isEmpty()) tampering_ << file.tampering;
    if (file.signedFile) signedDays_.insert(fileNameOf(file.path));
    for (FileRecords::Record& r : file.records) {
        if (file.signedFile) {
            const auto [known, fresh] = sealOfRecord_.try_emplace(r.fingerprint, r.seal);
            if (!fresh && rank(r.seal) > rank(known->second)) known->second = r.seal;
        }
        const auto [seen, fresh] = fileOfRecord_.try_emplace(r.fingerprint, file.path);
        if (fresh || (!file.onlyNewRecords && seen->second == file.path)) attempts_.push_back(std::move(r.attempt));
    }
}

QStringList Journal::warnings() const {
    QStringList all;
    for (const auto& [path, problems] : problemsOfFile_) all << problems;
    return all;
}

QStringList Journal::tampering() const { return tampering_; }

QStringList Journal::filePaths() const {
    QStringList paths;
    for (const auto& entry : problemsOfFile_) paths << entry.first;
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
