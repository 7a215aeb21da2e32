#pragma once
// Codes that show a record came through the results helper. For every record it appends to a
// day's results file, the helper appends one entry to a file beside it (NAME.qzr.sig), and the
// results file itself stays exactly as it was. An entry is 48 bytes, little-endian:
//   0  4 bytes  "QZS1"
//   4  4 bytes  reserved, zero
//   8  8 bytes  offset of the record in the results file
//  16 32 bytes  HMAC-SHA-256 with the school's key over the record's 3472 bytes, the results
//               file's name (UTF-8, without its folder) and the offset (8 bytes)
// Entries follow one another; a torn entry at the end, as a crash leaves it, is skipped and
// written over by the next one.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace SignatureLayout {
inline constexpr std::size_t Magic = 0, Offset = 8, Code = 16;
inline constexpr std::size_t CodeSize = 32, EntrySize = 48;
inline constexpr char MagicBytes[] = "QZS1";
}  // namespace SignatureLayout

// Where the key is kept on every workstation (root:quizzard 0640): only the helper and teachers read it.
QString resultsKeyFile();

// The key is the file's bytes; a file shorter than 16 bytes or over 4 KB is no key.
std::optional<QByteArray> readResultsKey(const QString& path);

QString signatureFileOf(const QString& resultsFile);  // NAME.qzr.sig beside NAME.qzr

QByteArray recordCode(const QByteArray& key, const std::uint8_t* record, const QString& fileName,
                      std::uint64_t offset);

QByteArray signatureEntry(std::uint64_t offset, const QByteArray& code);

// The codes of a signature file by record offset; entries that are not entries are skipped.
using RecordCodes = std::unordered_multimap<std::uint64_t, QByteArray>;
RecordCodes parseSignatures(const QByteArray& bytes);

// The codes beside a results file; none when it has no signature file (a copy, or a file written
// directly), empty codes when that file cannot be read.
std::optional<RecordCodes> readSignatureFile(const QString& resultsFile);

// Where the next entry goes in a signature file of the given length: after its last whole entry.
std::uint64_t nextSignatureOffset(std::uint64_t fileLength);

enum class RecordSeal {
    NotChecked,  // no key to check with
    Confirmed,   // signed, and the code matches
    Unsigned,    // no code for it: written directly, or by an older version
    Altered,     // a code, but it does not match: changed or moved since it was signed
};

RecordSeal sealOf(const QByteArray& key, const RecordCodes& codes, const std::uint8_t* record, const QString& fileName,
                  std::uint64_t offset);
