#pragma once
// A read-only stdio stream whose bytes a function serves by offset: libmdb reads its pages
// through one, so that they come from the page store of the open file.
#include <QtGlobal>

#include <cstdio>
#include <functional>

// Reads up to bytes at offset into `into`; the count read, or -1 when the read fails.
using ReadBytesAt = std::function<qint64(qint64 offset, char* into, qint64 bytes)>;

#if defined(__GLIBC__)
// The stream is buffered by whole pages: a read of a page or more goes to `read` in one call,
// where an unbuffered stream would ask for it byte by byte. Null when no stream can be made.
std::FILE* openPageStream(ReadBytesAt read, qint64 size, std::size_t pageSize);
#endif
