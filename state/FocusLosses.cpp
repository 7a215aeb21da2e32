/*
 * Logs the spans the test window was away in one process-wide FocusLossLog, which stamps leave
 * with the wall clock and times the span on a monotonic clock. The spans are then stored as a
 * versioned JSON file named by the SHA-256 hex of the encoded result record, so each file belongs
 * to one result. SaveFocusLosses writes that file under both the local results folder and
 * ResultsFilePath. parseFocusLossJson refuses a file as a whole over size, format, version, key,
 * count or any bad entry, and reports why through the optional error string.
 */
#include "FocusLosses.h"

#include "Cp1251.h"
#include "SharedState.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSysInfo>
#include <cmath>

namespace {

const QString FormatName = QStringLiteral("quizzard-focus-losses");
// The hex form of a 32-byte SHA-256 digest.
constexpr qsizetype RecordKeyLength = 64;
// More than a test could ever see; anything larger is not a file of ours.
constexpr qsizetype MaxLosses = 100000;

// Only lowercase hex passes, the same as toHex produces, so the key used as a file name holds no
// separator or dot.
bool isRecordKey(const QString& key) {
    if (key.size() != RecordKeyLength) return false;
    for (QChar c : key)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QJsonObject lossJson(const FocusLoss& loss) {
    // Stored as a JSON double, which holds whole milliseconds exactly below 2^53.
    return {{QStringLiteral("left"), loss.left.toString(Qt::ISODateWithMs)},
            {QStringLiteral("awayMs"), double(loss.awayMs)}};
}

std::optional<FocusLoss> lossOf(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    FocusLoss loss;
    loss.left = QDateTime::fromString(object.value(QStringLiteral("left")).toString(), Qt::ISODateWithMs);
    // A missing or non-numeric value gives -1, which the range check refuses.
    const double awayMs = object.value(QStringLiteral("awayMs")).toDouble(-1);
    // Whole milliseconds up to a year: what a clock can have measured.
    if (!loss.left.isValid() || !(awayMs >= 0 && awayMs <= 366.0 * 86400000) || awayMs != std::floor(awayMs))
        return std::nullopt;
    loss.awayMs = std::int64_t(awayMs);
    return loss;
}

std::optional<FocusLossFile> refused(QString* error, const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

QString resultsFolderOf(const QString& resultsFile) { return QFileInfo(resultsFile).path() + QLatin1Char('/'); }

}  // namespace

void FocusLossLog::clear() {
    losses_.clear();
    openSinceMs_.reset();
}

void FocusLossLog::leave(const QDateTime& wallClock, std::int64_t monotonicMs) {
    // A second leave while away keeps the first time.
    if (away()) return;
    openSince_ = wallClock;
    openSinceMs_ = monotonicMs;
}

void FocusLossLog::comeBack(std::int64_t monotonicMs) {
    if (!away()) return;
    // The span comes from the monotonic clock, so a wall-clock change does not alter it. It is
    // clamped at 0.
    losses_.push_back({openSince_, std::max<std::int64_t>(0, monotonicMs - *openSinceMs_)});
    openSinceMs_.reset();
}

FocusLossLog& TestFocusLosses() {
    static FocusLossLog log;
    return log;
}

std::int64_t FocusLossFile::totalAwayMs() const {
    std::int64_t total = 0;
    for (const FocusLoss& loss : losses) total += loss.awayMs;
    return total;
}

QString recordKeyOf(const RecordBytes& record) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray focusLossJson(const FocusLossFile& file) {
    QJsonArray losses;
    for (const FocusLoss& loss : file.losses) losses.append(lossJson(loss));
    const QJsonObject root{{QStringLiteral("format"), FormatName},
                           {QStringLiteral("version"), FocusLossFormatVersion},
                           {QStringLiteral("record"), file.recordKey},
                           {QStringLiteral("lastName"), file.lastName},
                           {QStringLiteral("timeSpent"), file.timeSpent},
                           {QStringLiteral("workstation"), file.workstation},
                           {QStringLiteral("losses"), losses}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<FocusLossFile> parseFocusLossJson(const QByteArray& bytes, QString* error) {
    // Checked before parsing, so an oversized input is never parsed.
    if (bytes.size() > MaxFocusLossFileBytes) return refused(error, QStringLiteral("file too large"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (!document.isObject()) return refused(error, QStringLiteral("not a JSON object: ") + parseError.errorString());
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != FormatName)
        return refused(error, QStringLiteral("not a focus-loss file"));
    // A missing version reads as 0 and is refused.
    const int version = root.value(QStringLiteral("version")).toInt(0);
    if (version != FocusLossFormatVersion)
        return refused(error, QStringLiteral("unsupported version %1").arg(version));
    FocusLossFile file;
    file.recordKey = root.value(QStringLiteral("record")).toString();
    if (!isRecordKey(file.recordKey)) return refused(error, QStringLiteral("bad record key"));
    file.lastName = root.value(QStringLiteral("lastName")).toString();
    file.timeSpent = root.value(QStringLiteral("timeSpent")).toString();
    file.workstation = root.value(QStringLiteral("workstation")).toString();
    const QJsonArray losses = root.value(QStringLiteral("losses")).toArray();
    if (losses.size() > MaxLosses) return refused(error, QStringLiteral("too many losses"));
    for (const QJsonValue& value : losses) {
        const std::optional<FocusLoss> loss = lossOf(value);
        // One bad entry refuses the whole file.
        if (!loss) return refused(error, QStringLiteral("bad loss entry"));
        file.losses.push_back(*loss);
    }
    return file;
}

std::optional<FocusLossFile> readFocusLossFile(const QString& path, QString* error) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) return refused(error, QStringLiteral("not a regular file"));
    if (file.size() > MaxFocusLossFileBytes) return refused(error, QStringLiteral("file too large"));
    if (!file.open(QIODevice::ReadOnly)) return refused(error, file.errorString());
    // Reads one byte past the limit, so a file that grew after the size check is still refused by
    // the parser.
    return parseFocusLossJson(file.read(MaxFocusLossFileBytes + 1), error);
}

QString focusLossPath(const QString& resultsFolder, const QString& recordKey) {
    return QDir(resultsFolder).filePath(QLatin1String(FocusLossFolderName) + QLatin1Char('/') + recordKey +
                                        QStringLiteral(".json"));
}

bool writeFocusLossFile(const QString& resultsFolder, const FocusLossFile& file) {
    const QString path = focusLossPath(resultsFolder, file.recordKey);
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    // QSaveFile writes elsewhere and replaces the target only on commit, so a failed write leaves
    // the previous file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = focusLossJson(file);
    return out.write(bytes) == bytes.size() && out.commit();
}

void SaveFocusLosses() {
    const SharedState& s = Shared();
    FocusLossFile file;
    // Keyed by the hash of the record's encoded bytes, so the file can be found again from the
    // record saved with the results.
    file.recordKey = recordKeyOf(encodeRecord(s.Record));
    file.lastName = fromCp1251(s.Record.LastName);
    file.timeSpent = fromCp1251(s.Record.TimeSpent);
    file.workstation = QSysInfo::machineHostName();
    file.losses = TestFocusLosses().losses();
    // The two writes are independent, and a failure of the first does not stop the second.
    writeFocusLossFile(resultsFolderOf(s.LocalResultsFile), file);
    writeFocusLossFile(s.ResultsFilePath, file);
}
