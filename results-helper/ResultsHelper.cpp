/*
 * Runs the set-user-id side of saving results: appending a checked record to the day's file with
 * its signature entry, or replacing a sitting file in the sittings subfolder. Both paths check
 * standard input first, resolve the group, then open and check the results folder named in the
 * params file, and work only through descriptors on that folder, never following a link at the
 * final name. Anything under a target name that does not fit the group's rules is renamed aside by
 * its inode rather than deleted. The record is appended under the file's lock, and its signature
 * entry is written while that lock is still held.
 */
#include "ResultsHelper.h"

#include "ParamsFile.h"
#include "RecordCheck.h"
#include "ResultsLockedFile.h"
#include "ResultsSignature.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <variant>
#include <unistd.h>

namespace {

// lockWithin retries every 5 ms, so a 100 ms wait gives about 20 tries.
constexpr auto LockPoll = std::chrono::milliseconds(5);

HelperOutcome outcome(HelperExit exit, const QString& message = {}) { return {exit, message}; }

// Must run right after the failing call, before anything else can change errno.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Closes its descriptor when it goes out of scope; a negative value, such as a failed openat's -1,
// is held and never closed, so a failed open can be wrapped at once. Copying is deleted so no
// descriptor is closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::optional<gid_t> groupId(const QByteArray& name) {
    const group* entry = ::getgrnam(name.constData());
    // An unknown group name gives no id; the checks below then skip the group comparison and no
    // chown is done.
    return entry ? std::optional<gid_t>(entry->gr_gid) : std::nullopt;
}

// The group's own file: a plain file the group may write and others may not. Anything else found
// under the day's name (a link, a file its creator closed to the group or opened to everybody)
// is moved aside, where the journal still reads it, so it cannot stop the class saving.
bool isTheGroupsFile(const struct stat& status, std::optional<gid_t> group) {
    // A plain file with mode 0664 of the group passes; 0644 (not group-writable), 0666 (writable
    // by all) or a link, seen through AT_SYMLINK_NOFOLLOW, does not.
    return S_ISREG(status.st_mode) && (status.st_mode & S_IWGRP) && !(status.st_mode & S_IWOTH) &&
           (!group || status.st_gid == *group);
}

QString asideName(const QString& name, ino_t inode) {
    const QString mark = QStringLiteral(".aside-%1").arg(quint64(inode));
    // The inode keeps aside names apart: day.qzr with inode 77 becomes day.aside-77.qzr; a name
    // without .qzr gets the mark at its end.
    return name.endsWith(QLatin1String(".qzr")) ? name.chopped(4) + mark + QStringLiteral(".qzr") : name + mark;
}

// The sittings folder as the helper makes it: the group's, closed to others, not the caller's.
bool isTheGroupsFolder(const struct stat& status, std::optional<gid_t> group) {
    // getuid is the real user, the caller, under set-user-id, so a folder the caller made is
    // refused unless the helper runs for root.
    return S_ISDIR(status.st_mode) && (status.st_mode & S_IWGRP) && !(status.st_mode & S_IWOTH) &&
           (::getuid() == 0 || status.st_uid != ::getuid()) && (!group || status.st_gid == *group);
}

using FitForTheGroup = bool (*)(const struct stat&, std::optional<gid_t>);

bool moveAsideUnlessTheGroups(int folder, const QString& name, std::optional<gid_t> group,
                              FitForTheGroup fit = isTheGroupsFile) {
    const QByteArray encoded = QFile::encodeName(name);
    struct stat status {};
    if (::fstatat(folder, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (fit(status, group)) return true;
    const QByteArray aside = QFile::encodeName(asideName(name, status.st_ino));
    // A failed rename refuses as well, so nothing unfit is ever opened under the name.
    return ::renameat(folder, encoded.constData(), folder, aside.constData()) == 0;
}

std::unique_ptr<LockedResultsFile> openGroupFile(int folder, const QString& name, std::optional<gid_t> group) {
    // openGroupFile returns nullptr when the unfit object could not be moved aside.
    if (!moveAsideUnlessTheGroups(folder, name, group)) return nullptr;
    auto file = LockedResultsFile::openIn(folder, name, FileAccess::Group);
    // A file made here belongs to the group even in a folder without the set-group-id bit.
    if (file && group) ::fchown(file->descriptor(), uid_t(-1), *group);
    return file;
}

HelperOutcome lockWithin(LockedResultsFile& file, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const LockOutcome lock = file.tryLock();
        // Locked and Refused end the wait at once; any other outcome is retried until the
        // deadline.
        if (lock == LockOutcome::Locked) return outcome(HelperExit::Signed);
        if (lock == LockOutcome::Refused) return outcome(HelperExit::NotWritten, QStringLiteral("the results file cannot be locked"));
        if (std::chrono::steady_clock::now() >= deadline)
            return outcome(HelperExit::LockBusy, QStringLiteral("another writer kept the results file locked"));
        std::this_thread::sleep_for(LockPoll);
    }
}

// Written under the results file's lock, so entries of two writers never interleave.
bool appendSignature(int folder, const QString& fileName, std::optional<gid_t> group, const QByteArray& entry) {
    const QString name = signatureFileOf(fileName);
    // The signature file is held to the same rule as the results file.
    if (!moveAsideUnlessTheGroups(folder, name, group)) return false;
    const QByteArray encoded = QFile::encodeName(name);
    constexpr int flags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    Descriptor fd(::openat(folder, encoded.constData(), flags | O_CREAT, 0664));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // Group and mode are forced on every call, on a new file as on an old one, since the process
    // umask can narrow the 0664 given at creation.
    if (group) ::fchown(fd.get(), uid_t(-1), *group);
    ::fchmod(fd.get(), 0664);
    // The entry goes at the offset nextSignatureOffset derives from the file's current size,
    // written with pwrite rather than appended.
    const off_t at = off_t(nextSignatureOffset(std::uint64_t(status.st_size)));
    // Success only when the whole entry was written and flushed to disk.
    return ::pwrite(fd.get(), entry.constData(), std::size_t(entry.size()), at) == entry.size() &&
           ::fsync(fd.get()) == 0;
}

// The settings' results folder, checked; a descriptor, or the outcome that refuses it.
std::variant<int, HelperOutcome> openSettingsFolder(const HelperSettings& settings, std::optional<gid_t> group) {
    const ParamsFolders params = readParamsFile(settings.paramsFile);
    // A missing or empty ResultsFilePath refuses the folder before anything is opened.
    if (!params.resultsFilePath || params.resultsFilePath->isEmpty())
        return outcome(HelperExit::BadFolder, QStringLiteral("no ResultsFilePath in %1").arg(settings.paramsFile));
    // An unknown group goes as gid 0, so the owner check then passes only a folder owned by root
    // or by group 0.
    const CheckedFolder folder = openResultsFolder(*params.resultsFilePath, group.value_or(gid_t(0)), ::getuid());
    if (folder.descriptor < 0) return outcome(HelperExit::BadFolder, folder.problem);
    return folder.descriptor;
}

constexpr char SittingsFolderName[] = "sittings";

// The "sittings" subfolder, made for the group the first time; anything else under its name
// (a student's folder of an earlier version, a link) is moved aside first.
int openSittingsFolder(int results, std::optional<gid_t> group) {
    if (!moveAsideUnlessTheGroups(results, QString::fromLatin1(SittingsFolderName), group, isTheGroupsFolder)) return -1;
    // 02775 sets the set-group-id bit, so files made inside take the folder's group; EEXIST just
    // means it is there already.
    const bool made = ::mkdirat(results, SittingsFolderName, 02775) == 0;
    if (!made && errno != EEXIST) return -1;
    const int fd = ::openat(results, SittingsFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Owner and mode are set only on a folder this call made; an existing one was already checked
    // by isTheGroupsFolder, and fchmod restores bits that mkdirat's umask may have cleared.
    if (fd >= 0 && made) {
        if (group) ::fchown(fd, uid_t(-1), *group);
        ::fchmod(fd, 02775);
    }
    return fd;
}

QByteArray readSmallFile(int folder, const QByteArray& name) {
    // O_NONBLOCK keeps a pipe under the name from blocking the open.
    const Descriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    // One byte more than a sitting may hold is read, so a longer file arrives longer than any
    // sitting instead of cut to fit; a failed or empty read gives empty.
    QByteArray bytes(qsizetype(MostSittingBytes) + 1, Qt::Uninitialized);
    const ssize_t got = ::pread(fd.get(), bytes.data(), std::size_t(bytes.size()), 0);
    return got > 0 ? bytes.left(qsizetype(got)) : QByteArray();
}

bool sameStudentAndTest(const Sitting& a, const Sitting& b) {
    // The same student means the same last name, first name and group in the records, and the same
    // test means equal test file size and hash.
    const ResultRecord first = decodeRecord(a.record.data()), second = decodeRecord(b.record.data());
    return first.LastName == second.LastName && first.FirstName == second.FirstName && first.Group == second.Group &&
           a.testFileSize == b.testFileSize && a.testFileHash == b.testFileHash;
}

// Another student's sitting stays; what is no sitting (damaged, a link, a pipe) is replaced.
bool mayReplace(int folder, const QByteArray& name, const Sitting& incoming) {
    const SittingRead there = decodeSitting(readSmallFile(folder, name));
    // Nothing decodable as a sitting is there, or it is the same student's sitting of the same
    // test.
    return !there.sitting || sameStudentAndTest(*there.sitting, incoming);
}

// Temporary file, flush, rename: readers see the old sitting or the new one, never half of one.
bool replaceSitting(int folder, const QByteArray& name, const QByteArray& bytes, std::optional<gid_t> group) {
    // The process id keeps two helpers from sharing one temporary name; a leftover of the same
    // name is removed first, since O_EXCL would refuse it.
    const QByteArray part = name + '.' + QByteArray::number(qint64(::getpid())) + ".part";
    ::unlinkat(folder, part.constData(), 0);
    const Descriptor fd(::openat(folder, part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0664));
    if (fd.get() < 0) return false;
    if (group) ::fchown(fd.get(), uid_t(-1), *group);
    ::fchmod(fd.get(), 0664);
    // fdatasync comes before the rename, so the name never points at a file whose data is not yet
    // on disk.
    const bool written = ::pwrite(fd.get(), bytes.constData(), std::size_t(bytes.size()), 0) == bytes.size() &&
                         ::fdatasync(fd.get()) == 0 &&
                         ::renameat(folder, part.constData(), folder, name.constData()) == 0;
    // The temporary file is removed on any failure; the old sitting, if any, stays.
    if (!written) ::unlinkat(folder, part.constData(), 0);
    return written;
}

}  // namespace

// Always dd.MM.yyyy with two-digit day and month and four-digit year, whatever the locale.
QString dayFileName(const QDate& day) { return day.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".qzr"); }

HelperOutcome checkRecordInput(const QByteArray& input, RecordBytes& record) {
    // Exactly RecordSize bytes, no more and no fewer.
    if (input.size() != qsizetype(RecordSize))
        return outcome(HelperExit::BadRecord,
                       QStringLiteral("standard input holds %1 bytes, not one record of %2").arg(input.size()).arg(RecordSize));
    std::copy_n(reinterpret_cast<const std::uint8_t*>(input.constData()), RecordSize, record.begin());
    if (classifyRecord(record.data()) != RecordState::Whole)
        return outcome(HelperExit::BadRecord, QStringLiteral("the record's fields are not those of a finished test"));
    return outcome(HelperExit::Signed);
}

CheckedFolder openResultsFolder(const QString& folder, gid_t group, uid_t caller) {
    CheckedFolder checked;
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);  // a slash would follow a link
    if (!path.startsWith(QLatin1Char('/'))) {
        checked.problem = QStringLiteral("ResultsFilePath %1 is not an absolute path").arg(folder);
        return checked;
    }
    // O_NOFOLLOW applies to the last component only; a link there fails with ELOOP and a file with
    // ENOTDIR, both reported as not a folder.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        checked.problem = QStringLiteral("%1: %2").arg(path, errno == ELOOP || errno == ENOTDIR
                                                                 ? QStringLiteral("not a folder (a link or a file)")
                                                                 : systemError());
        return checked;
    }
    struct stat status {};
    // The first failing check is reported: a root-owned folder writable by every account fails on
    // the S_IWOTH test.
    if (::fstat(fd, &status) != 0) checked.problem = QStringLiteral("%1: %2").arg(path, systemError());
    else if (status.st_uid != 0 && status.st_gid != group)
        checked.problem = QStringLiteral("%1 is owned neither by root nor by the group").arg(path);
    else if (status.st_mode & S_IWOTH)
        checked.problem = QStringLiteral("%1 is writable by every account").arg(path);
    else if (caller != 0 && status.st_uid == caller)
        checked.problem = QStringLiteral("%1 belongs to the caller").arg(path);
    // The descriptor is closed on any problem, so one is returned only with an empty problem.
    if (!checked.problem.isEmpty()) {
        ::close(fd);
        return checked;
    }
    checked.descriptor = fd;
    return checked;
}

HelperOutcome appendRecordFromInput(const HelperSettings& settings, const QByteArray& input, const QDate& today) {
    RecordBytes record{};
    // Standard input is checked before any file or folder is touched.
    if (HelperOutcome checked = checkRecordInput(input, record); checked.exit != HelperExit::Signed) return checked;
    const std::optional<gid_t> group = groupId(settings.groupName);
    const auto folder = openSettingsFolder(settings, group);
    if (const auto* refused = std::get_if<HelperOutcome>(&folder)) return *refused;
    const Descriptor folderFd(std::get<int>(folder));

    const QString name = dayFileName(today);
    const std::unique_ptr<LockedResultsFile> file = openGroupFile(folderFd.get(), name, group);
    if (!file) return outcome(HelperExit::NotWritten, QStringLiteral("%1: %2").arg(name, systemError()));
    if (HelperOutcome locked = lockWithin(*file, settings.lockWait); locked.exit != HelperExit::Signed) return locked;
    // offset is where the record landed; it goes into the signature code and the entry.
    std::uint64_t offset = 0;
    if (!file->append(record, &offset)) return outcome(HelperExit::NotWritten, QStringLiteral("%1: not written").arg(name));

    const std::optional<QByteArray> key = readResultsKey(settings.keyFile);
    // The record stays appended without its code, reported as Unsigned rather than as a failure to
    // write.
    if (!key) return outcome(HelperExit::Unsigned, QStringLiteral("appended unsigned: no key in %1").arg(settings.keyFile));
    // The code binds the key to the record's bytes, the file's name and the record's offset.
    const QByteArray entry = signatureEntry(offset, recordCode(*key, record.data(), name, offset));
    if (!appendSignature(folderFd.get(), name, group, entry))
        return outcome(HelperExit::Unsigned, QStringLiteral("appended unsigned: %1 not written").arg(signatureFileOf(name)));
    return outcome(HelperExit::Signed);
}

HelperOutcome checkSittingInput(const QByteArray& input, Sitting& sitting) {
    if (input.size() > qsizetype(MostSittingBytes))
        return outcome(HelperExit::BadRecord, QStringLiteral("standard input holds more than a sitting"));
    SittingRead read = decodeSitting(input);
    if (!read.sitting) return outcome(HelperExit::BadRecord, QStringLiteral("standard input is not a sitting"));
    sitting = std::move(*read.sitting);
    return outcome(HelperExit::Signed);
}

HelperOutcome writeSittingFromInput(const HelperSettings& settings, const QByteArray& input) {
    Sitting sitting;
    if (HelperOutcome checked = checkSittingInput(input, sitting); checked.exit != HelperExit::Signed) return checked;
    const std::optional<gid_t> group = groupId(settings.groupName);
    const auto folder = openSettingsFolder(settings, group);
    if (const auto* refused = std::get_if<HelperOutcome>(&folder)) return *refused;
    const Descriptor results(std::get<int>(folder));
    const Descriptor sittings(openSittingsFolder(results.get(), group));
    if (sittings.get() < 0) return outcome(HelperExit::NotWritten, QStringLiteral("%1: %2").arg(QLatin1String(SittingsFolderName), systemError()));

    // The file name comes from the sitting itself, never from an argument.
    const QByteArray name = QFile::encodeName(sitting.fileName());
    if (!mayReplace(sittings.get(), name, sitting))
        return outcome(HelperExit::NotWritten, QStringLiteral("%1 is another student's sitting").arg(sitting.fileName()));
    // The bytes are written as they arrived, not re-encoded from the decoded sitting.
    if (!replaceSitting(sittings.get(), name, input, group))
        return outcome(HelperExit::NotWritten, QStringLiteral("%1: %2").arg(sitting.fileName(), systemError()));
    return outcome(HelperExit::Signed);
}
