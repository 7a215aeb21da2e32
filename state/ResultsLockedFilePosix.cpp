#include "ResultsLockedFileHandle.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(sizeof(off_t) >= 8, "the lock byte lies beyond 2^32");

namespace {

// Where the system has them, the locks belong to the open file rather than to the process: a
// wait on another thread then locks for this file alone, and closing some other descriptor of
// the same file never drops the lock.
#ifdef F_OFD_SETLK
constexpr int TryLockCommand = F_OFD_SETLK;
constexpr int WaitLockCommand = F_OFD_SETLKW;
constexpr bool LocksCanBeWaitedFor = true;
#else
constexpr int TryLockCommand = F_SETLK;
constexpr int WaitLockCommand = F_SETLKW;
constexpr bool LocksCanBeWaitedFor = false;  // a process's lock would be shared with the thread left waiting
#endif

class PosixLockLayer final : public FileLockLayer {
public:
    LockOutcome tryLock(NativeFile file) override {
        if (setLock(file, F_WRLCK, TryLockCommand)) return LockOutcome::Locked;
        return lockOutcomeOfError(errno);
    }
    void unlock(NativeFile file) override { setLock(file, F_UNLCK, TryLockCommand); }
    bool flush(NativeFile file) override { return fsync(file) == 0; }
    bool canWait() const override { return LocksCanBeWaitedFor; }
    LockOutcome waitForLock(NativeFile file) override {
        for (;;) {
            if (setLock(file, F_WRLCK, WaitLockCommand)) return LockOutcome::Locked;
            if (errno != EINTR) return errno == EDEADLK ? LockOutcome::HeldByAnother : lockOutcomeOfError(errno);
        }
    }

private:
    static bool setLock(int fd, short type, int command) {
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        range.l_start = static_cast<off_t>(LockOffset);
        range.l_len = 1;
        return fcntl(fd, command, &range) == 0;
    }
};

mode_t modeOf(FileAccess access) {
    switch (access) {
    case FileAccess::Everyone: return 0666;
    case FileAccess::Group: return 0664;
    case FileAccess::OwnerOnly: return 0600;
    }
    return 0600;
}

}  // namespace

// Only these errors mean that another process holds the lock; any other refusal comes from a
// file system that does not lock (ENOLCK from NFS without a lock daemon, EOPNOTSUPP, EINVAL).
LockOutcome lockOutcomeOfError(long systemError) {
    const bool contention = systemError == EACCES || systemError == EAGAIN || systemError == EINTR;
    return contention ? LockOutcome::HeldByAnother : LockOutcome::Refused;
}

FileLockLayer& SystemLockLayer() {
    static PosixLockLayer layer;
    return layer;
}

LockedResultsFile::Handle::Handle() : file(-1) {}

LockedResultsFile::Handle::~Handle() {
    if (isOpen()) close(file);
}

bool LockedResultsFile::Handle::isOpen() const { return file >= 0; }

bool LockedResultsFile::Handle::length(std::uint64_t& out) const {
    struct stat status {};
    if (fstat(file, &status) != 0) return false;
    out = static_cast<std::uint64_t>(status.st_size);
    return true;
}

bool LockedResultsFile::Handle::writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) {
    while (count > 0) {
        const ssize_t written = pwrite(file, data, count, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        offset += static_cast<std::uint64_t>(written);
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

void LockedResultsFile::Handle::truncateTo(std::uint64_t length) {
    while (ftruncate(file, static_cast<off_t>(length)) != 0 && errno == EINTR) {
    }
}

NativeFile duplicateFile(NativeFile file) { return fcntl(file, F_DUPFD_CLOEXEC, 0); }

bool isValidFile(NativeFile file) { return file >= 0; }

void closeFile(NativeFile file) { close(file); }

std::unique_ptr<LockedResultsFile> LockedResultsFile::openIn(int folder, const QString& name, FileAccess access) {
    auto handle = std::make_unique<Handle>();
    // No O_TRUNC: a file another workstation created a moment ago keeps its records. No link is
    // followed: one planted in a shared folder would make the save write wherever it points.
    const QByteArray encoded = QFile::encodeName(name);
    constexpr int flags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    const mode_t mode = modeOf(access);
    // The file of the day exists but for the first save: it is opened first, in one request.
    handle->file = ::openat(folder, encoded.constData(), flags);
    if (!handle->isOpen() && errno == ENOENT) {
        handle->file = ::openat(folder, encoded.constData(), flags | O_CREAT | O_EXCL, mode);
        // The mode exactly, whatever the umask: the next account must be able to append, or no other may read.
        if (handle->isOpen()) ::fchmod(handle->file, mode);
        else if (errno == EEXIST) handle->file = ::openat(folder, encoded.constData(), flags);
    }
    // Only plain files: writing to a pipe or a device could block for ever.
    struct stat status {};
    if (!handle->isOpen() || fstat(handle->file, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    return std::unique_ptr<LockedResultsFile>(new LockedResultsFile(std::move(handle)));
}

std::unique_ptr<LockedResultsFile> LockedResultsFile::open(const QString& path, FileAccess access) {
    return openIn(AT_FDCWD, path, access);
}

int LockedResultsFile::descriptor() const { return handle_->file; }
