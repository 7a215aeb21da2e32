#pragma once
// A bank is read whole, and only from a regular file of a bounded size: a pipe would block the
// reading for ever, and a device or a huge sparse file would fill the memory.
#include <QByteArray>
#include <QString>

constexpr qint64 kMaxBankFileBytes = 200 * 1024 * 1024;

void checkBankFile(const QString& path);       // throws FormatError
QByteArray readBankFile(const QString& path);  // throws FormatError
// The first bytes, to tell the format by.
QByteArray readBankFileHead(const QString& path, qint64 bytes);  // throws FormatError
