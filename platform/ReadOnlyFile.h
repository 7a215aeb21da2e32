#pragma once
// A plain file opened for reading, with its size and time from the one look at the open file.
// Over a share every look is a round trip: a QFile looks again for its size, its time and
// whether it is sequential, so the journal reads through this instead.
#include <QDateTime>
#include <QString>

#ifdef _WIN32
#include <QFile>
#endif

class ReadOnlyFile {
public:
    // Opens path; a pipe, socket, device or folder is refused at once ("not a regular file").
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isOpen() const { return size_ >= 0; }
    const QString& error() const { return error_; }  // why it did not open, or why the last read failed
    qint64 size() const { return size_; }             // as it was opened; -1 when it did not open
    const QDateTime& modified() const { return modified_; }

    // Reads up to bytes at offset; fewer only at the end of the file; -1 on an error.
    qint64 readAt(qint64 offset, char* data, qint64 bytes);

private:
#ifdef _WIN32
    QFile file_;
#else
    int fd_ = -1;
#endif
    qint64 size_ = -1;
    QDateTime modified_;
    QString error_;
};
