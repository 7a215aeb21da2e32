/*
 * Computes, stores and checks the codes that sit beside a results file. recordCode binds a
 * record's bytes, the results file's name and the record's offset into one HMAC-SHA-256, and
 * signatureEntry packs that code into a fixed-size entry. parseSignatures and readSignatureFile
 * collect entries by offset, and sealOf compares a record with every code found at its offset.
 */
#include "ResultsSignature.h"

#include "LittleEndian.h"
#include "ResultRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

namespace S = SignatureLayout;

namespace {

constexpr qint64 MinKeyBytes = 16, MaxKeyBytes = 4096;

}  // namespace

QString resultsKeyFile() { return QStringLiteral("/etc/quizzard/results.key"); }

std::optional<QByteArray> readResultsKey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reading one byte past the limit tells a key of exactly 4096 bytes from a longer file, which
    // is rejected rather than cut short.
    const QByteArray key = file.read(MaxKeyBytes + 1);
    if (key.size() < MinKeyBytes || key.size() > MaxKeyBytes) return std::nullopt;
    return key;
}

QString signatureFileOf(const QString& resultsFile) { return resultsFile + QStringLiteral(".sig"); }

QByteArray recordCode(const QByteArray& key, const std::uint8_t* record, const QString& fileName,
                      std::uint64_t offset) {
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, key);
    code.addData(reinterpret_cast<const char*>(record), qsizetype(RecordSize));
    code.addData(fileName.toUtf8());
    std::uint8_t at[8];
    putU64(at, offset);
    // Because the name and the offset are part of the code, a record copied into another file or
    // to another position no longer matches.
    code.addData(reinterpret_cast<const char*>(at), 8);
    return code.result();
}

QByteArray signatureEntry(std::uint64_t offset, const QByteArray& code) {
    QByteArray entry(qsizetype(S::EntrySize), '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(entry.data());
    std::copy_n(S::MagicBytes, 4, entry.data() + S::Magic);
    putU64(bytes + S::Offset, offset);
    // At most CodeSize bytes are copied, and a shorter code leaves the rest of the field zero; a
    // SHA-256 code is exactly 32 bytes.
    std::copy_n(code.constData(), std::min<qsizetype>(code.size(), qsizetype(S::CodeSize)), entry.data() + S::Code);
    return entry;
}

RecordCodes parseSignatures(const QByteArray& bytes) {
    RecordCodes codes;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // The loop advances by whole entries, so a torn entry at the end fails the bound and is
    // ignored. Entries whose first four bytes are not the magic are skipped.
    for (qsizetype at = 0; at + qsizetype(S::EntrySize) <= bytes.size(); at += qsizetype(S::EntrySize)) {
        if (bytes.mid(at + qsizetype(S::Magic), 4) != QByteArrayView(S::MagicBytes, 4)) continue;
        codes.emplace(getU64(data + at + S::Offset), bytes.mid(at + qsizetype(S::Code), qsizetype(S::CodeSize)));
    }
    return codes;
}

std::optional<RecordCodes> readSignatureFile(const QString& resultsFile) {
    constexpr qint64 MaxSignatureBytes = qint64(1) << 26;  // the codes of over a million records
    const QFileInfo info(signatureFileOf(resultsFile));
    if (!info.isFile()) return std::nullopt;  // a pipe there would never end
    QFile file(info.filePath());
    // A signature file that exists but cannot be opened gives empty codes rather than none, so
    // with a key sealOf reports each record as Unsigned.
    if (!file.open(QIODevice::ReadOnly)) return RecordCodes{};
    return parseSignatures(file.read(MaxSignatureBytes));
}

std::uint64_t nextSignatureOffset(std::uint64_t fileLength) {
    // Rounds down to a multiple of 48. For example, a 100-byte file holds two whole entries, so
    // the next one goes at 96 and writes over the 4 torn bytes.
    return fileLength / S::EntrySize * S::EntrySize;
}

// A record may have more than one entry at its offset: a day's file set aside and begun again
// starts at offset 0 once more. Any code that matches confirms it.
RecordSeal sealOf(const QByteArray& key, const RecordCodes& codes, const std::uint8_t* record, const QString& fileName,
                  std::uint64_t offset) {
    if (key.isEmpty()) return RecordSeal::NotChecked;
    const auto [first, last] = codes.equal_range(offset);
    if (first == last) return RecordSeal::Unsigned;
    const QByteArray expected = recordCode(key, record, fileName, offset);
    for (auto it = first; it != last; ++it)
        if (it->second == expected) return RecordSeal::Confirmed;
    return RecordSeal::Altered;
}
