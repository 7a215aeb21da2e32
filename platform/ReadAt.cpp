/*
 * Reads a span of a file at an offset in one call rather than a seek followed by a read. On
 * Windows this is a single ReadFile with the offset in an OVERLAPPED block; elsewhere pread is
 * repeated until the span is full, the file ends, or an error other than an interruption occurs.
 */
#include "ReadAt.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

#ifdef _WIN32

qint64 readAt(QFile& file, qint64 offset, char* data, qint64 bytes) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || bytes > qint64{MAXDWORD}) return -1;
    OVERLAPPED at{};
    // The 64-bit offset is split into halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    if (!ReadFile(handle, data, static_cast<DWORD>(bytes), &read, &at))
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return read;
}

#else

qint64 readAtDescriptor(int fd, qint64 offset, char* data, qint64 bytes) {
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t read = ::pread(fd, data + done, static_cast<size_t>(bytes - done), offset + done);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return -1;
        if (read == 0) break;
        done += read;
    }
    return done;
}

qint64 readAt(QFile& file, qint64 offset, char* data, qint64 bytes) { return readAtDescriptor(file.handle(), offset, data, bytes); }

#endif
