/*
 * Windows implementation of the results file's handle and lock layer. LockFileEx takes an
 * exclusive lock on the single byte at LockOffset. lockOutcomeOfError tells contention from a file
 * system that does not lock. The Handle reads the length, writes at given offsets and truncates
 * through the raw HANDLE. open keeps an existing file, creates a missing one and accepts disk
 * files only.
 */
#include "ResultsLockedFileHandle.h"

#include <QDir>
#include <windows.h>

namespace {

// Splits a 64-bit offset into the two DWORDs that OVERLAPPED holds, so 0x100000010 gives Offset
// 0x10 and OffsetHigh 1; every other field stays zero, with no event.
OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return place;
}

// A file opened without overlapped I/O has no timed lock wait: it is tried and tried again.
class WindowsLockLayer final : public FileLockLayer {
public:
    LockOutcome tryLock(NativeFile file) override {
        OVERLAPPED place = at(LockOffset);
        // With LOCKFILE_FAIL_IMMEDIATELY, a byte already locked returns an error at once instead
        // of blocking. The range is one byte: low length 1, high length 0.
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place))
            return LockOutcome::Locked;
        return lockOutcomeOfError(static_cast<long>(GetLastError()));
    }
    void unlock(NativeFile file) override {
        OVERLAPPED place = at(LockOffset);
        // UnlockFileEx only releases a range that matches a locked one exactly, so this repeats
        // the offset and length that tryLock used.
        UnlockFileEx(file, 0, 1, 0, &place);
    }
    bool flush(NativeFile file) override { return FlushFileBuffers(file); }
};

}  // namespace

// Only these errors mean that another process holds the lock; any other refusal comes from a
// file system or share that does not lock (ERROR_NOT_SUPPORTED, ERROR_INVALID_FUNCTION, ...).
LockOutcome lockOutcomeOfError(long systemError) {
    const bool contention = systemError == ERROR_LOCK_VIOLATION || systemError == ERROR_SHARING_VIOLATION ||
                            systemError == ERROR_LOCKED;
    return contention ? LockOutcome::HeldByAnother : LockOutcome::Refused;
}

FileLockLayer& SystemLockLayer() {
    static WindowsLockLayer layer;
    return layer;
}

LockedResultsFile::Handle::Handle() : file(INVALID_HANDLE_VALUE) {}

LockedResultsFile::Handle::~Handle() {
    if (isOpen()) CloseHandle(file);
}

bool LockedResultsFile::Handle::isOpen() const { return file != INVALID_HANDLE_VALUE; }

bool LockedResultsFile::Handle::length(std::uint64_t& out) const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) return false;
    out = static_cast<std::uint64_t>(size.QuadPart);
    return true;
}

bool LockedResultsFile::Handle::writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) {
    while (count > 0) {
        OVERLAPPED place = at(offset);
        DWORD written = 0;
        // Each call carries its own position in an OVERLAPPED, so the file pointer plays no part.
        // A partial write advances offset, data and count. A write that reports zero bytes fails
        // the whole call rather than looping for ever.
        if (!WriteFile(file, data, static_cast<DWORD>(count), &written, &place) || written == 0) return false;
        offset += written;
        data += written;
        count -= written;
    }
    return true;
}

void LockedResultsFile::Handle::truncateTo(std::uint64_t length) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(length);
    // SetEndOfFile cuts at the file pointer, so the pointer is moved to length first; if that move
    // fails, the file keeps its length.
    if (SetFilePointerEx(file, position, nullptr, FILE_BEGIN)) SetEndOfFile(file);
}

NativeFile duplicateFile(NativeFile file) {
    HANDLE copy = INVALID_HANDLE_VALUE;
    const HANDLE process = GetCurrentProcess();
    if (!DuplicateHandle(process, file, process, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) return INVALID_HANDLE_VALUE;
    return copy;
}

bool isValidFile(NativeFile file) { return file != INVALID_HANDLE_VALUE; }

void closeFile(NativeFile file) { CloseHandle(file); }

std::unique_ptr<LockedResultsFile> LockedResultsFile::open(const QString& path, FileAccess) {
    auto handle = std::make_unique<Handle>();
    const QString native = QDir::toNativeSeparators(path);
    // OPEN_ALWAYS opens an existing file without truncating it and creates a missing one. The
    // share flags let other processes read and write at the same time, so exclusion comes from the
    // byte lock alone.
    handle->file = CreateFileW(reinterpret_cast<LPCWSTR>(native.utf16()), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!handle->isOpen() || GetFileType(handle->file) != FILE_TYPE_DISK) return nullptr;
    return std::unique_ptr<LockedResultsFile>(new LockedResultsFile(std::move(handle)));
}
