/*
 * Writes sitting and grant files so that a reader finds either the old or the new whole file, and
 * copies sittings to a shared folder in the background. writeFileAtomically writes and flushes a
 * temporary file beside the target, then renames it over the target. Each ShareCopy owns a Worker
 * that runs on a detached thread. post replaces the bytes waiting to be written. The thread writes
 * the latest bytes through the current share writer, then reads the teacher's grant for that
 * sitting, and after a failed write it tries again two seconds later.
 */
#include "SittingFiles.h"

#include "PlainFile.h"
#include "ResultsHelperClient.h"

#include <QDir>
#include <QTemporaryFile>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

constexpr auto RetryAfter = std::chrono::seconds(2);
constexpr qint64 MostGrantBytes = 32;

std::mutex writerMutex;
ShareSittingWriter shareWriter;
std::function<void(const QString&)> beforeRename;

ShareSittingWriter currentShareWriter() {
    const std::lock_guard<std::mutex> lock(writerMutex);
    // A writer set through setShareSittingWriter takes precedence over writeSittingToShare. A copy
    // is returned, so the write itself runs without holding writerMutex.
    return shareWriter ? shareWriter : ShareSittingWriter(writeSittingToShare);
}

bool flushToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef _WIN32
    return _commit(file.handle()) == 0;
#else
    return fdatasync(file.handle()) == 0;  // the data; the rename that follows records the name
#endif
}

bool replaceFile(const QString& from, const QString& to) {
#ifdef _WIN32
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

}  // namespace

QString sittingsFolderIn(const QString& folder) { return folder + QStringLiteral("sittings/"); }

// The file is shared among accounts: the next student, or the teacher, reads it and replaces it
// by a rename, which the folder allows; writing into it is for the group alone, or a student
// could give themselves the teacher's extra minutes.
bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // The temporary file is created in the target's own folder, so the rename stays within one
    // file system; Qt replaces the X's with a unique suffix.
    QTemporaryFile temporary(path + QStringLiteral(".XXXXXX.part"));
    temporary.setAutoRemove(true);
    if (!temporary.open()) return false;
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::WriteGroup | QFileDevice::ReadOther);
    if (temporary.write(bytes) != bytes.size() || !flushToDisk(temporary)) return false;
    temporary.close();
    if (beforeRename) beforeRename(temporary.fileName());
    // If the rename fails, auto-removal deletes the temporary file on return; only after a
    // successful rename is it kept, now under the target's name.
    if (!replaceFile(temporary.fileName(), path)) return false;
    temporary.setAutoRemove(false);
    return true;
}

bool writeSittingToShare(const QString& folder, const QString& fileName, const QByteArray& bytes) {
    if (QDir().mkpath(folder) && writeFileAtomically(folder + fileName, bytes)) return true;
    // When the folder cannot be written directly, the bytes go through the results helper, but
    // only if appendsThroughHelper accepts this path.
    return appendsThroughHelper(folder + fileName) && writeSittingThroughHelper(bytes);
}

void setShareSittingWriter(ShareSittingWriter writer) {
    const std::lock_guard<std::mutex> lock(writerMutex);
    shareWriter = std::move(writer);
}

void setBeforeSittingRename(std::function<void(const QString& path)> hook) { beforeRename = std::move(hook); }

QString grantFileName(std::uint64_t sittingId) {
    return QStringLiteral("%1.grant").arg(sittingId, 16, 16, QLatin1Char('0'));
}

std::int32_t readGrantMinutes(const QString& sittingsFolder, std::uint64_t sittingId) {
    QFile file(sittingsFolder + grantFileName(sittingId));
    if (!openPlainFile(file)) return 0;
    bool ok = false;
    const int minutes = file.read(MostGrantBytes).trimmed().toInt(&ok);
    // A missing file, text that is not a number, or a value outside 0 to MostGrantedMinutes reads
    // as 0; for example, "15\n" gives 15 and "-3" gives 0.
    return ok && minutes >= 0 && minutes <= MostGrantedMinutes ? minutes : 0;
}

bool writeGrantMinutes(const QString& sittingsFolder, std::uint64_t sittingId, std::int32_t totalMinutes) {
    if (totalMinutes < 0 || totalMinutes > MostGrantedMinutes) return false;
    return writeFileAtomically(sittingsFolder + grantFileName(sittingId), QByteArray::number(totalMinutes) + '\n');
}

struct ShareCopy::Worker {
    QString folder;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false, writing = false;
    bool pending = false;
    QString fileName;
    std::uint64_t sittingId = 0;
    QByteArray bytes;
    std::uint64_t grantedTo = 0;  // the sitting whose grant was read last
    std::int32_t granted = -1;

    // Runs until stopped; the worker holds itself, so a write hung on the share outlives the copy.
    static void run(std::shared_ptr<Worker> self) {
        std::unique_lock<std::mutex> lock(self->mutex);
        for (;;) {
            self->wake.wait(lock, [&] { return self->pending || self->stopping; });
            // Waking with nothing pending can only mean stopping, so the thread ends. Bytes still
            // pending are written first, even when stopping.
            if (!self->pending) return;
            const QString name = self->fileName;
            const std::uint64_t id = self->sittingId;
            // The bytes are copied under the lock and the lock is released for the slow write. A
            // post that arrives meanwhile sets pending again, and the loop writes those newer
            // bytes next.
            const QByteArray data = self->bytes;
            self->pending = false;
            self->writing = true;
            lock.unlock();
            const bool written = currentShareWriter()(self->folder, name, data);
            const std::int32_t granted = written ? readGrantMinutes(self->folder, id) : -1;
            lock.lock();
            if (written) {
                self->grantedTo = id;
                self->granted = granted;
            }
            self->writing = false;
            self->wake.notify_all();
            // After a failure with nothing newer posted, pending is set back so the same bytes are
            // retried. The pause ends early only when stopping, and then the thread returns
            // without retrying.
            if (written || self->pending) continue;
            self->pending = true;  // the same bytes again, after a pause
            if (self->stopping ||
                self->wake.wait_for(lock, RetryAfter, [&] { return self->stopping; }))
                return;
        }
    }
};

ShareCopy::ShareCopy(QString sittingsFolder) : worker_(std::make_shared<Worker>()) {
    worker_->folder = std::move(sittingsFolder);
    // The thread holds its own shared_ptr, so the Worker stays alive until the thread returns,
    // even after the ShareCopy is destroyed.
    std::thread(Worker::run, worker_).detach();
}

ShareCopy::~ShareCopy() {
    // Gives the last posted bytes up to two seconds to reach the share. After that the thread is
    // only told to stop, and it ends once its current write returns.
    waitUntilWritten(2000);
    const std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->stopping = true;
    worker_->wake.notify_all();
}

void ShareCopy::post(const QString& fileName, std::uint64_t sittingId, const QByteArray& bytes) {
    const std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->fileName = fileName;
    worker_->sittingId = sittingId;
    worker_->bytes = bytes;
    worker_->pending = true;
    worker_->wake.notify_all();
}

std::int32_t ShareCopy::grantedMinutes(std::uint64_t sittingId) const {
    const std::lock_guard<std::mutex> lock(worker_->mutex);
    // Minutes are reported only for the sitting whose grant was read last; any other id, or no
    // successful write yet, gives -1.
    return worker_->grantedTo == sittingId ? worker_->granted : -1;
}

bool ShareCopy::waitUntilWritten(int ms) {
    std::unique_lock<std::mutex> lock(worker_->mutex);
    // Returns true as soon as nothing is pending or being written, and false if ms milliseconds
    // pass first.
    return worker_->wake.wait_for(lock, std::chrono::milliseconds(ms),
                                  [&] { return !worker_->pending && !worker_->writing; });
}
