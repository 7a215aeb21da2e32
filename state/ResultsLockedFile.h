#pragma once
// A results file opened for appending by one workstation at a time.
// Several workstations append to one shared file: every append happens under an exclusive
// lock, at the last record boundary of the file, and is on disk before the lock is released.
#include "ResultRecord.h"

#include <QString>
#include <cstdint>
#include <memory>

#ifdef _WIN32
using NativeFile = void*;  // HANDLE
#else
using NativeFile = int;  // file descriptor
#endif

enum class LockOutcome {
    Locked,         // ours until the file is closed
    HeldByAnother,  // another workstation is appending; worth trying again
    Refused,        // the file system does not lock at all (a share without a lock service)
};

// What the error of a lock call that failed means: errno, or GetLastError() on Windows.
LockOutcome lockOutcomeOfError(long systemError);

// The calls that make an append safe among workstations: the lock and the flush to disk.
// Tests and benchmarks put a layer of their own in front of the system's to refuse, count or slow.
class FileLockLayer {
public:
    virtual ~FileLockLayer() = default;
    virtual LockOutcome tryLock(NativeFile file) = 0;  // never waits
    // Whether waitForLock waits until the lock is free; a layer that cannot is tried again and again.
    virtual bool canWait() const { return false; }
    // Waits on a thread of its own for as long as it takes; may be called with a second handle of the file.
    virtual LockOutcome waitForLock(NativeFile file);
    virtual void unlock(NativeFile file) = 0;
    virtual bool flush(NativeFile file) = 0;
};

FileLockLayer& SystemLockLayer();
FileLockLayer& CurrentLockLayer();
void setLockLayer(FileLockLayer* replacement);  // nullptr puts the system's layer back

// Who may read and write a results file this program creates.
enum class FileAccess {
    Everyone,   // the day's shared file in a folder every account writes: the next student appends
    Group,      // the day's file written by the results helper for its group, read by teachers
    OwnerOnly,  // the student's own local copy
};

class LockedResultsFile {
public:
    // Opens the file, creating it when missing but never emptying it. Null when it cannot be
    // opened, is a symbolic link or is not a plain file. The lock is not taken yet.
    static std::unique_ptr<LockedResultsFile> open(const QString& path, FileAccess access = FileAccess::Everyone);
#ifndef _WIN32
    // The same for a name inside a folder already open, so the folder checked is the one written.
    static std::unique_ptr<LockedResultsFile> openIn(int folder, const QString& name, FileAccess access);
    int descriptor() const;
#endif

    ~LockedResultsFile();  // releases the lock, if taken, and closes
    LockedResultsFile(const LockedResultsFile&) = delete;
    LockedResultsFile& operator=(const LockedResultsFile&) = delete;

    LockOutcome tryLock();
    // The lock within waitMs by the program's clock, messages processed meanwhile: the system's
    // blocking lock waited for on another thread where it has one, else tried every few ms.
    // HeldByAnother when the time ran out.
    LockOutcome lockWithin(std::uint32_t waitMs);

    // Appends the record whole or not at all. A partial record left at the end by a crash is no
    // result of anyone's: the record is written over it, so every record stays aligned.
    // writtenAt, when given, receives the offset the record was written at.
    bool append(const RecordBytes& record, std::uint64_t* writtenAt = nullptr);

private:
    struct Handle;  // the open file of the operating system, one half per platform
    explicit LockedResultsFile(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
    bool locked_ = false;
};

// Where the next record goes in a file of the given length: the end of its last whole record.
std::uint64_t nextRecordOffset(std::uint64_t fileLength);
