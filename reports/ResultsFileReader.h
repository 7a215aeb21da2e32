#pragma once
// Reading a results file record by record, keeping only whole records and naming every stretch
// that is not one (a torn tail, zero padding, damaged bytes) with its offset. Files are opened
// read-only, so workstations can keep appending while they are read.
#include "RecordCheck.h"
#include "ResultRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

struct StoredRecord {
    ResultRecord record;
    qint64 offset = 0;
    std::size_t fingerprint = 0;  // of the record's bytes: the same record in a copy has the same one
};

struct ResultsFileContents {
    bool readable = false;
    QString error;           // why the file could not be read
    std::vector<StoredRecord> records;
    QStringList problems;    // "FILE: offset N: ...", one per stretch skipped
    qint64 wholeEnd = 0;     // where the last whole record ends: a torn tail may still be completed
    qint64 size = -1;        // of the file as it was opened, and its time: what a watcher compares
    QDateTime modified;
};

// Reads from a record boundary on, so a watcher can read only what was appended. The file is opened
// once and read in pieces of about a megabyte: over a share each request is a round trip.
ResultsFileContents readResultsFile(const QString& path, qint64 from = 0);

// The same reading without decoding: each whole record is handed over where it lies in the read
// buffer, valid only during the call. contents.records stays empty.
using RecordVisitor = std::function<void(const std::uint8_t* bytes, qint64 offset, std::size_t fingerprint)>;
ResultsFileContents scanResultsFile(const QString& path, qint64 from, const RecordVisitor& visit);
