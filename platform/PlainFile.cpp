#include "PlainFile.h"

#include <QFileInfo>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

bool isPlainFile(const QString& path) { return QFileInfo(path).isFile(); }

bool openPlainFile(QFile& file, QIODevice::OpenMode mode) {
    return isPlainFile(file.fileName()) && file.open(mode);
}

#else

bool isPlainFile(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Opened without blocking, so a pipe with no writer cannot hold the open; the type is then
// checked on the descriptor itself, so nothing can be put in the file's place meanwhile.
bool openPlainFile(QFile& file, QIODevice::OpenMode mode) {
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || fcntl(fd, F_SETFL, 0) != 0 ||
        !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

#endif
