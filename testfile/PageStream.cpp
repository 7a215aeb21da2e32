/*
 * Turns a ReadBytesAt function into a glibc stdio stream through fopencookie. The cookie holds the
 * function, the size and a position: reads go to the function at that position and advance it by
 * the count read, seeks move only the position, and closing the stream frees the cookie.
 */
#include "PageStream.h"

#if defined(__GLIBC__)

#include <exception>

namespace {

struct PageStream {
    ReadBytesAt read;
    qint64 size;
    qint64 position = 0;
};

ssize_t readPageStream(void* cookie, char* into, size_t bytes) {
    auto* stream = static_cast<PageStream*>(cookie);
    try {
        const qint64 read = stream->read(stream->position, into, static_cast<qint64>(bytes));
        if (read > 0) stream->position += read;
        return static_cast<ssize_t>(read);
    } catch (const std::exception&) {  // a failed read reaches the reader as a read error
        return -1;
    }
}

int seekPageStream(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<PageStream*>(cookie);
    // SEEK_END counts from the size given at open; a seek before offset 0 fails.
    const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream->position : stream->size;
    if (base + *offset < 0) return -1;
    stream->position = base + *offset;
    *offset = stream->position;
    return 0;
}

int closePageStream(void* cookie) {
    delete static_cast<PageStream*>(cookie);
    return 0;
}

}  // namespace

std::FILE* openPageStream(ReadBytesAt read, qint64 size, std::size_t pageSize) {
    // When fopencookie succeeds, the stream owns the cookie and closePageStream frees it on
    // fclose; when it fails, the cookie is deleted here.
    auto* cookie = new PageStream{std::move(read), size};
    std::FILE* stream =
        fopencookie(cookie, "r", cookie_io_functions_t{readPageStream, nullptr, seekPageStream, closePageStream});
    if (!stream) {
        delete cookie;
        return nullptr;
    }
    // The buffer is one page long.
    setvbuf(stream, nullptr, _IOFBF, pageSize);
    return stream;
}

#endif
