#pragma once
// The pages of one open test file, read as a network share likes them: the file is opened once
// and its size taken once; a small file is read whole at open; a larger one as its pages are
// asked for, each run of adjacent pages in one read, and kept for the life of the file. Both the
// reader and the read-ahead thread use it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class JetPages {
public:
    explicit JetPages(const QString& path);  // throws TestFileError
    JetPages(const JetPages&) = delete;
    JetPages& operator=(const JetPages&) = delete;

    std::uint32_t count() const { return count_; }
    qint64 size() const { return qint64{count_} * pageSize(); }
    bool isWhole() const { return !whole_.isEmpty(); }

    // One page; throws when it is outside the file or cannot be read.
    QByteArray page(std::uint32_t number);
    bool has(std::uint32_t number);
    // Reads the pages not held yet, in ascending order, one read for each run of adjacent pages.
    void fetch(std::vector<std::uint32_t> numbers);
    // Bytes at a file offset, from the pages (what libmdb's stream reads); the count read.
    qint64 read(qint64 offset, char* into, qint64 bytes);

    static constexpr qint64 WholeFileLimit = qint64{4} * 1024 * 1024;

private:
    static qint64 pageSize();
    void fetchRun(std::uint32_t first, std::uint32_t count);  // with the lock held
    const char* pageBytes(std::uint32_t number);            // with the lock held; reads it when missing

    std::mutex mutex_;
    QFile file_;
    std::uint32_t count_ = 0;
    QByteArray whole_;
    // A run is kept as it was read; each of its pages points into it.
    struct HeldPage {
        std::shared_ptr<const QByteArray> run;
        qint64 offset;
    };
    std::unordered_map<std::uint32_t, HeldPage> held_;
    qint64 heldBytes_ = 0;
};
