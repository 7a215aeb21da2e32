#pragma once
// Whole files as the tests read and write them.
#include <QByteArray>
#include <QString>

QByteArray readAll(const QString& path);        // the test fails when the file cannot be read
QByteArray readIfPresent(const QString& path);  // empty when the file is missing or unreadable
void writeAll(const QString& path, const QByteArray& bytes);  // makes the folder; the test fails if not written
void appendToFile(const QString& path, const QByteArray& bytes);
