#pragma once
// Exam mode's account of the times the test window was left: kept while the test runs, then
// saved beside the results as a small file of its own, named after the record it belongs to, so
// the .qzr record stays exactly as it is and the journal can still find it.
#include "ResultRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct FocusLoss {
    QDateTime left;  // local wall-clock time the test window stopped being the active one
    std::int64_t awayMs = 0;
};

// The losses of the test in progress. A loss is open from leave() until comeBack().
class FocusLossLog {
public:
    void clear();
    void leave(const QDateTime& wallClock, std::int64_t monotonicMs);  // nothing while already away
    void comeBack(std::int64_t monotonicMs);                           // nothing while not away
    bool away() const { return openSinceMs_.has_value(); }
    const std::vector<FocusLoss>& losses() const { return losses_; }  // those ended by comeBack

private:
    std::vector<FocusLoss> losses_;
    std::optional<std::int64_t> openSinceMs_;
    QDateTime openSince_;
};

FocusLossLog& TestFocusLosses();  // of the test the test window runs now, or ran last

// The subfolder of a results folder (shared or local) that holds the files.
inline constexpr char FocusLossFolderName[] = "focus-losses";
inline constexpr int FocusLossFormatVersion = 1;
inline constexpr qint64 MaxFocusLossFileBytes = 1 << 20;

struct FocusLossFile {
    QString recordKey;  // recordKeyOf the record's bytes, also the file's name
    QString lastName, timeSpent;  // as the record holds them: lets a reader pick candidates cheaply
    QString workstation;
    std::vector<FocusLoss> losses;

    std::int64_t totalAwayMs() const;
};

// SHA-256 of the record's bytes in lower-case hex.
QString recordKeyOf(const RecordBytes& record);

QByteArray focusLossJson(const FocusLossFile& file);
// A file this program did not write, or a later version, is refused with the reason in error.
std::optional<FocusLossFile> parseFocusLossJson(const QByteArray& bytes, QString* error);
std::optional<FocusLossFile> readFocusLossFile(const QString& path, QString* error);

// resultsFolder/focus-losses/KEY.json, written through a temporary file and a rename, so a
// reader finds the old file, the new one or none, never part of one.
QString focusLossPath(const QString& resultsFolder, const QString& recordKey);
bool writeFocusLossFile(const QString& resultsFolder, const FocusLossFile& file);

// The losses of the finished test, for the record as it was saved: beside the local results
// file and in the shared results folder. Failures are silent: the record itself is what counts.
void SaveFocusLosses();
