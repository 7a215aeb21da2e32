#pragma once
// Where sittings live and how their bytes reach the disk. The local copy is written on the
// calling thread; the copy on the share is written by a thread of its own, so a slow or missing
// share never delays the test window, and a failed write there is tried again without a word.
#include "Sitting.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// "sittings/" inside the folder given (the local Reports folder, or ResultsFilePath).
QString sittingsFolderIn(const QString& folder);

// Writes the whole file or leaves the one before in place: temporary file, flush, rename.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// How a sitting's bytes reach the shared sittings folder. The default writes them atomically, or
// hands them to the results helper where the folder is closed to the student.
using ShareSittingWriter = std::function<bool(const QString& folder, const QString& fileName, const QByteArray& bytes)>;
bool writeSittingToShare(const QString& folder, const QString& fileName, const QByteArray& bytes);
void setShareSittingWriter(ShareSittingWriter writer);  // empty puts writeSittingToShare back

// Called between writing a sitting's temporary file and renaming it into place; for tests that
// stop the program in the middle of a save.
void setBeforeSittingRename(std::function<void(const QString& path)> hook);

// The teacher's grant of extra time: a small text file beside the sitting, holding the total
// minutes added. 0 when there is none or it cannot be read.
QString grantFileName(std::uint64_t sittingId);
std::int32_t readGrantMinutes(const QString& sittingsFolder, std::uint64_t sittingId);
bool writeGrantMinutes(const QString& sittingsFolder, std::uint64_t sittingId, std::int32_t totalMinutes);
inline constexpr std::int32_t MostGrantedMinutes = 24 * 60;

// The copy on the share, kept by a worker thread. Only the newest bytes wait to be written: a
// save that comes while the share is slow replaces the one not yet written.
class ShareCopy {
public:
    explicit ShareCopy(QString sittingsFolder);
    ~ShareCopy();  // waits a moment for the last write, then leaves a hung share behind
    ShareCopy(const ShareCopy&) = delete;
    ShareCopy& operator=(const ShareCopy&) = delete;

    void post(const QString& fileName, std::uint64_t sittingId, const QByteArray& bytes);
    // As read after the last write of this sitting; -1 before one.
    std::int32_t grantedMinutes(std::uint64_t sittingId) const;
    bool waitUntilWritten(int ms);        // true when nothing is left to write

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
};
