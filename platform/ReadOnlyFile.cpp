#include "ReadOnlyFile.h"

#include "ReadAt.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString notARegularFile() { return QStringLiteral("not a regular file"); }

}  // namespace

#ifdef _WIN32

ReadOnlyFile::ReadOnlyFile(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return;
    }
    if (file_.isSequential()) {
        error_ = notARegularFile();
        file_.close();
        return;
    }
    size_ = file_.size();
    modified_ = file_.fileTime(QFileDevice::FileModificationTime);
}

ReadOnlyFile::~ReadOnlyFile() = default;

qint64 ReadOnlyFile::readAt(qint64 offset, char* data, qint64 bytes) {
    const qint64 got = ::readAt(file_, offset, data, bytes);
    if (got < 0) error_ = file_.errorString();
    return got;
}

#else

// Opened without blocking, so a pipe with no writer cannot hold the open; the type is then
// checked on the descriptor itself, and the same look gives the size and the time.
ReadOnlyFile::ReadOnlyFile(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        error_ = qt_error_string(errno);
        return;
    }
    struct stat status {};
    if (fstat(fd_, &status) != 0 || fcntl(fd_, F_SETFL, 0) != 0) {
        error_ = qt_error_string(errno);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        error_ = notARegularFile();
        return;
    }
    size_ = qint64(status.st_size);
    // To the millisecond, as QFileInfo has it, so a time looked at later compares equal.
    modified_ = QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 ReadOnlyFile::readAt(qint64 offset, char* data, qint64 bytes) {
    const qint64 got = readAtDescriptor(fd_, offset, data, bytes);
    if (got < 0) error_ = qt_error_string(errno);
    return got;
}

#endif
