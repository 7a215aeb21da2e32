#pragma once
// Test files written at run time with our Jet writer: tables shaped freely, so that a test can
// leave out a column, change a type or store a BLOB that is not what it should be.
#include "TestTables.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Blob = std::vector<std::uint8_t>;

Blob bytesOf(const std::string& text);
Blob packed(const std::string& document);  // one zlib stream
Blob rawDeflate(const std::string& document);

// A Test row of packed documents, and a Test table of small ones naming their row.
std::vector<jet::Value> packedRow(const std::string& question, const std::vector<std::string>& answers);
jet::Table questionTable(int rowCount);

class FixtureDir {
public:
    QString path(const QString& fileName) const { return dir_.filePath(fileName); }
    QString write(const QString& fileName, const std::vector<jet::Table>& tables) const;
    QString writeBytes(const QString& fileName, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};
