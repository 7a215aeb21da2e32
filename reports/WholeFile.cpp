/*
 * Writes exports through QSaveFile, so the target is replaced only by a successful commit.
 * writeWholeFileByName serves writers that need a file name: they fill a temporary file, which is
 * then streamed into writeWholeFile 64 KiB at a time.
 */
#include "WholeFile.h"

#include "Reports.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

QString cannotWrite(const QString& path, const QString& why) {
    return Reports::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
}

QString copyInto(QIODevice& out, QFile& from) {
    constexpr qint64 Chunk = 1 << 16;
    while (!from.atEnd()) {
        const QByteArray bytes = from.read(Chunk);
        // A read error or a short write stops the copy with that device's error text.
        if (bytes.isEmpty() && from.error() != QFile::NoError) return from.errorString();
        if (out.write(bytes) != bytes.size()) return out.errorString();
    }
    return {};
}

}  // namespace

QString writeWholeFile(const QString& path, const std::function<QString(QIODevice& out)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(path, file.errorString());
    const QString error = write(file);
    if (!error.isEmpty()) {
        // The target stays as it was; the partial output is dropped.
        file.cancelWriting();
        return cannotWrite(path, error);
    }
    // A write that failed on the way (a full disk) makes the commit fail and leaves the old file.
    if (!file.commit()) return cannotWrite(path, file.errorString());
    return {};
}

QString writeWholeFileByName(const QString& path, const std::function<QString(const QString& name)>& write) {
    QTemporaryFile made(QDir(QDir::tempPath()).filePath(QStringLiteral("quizzard-XXXXXX.") + QFileInfo(path).suffix()));
    if (!made.open()) return cannotWrite(path, made.errorString());
    // Closed so the library can open the name itself; made still owns the file and removes it when
    // it goes out of scope.
    made.close();
    const QString error = write(made.fileName());
    if (!error.isEmpty()) return cannotWrite(path, error);
    // Reopened to read back what the library wrote.
    if (!made.open()) return cannotWrite(path, made.errorString());
    return writeWholeFile(path, [&](QIODevice& out) { return copyInto(out, made); });
}
