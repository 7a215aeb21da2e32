/*
 * Reads question-bank files only after checking that each is a regular file within
 * kMaxBankFileBytes. readBankFile and readBankFileHead both go through readAtMost, which checks
 * the file and then reads up to a byte count.
 */
#include "BankFile.h"

#include "ImportReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray readAtMost(const QString& path, qint64 bytes) {
    checkBankFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormatError(path, QCoreApplication::translate("BankFormats", "cannot read: %1").arg(file.errorString()));
    return file.read(bytes);
}

// Counts whole mebibytes, rounded down: the limit of 209715200 bytes gives "200".
QString megabytes(qint64 bytes) { return QString::number(bytes / (1024 * 1024)); }

}  // namespace

void checkBankFile(const QString& path) {
    const QFileInfo info(path);
    // A path that does not exist passes here and fails later, when it is opened.
    if (info.exists() && !info.isFile())
        throw FormatError(path, QCoreApplication::translate(
                                    "BankFormats", "not a regular file (a folder, a pipe or a device); a bank is a file"));
    if (info.size() > kMaxBankFileBytes)
        throw FormatError(path, QCoreApplication::translate("BankFormats",
                                                            "%1 MB; a question bank of over %2 MB is not read")
                                    .arg(megabytes(info.size()), megabytes(kMaxBankFileBytes)));
}

QByteArray readBankFile(const QString& path) {
    // One byte over the limit is asked for, so a file that grew after the check is caught.
    QByteArray bytes = readAtMost(path, kMaxBankFileBytes + 1);
    // The file may have grown since it was looked at.
    if (bytes.size() > kMaxBankFileBytes)
        throw FormatError(path, QCoreApplication::translate("BankFormats", "grew past %1 MB while it was read")
                                    .arg(megabytes(kMaxBankFileBytes)));
    return bytes;
}

QByteArray readBankFileHead(const QString& path, qint64 bytes) { return readAtMost(path, bytes); }
