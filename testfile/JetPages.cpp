/*
 * Serves the pages of one Jet file from memory. The constructor checks that the size is a whole
 * number of pages, reaches at least the catalogue page, and has no more pages than a catalogue Id
 * can address; it then reads files up to WholeFileLimit whole into whole_. A larger file keeps the
 * runs it has read in held_, where each page points into its shared run buffer. pageBytes reads a
 * missing page on its own, fetch groups wanted pages into runs of adjacent pages, and read copies
 * bytes across page boundaries. All access to held_ happens under mutex_.
 */
#include "JetPages.h"

#include "JetFormat.h"
#include "PlainFile.h"
#include "ReadAt.h"
#include "TestFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// Pages kept of a large file; past it they are dropped and read again when asked for.
constexpr qint64 MostHeldBytes = qint64{64} * 1024 * 1024;
// One read takes at most this many pages, so that a run never asks for an absurd buffer.
constexpr std::uint32_t MostPagesPerRead = 256;

[[noreturn]] void fail(const std::string& what) { throw TestFileError(what); }

// Why a file did not open, in words that tell a missing file from a pipe or a folder.
std::string whyNotOpened(const QFile& file) {
    // Existence is tested first, so that a missing path is not reported as a file that is not
    // plain.
    if (!QFileInfo::exists(file.fileName())) return "no such file";
    if (!isPlainFile(file.fileName())) return "not a plain file (a pipe, a device or a folder)";
    return "cannot open the file: " + file.errorString().toStdString();
}

}  // namespace

qint64 JetPages::pageSize() { return JetFormat::PageSize; }

JetPages::JetPages(const QString& path) : file_(path) {
    if (!openPlainFile(file_, QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail(whyNotOpened(file_));
    const qint64 bytes = file_.size();
    // Three pages (through CatalogPage 2) are the minimum: a file of 12288 bytes passes, and one
    // of 12289 fails on the remainder. The page count must also fit the 24 low bits of a catalogue
    // Id.
    if (bytes < pageSize() * (JetFormat::CatalogPage + 1) || bytes % pageSize() != 0 ||
        bytes / pageSize() > qint64{JetFormat::CatalogIdPageMask})
        fail("not a whole Jet 4 database");
    count_ = static_cast<std::uint32_t>(bytes / pageSize());
    // Above 4 MiB whole_ stays empty, and isWhole reads that as page-by-page mode; a whole file is
    // never empty because it has at least three pages.
    if (bytes > WholeFileLimit) return;
    QByteArray whole(bytes, Qt::Uninitialized);
    if (readAt(file_, 0, whole.data(), bytes) != bytes) fail("cannot read the file");
    whole_ = std::move(whole);
}

bool JetPages::has(std::uint32_t number) {
    const std::lock_guard lock(mutex_);
    // In whole mode every page of the file counts as held; otherwise only pages now in held_
    // count, and a clear in fetchRun can drop them again.
    return isWhole() ? number < count_ : held_.count(number) != 0;
}

QByteArray JetPages::page(std::uint32_t number) {
    if (number >= count_) fail("page outside the file");
    const std::lock_guard lock(mutex_);
    if (isWhole()) return whole_.mid(qint64{number} * pageSize(), pageSize());
    // The page is copied out of its run while the lock is held, so the caller's copy does not
    // depend on the cache afterwards.
    return QByteArray(pageBytes(number), pageSize());
}

const char* JetPages::pageBytes(std::uint32_t number) {
    if (isWhole()) return whole_.constData() + qint64{number} * pageSize();
    auto found = held_.find(number);
    if (found == held_.end()) {
        // A page that is not held is read alone, as a run of one.
        fetchRun(number, 1);
        found = held_.find(number);
    }
    // fetchRun clears the cache before it inserts, so the page just read is always present here.
    return found->second.run->constData() + found->second.offset;
}

void JetPages::fetch(std::vector<std::uint32_t> numbers) {
    if (isWhole()) return;
    // Sorting, removing duplicates and dropping numbers past the file use only the local list and
    // count_, which is fixed after construction, so the lock is not needed yet.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), [this](std::uint32_t n) { return n >= count_; }),
                  numbers.end());
    const std::lock_guard lock(mutex_);
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), [this](std::uint32_t n) { return held_.count(n); }),
                  numbers.end());
    for (std::size_t start = 0; start < numbers.size();) {
        std::size_t end = start + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1 && end - start < MostPagesPerRead) ++end;
        fetchRun(numbers[start], static_cast<std::uint32_t>(end - start));
        start = end;
    }
}

void JetPages::fetchRun(std::uint32_t first, std::uint32_t count) {
    const qint64 bytes = qint64{count} * pageSize();
    QByteArray run(bytes, Qt::Uninitialized);
    if (readAt(file_, qint64{first} * pageSize(), run.data(), bytes) != bytes) fail("cannot read the file");
    // Past 64 MiB the whole cache is dropped before the new run goes in, so the run just read is
    // always kept.
    if (heldBytes_ + bytes > MostHeldBytes) {
        held_.clear();
        heldBytes_ = 0;
    }
    // Each page entry shares the run buffer and records its own offset, so the buffer lives until
    // all of its pages are replaced or cleared.
    const auto kept = std::make_shared<const QByteArray>(std::move(run));
    for (std::uint32_t i = 0; i < count; ++i) held_[first + i] = {kept, qint64{i} * pageSize()};
    heldBytes_ += bytes;
}

qint64 JetPages::read(qint64 offset, char* into, qint64 bytes) {
    const std::lock_guard lock(mutex_);
    // The end is clamped to the file size: a read running past the end returns fewer bytes, and
    // one starting at or past the end returns 0.
    const qint64 end = std::min(offset + bytes, size());
    qint64 done = 0;
    for (qint64 at = offset; at < end;) {
        const auto number = static_cast<std::uint32_t>(at / pageSize());
        const qint64 within = at % pageSize();
        // Each step stops at a page boundary. For example, offset 4090 with 20 bytes copies 6
        // bytes from page 0 at 4090, then 14 bytes from page 1 at 0.
        const qint64 part = std::min(end - at, pageSize() - within);
        std::memcpy(into + done, pageBytes(number) + within, static_cast<std::size_t>(part));
        done += part;
        at += part;
    }
    return done;
}
