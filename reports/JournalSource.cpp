#include "JournalSource.h"

#include "FocusLosses.h"
#include "FileReaders.h"
#include "ReadOnlyFile.h"
#include "ResultsFileReader.h"
#include "ResultsSignature.h"
#include "SittingFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); }
bool isUnder(const QString& path, const QString& folder) {
    return path.size() > folder.size() && path.startsWith(folder) && path[folder.size()] == QLatin1Char('/');
}

// The codes of a signature file the listing showed; read whole, as it is small beside its records.
RecordCodes readCodes(const QString& path) {
    constexpr qint64 MaxSignatureBytes = qint64(1) << 26;  // the codes of over a million records
    ReadOnlyFile file(path);
    QByteArray bytes(std::min(file.size(), MaxSignatureBytes), Qt::Uninitialized);
    if (bytes.isEmpty()) return {};
    const qint64 got = file.readAt(0, bytes.data(), bytes.size());
    return got < 0 ? RecordCodes{} : parseSignatures(bytes.first(got));
}

}  // namespace

bool isFocusLossFolder(const QString& folder) { return fileNameOf(folder) == QLatin1String(FocusLossFolderName); }

JournalSource::JournalSource(const QString& folder, const QByteArray& key)
    : folder_(folder.isEmpty() ? folder : QDir::cleanPath(folder)), key_(key) {
    sittingsFolder_ = QDir::cleanPath(sittingsFolderIn(folder_ + QLatin1Char('/')));
}

// A folder's time may be as coarse as two seconds (a Windows share): a folder changed that
// recently may change again without its time moving, so it is listed again until its time is older.
bool JournalSource::folderChanged(const QString& folder, const QDateTime& now, JournalRead& read) {
    constexpr qint64 CoarsestTimeSeconds = 3;
    ++read.cost.folderLooks;
    const QDateTime modified = QFileInfo(folder).lastModified();  // not valid when the folder is gone
    const auto known = folders_.find(folder);
    const bool changed = known == folders_.end() || known->second != modified || !modified.isValid();
    if (changed && isFocusLossFolder(folder)) read.focusLossesChanged = true;
    folders_[folder] = modified.isValid() && modified.secsTo(now) < CoarsestTimeSeconds ? QDateTime() : modified;
    return changed;
}

// One folder's entries as its listing names them: no file is looked at on its own.
void JournalSource::listFolder(const QString& folder, JournalRead& read, Listing& into) const {
    ++read.cost.listings;
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString path = folder + QLatin1Char('/') + entry.fileName();
        if (entry.fileName().endsWith(QLatin1String(".qzr"), Qt::CaseInsensitive)) into.results.insert(path);
        else if (entry.fileName().endsWith(QLatin1String(".qzr.sig"), Qt::CaseInsensitive)) into.signatures.insert(path);
        else if (entry.isDir() && !entry.isSymLink() && path != sittingsFolder_) into.folders.insert(path);
    }
}

// A folder and everything under it, each folder's time taken before it is listed, so a change
// during the listing shows on the next poll.
void JournalSource::listTree(const QString& folder, const QDateTime& now, JournalRead& read, Listing& into) {
    folderChanged(folder, now, read);
    Listing here;
    listFolder(folder, read, here);
    into.results.merge(here.results);
    into.signatures.merge(here.signatures);
    into.folders.insert(folder);
    for (const QString& sub : here.folders) listTree(sub, now, read, into);
}

void JournalSource::noteGone(const QString& path, JournalRead& read) {
    FileState& state = files_[path];
    if (state.gone) return;
    state.gone = true;
    read.gone << path;
}

void JournalSource::forgetFolder(const QString& folder, JournalRead& read) {
    if (isFocusLossFolder(folder)) read.focusLossesChanged = true;
    for (auto it = folders_.begin(); it != folders_.end();)
        it = it->first == folder || isUnder(it->first, folder) ? folders_.erase(it) : std::next(it);
    for (auto& [path, state] : files_)
        if (isUnder(path, folder)) noteGone(path, read);
}

JournalRead JournalSource::rescan() {
    JournalRead read;
    read.cost.fullRescan = true;
    const QDateTime now = QDateTime::currentDateTime();
    Listing listing;
    if (!folder_.isEmpty()) listTree(folder_, now, read, listing);
    for (auto it = folders_.begin(); it != folders_.end();)
        it = listing.folders.count(it->first) ? std::next(it) : folders_.erase(it);
    for (const auto& [path, state] : files_)
        if (!listing.results.count(path)) noteGone(path, read);
    signatures_ = std::move(listing.signatures);
    std::vector<QString> changed;
    for (const QString& path : listing.results) {
        const auto known = files_.find(path);
        if (known == files_.end() || known->second.gone) {
            changed.push_back(path);
            continue;
        }
        ++read.cost.fileLooks;
        const QFileInfo info(path);
        if (info.size() != known->second.size || info.lastModified() != known->second.modified) changed.push_back(path);
    }
    readFiles(changed, read);
    if (lastRescan_.isValid() && !read.none()) lastChange_ = now;
    lastRescan_ = now;
    finish(read);
    return read;
}

// The results folder's time shows a file come or go; the files written lately may have grown; the
// subfolders are looked at for a while after a change (a focus-loss file follows its record).
JournalRead JournalSource::poll(const QDateTime& now) {
    if (!lastRescan_.isValid() || lastRescan_.secsTo(now) >= RescanSeconds) return rescan();
    JournalRead read;
    std::vector<QString> recent;
    std::set<QString> folders{folder_};
    for (const auto& [path, state] : files_) {
        if (state.gone || !state.modified.isValid() || state.modified.secsTo(now) >= RecentSeconds) continue;
        recent.push_back(path);
        folders.insert(folderOf(path));  // where today's file is, tomorrow's will be
    }
    if (lastChange_.isValid() && lastChange_.secsTo(now) < FollowUpSeconds)
        for (const auto& entry : folders_) folders.insert(entry.first);
    std::set<QString> changed;
    for (const QString& folder : folders)
        if (folders_.count(folder) && folderChanged(folder, now, read)) relist(folder, now, read, changed);
    for (const QString& path : recent) {
        const FileState& state = files_[path];
        if (state.gone || changed.count(path)) continue;
        ++read.cost.fileLooks;
        const QFileInfo info(path);
        const QDateTime modified = info.lastModified();  // one stat; not valid when the file is gone
        if (modified.isValid() && (info.size() != state.size || modified != state.modified)) changed.insert(path);
    }
    readFiles(std::vector<QString>(changed.begin(), changed.end()), read);
    if (!read.none()) lastChange_ = now;
    finish(read);
    return read;
}

// A folder whose time changed: files new in it are read, files no longer in it are gone, and
// folders new in it are listed whole.
void JournalSource::relist(const QString& folder, const QDateTime& now, JournalRead& read, std::set<QString>& changed) {
    Listing here;
    listFolder(folder, read, here);
    for (const auto& [path, state] : files_)
        if (folderOf(path) == folder && !here.results.count(path)) noteGone(path, read);
    for (const QString& path : here.results) {
        const auto known = files_.find(path);
        if (known == files_.end() || known->second.gone) changed.insert(path);
    }
    for (auto it = signatures_.begin(); it != signatures_.end();)
        it = folderOf(*it) == folder ? signatures_.erase(it) : std::next(it);
    signatures_.merge(here.signatures);
    std::vector<QString> vanished;
    for (const auto& entry : folders_)
        if (folderOf(entry.first) == folder && !here.folders.count(entry.first)) vanished.push_back(entry.first);
    for (const QString& sub : vanished) forgetFolder(sub, read);
    for (const QString& sub : here.folders) {
        if (folders_.count(sub)) continue;
        Listing tree;
        listTree(sub, now, read, tree);
        if (isFocusLossFolder(sub)) read.focusLossesChanged = true;
        signatures_.merge(tree.signatures);
        changed.insert(tree.results.begin(), tree.results.end());
    }
}

void JournalSource::readFiles(const std::vector<QString>& paths, JournalRead& read) {
    struct Job {
        QString path;
        FileState* state;
        bool signedFile;
    };
    std::vector<Job> jobs;
    for (const QString& path : paths) jobs.push_back({path, &files_[path], signatures_.count(signatureFileOf(path)) > 0});
    filesRead_ = 0;
    filesToRead_ = int(jobs.size());
    read.files = QtConcurrent::blockingMapped<std::vector<FileRecords>>(&fileReaders(), jobs, [this](const Job& job) {
        FileRecords records = readFile(job.path, *job.state, job.signedFile);
        ++filesRead_;
        return records;
    });
}

void JournalSource::finish(JournalRead& read) {
    for (const auto& entry : folders_)
        if (isFocusLossFolder(entry.first)) read.focusLossFolders << entry.first;
}

namespace {

QString tamperingOf(const QString& path, qint64 size, qint64 wholeEnd) {
    if (size < wholeEnd)
        return QStringLiteral("%1: shorter than when it was read (%2 bytes, was %3)").arg(path).arg(size).arg(wholeEnd);
    return QStringLiteral("%1: rewritten without growing").arg(path);
}

}  // namespace

// Records are only ever appended: a file that is shorter than what was read, that changed without
// growing, or that comes back after it went, was cut or rewritten by someone. It is read again
// from its start; what was read before stays, and only records new to the journal are taken.
FileRecords JournalSource::readFile(const QString& path, FileState& state, bool signedFile) const {
    FileRecords out;
    out.path = path;
    out.signedFile = signedFile;
    const QString name = fileNameOf(path);
    const RecordCodes codes = signedFile && !key_.isEmpty() ? readCodes(signatureFileOf(path)) : RecordCodes{};
    const bool readBefore = (state.size >= 0 && !state.unreadable) || state.gone;
    SharedTexts texts;
    qint64 from = state.wholeEnd;
    ResultsFileContents contents;
    for (int pass = 0; pass < 2; ++pass) {
        out.records.clear();
        contents = scanResultsFile(path, from, [&](const std::uint8_t* bytes, qint64 offset, std::size_t fingerprint) {
            const RecordSeal seal = signedFile ? sealOf(key_, codes, bytes, name, std::uint64_t(offset)) : RecordSeal::NotChecked;
            out.records.push_back({fingerprint, seal, attemptOfBytes(bytes, path, offset, &texts)});
            out.records.back().attempt.fingerprint = fingerprint;
        });
        const bool cut = contents.readable && readBefore && from > 0 && contents.size < from;
        const bool rewritten = contents.readable && readBefore && !state.gone && contents.size == state.size &&
                               contents.modified != state.modified;
        if (!(cut || rewritten || (state.gone && readBefore)) || out.onlyNewRecords) break;
        out.tampering = tamperingOf(path, contents.size, state.wholeEnd);
        out.onlyNewRecords = true;
        state.changedBehind = true;
        state.wholeEnd = 0;
        if (from == 0) break;  // read from its start already
        from = 0;
    }
    state.gone = false;
    state.size = contents.size;
    state.modified = contents.modified;
    state.unreadable = !contents.readable;
    if (state.unreadable) {
        // Named once, then looked at by its size and time like the others; a file that did not
        // even open is looked at for them.
        if (contents.size < 0) {
            const QFileInfo info(path);
            state.size = info.size();
            state.modified = info.lastModified();
        }
        out.records.clear();
        out.problems = {QStringLiteral("%1: %2").arg(path, contents.error)};
        return out;
    }
    // Problems of the stretch read before stay, except a torn tail, which the appended bytes complete.
    state.problems.erase(std::remove_if(state.problems.begin(), state.problems.end(),
                                        [](const QString& p) { return p.contains(QLatin1String("partial record")); }),
                         state.problems.end());
    state.problems << contents.problems;
    state.wholeEnd = contents.wholeEnd;
    out.problems = state.problems;
    out.onlyNewRecords = state.changedBehind;
    return out;
}
