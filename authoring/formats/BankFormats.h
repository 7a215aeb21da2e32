#pragma once
// The question-bank formats by name, file ending and content, and the conversion from one to
// another.
#include "ImportReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct BankFormat {
    QString name;          // as given to --from and --to: "gift", "moodle-xml", ...
    const char* label;     // for people, translated in the context "BankFormats": "Moodle XML"
    QStringList suffixes;  // longest first where they overlap: "gift.txt" before "txt"
    std::function<ImportResult(const QString& path, const ImportOptions& options)> read;  // throws FormatError
    std::function<void(const TestDocument&, const QString& path)> write;  // empty for import only
    std::function<bool(const QByteArray& head)> recognizes = {};          // the file's first bytes are in it
};

const std::vector<BankFormat>& bankFormats();
// Adds a format kept elsewhere, such as the test file itself.
void registerBankFormat(BankFormat format);
QString bankFormatLabel(const QString& name);  // the name itself for an unknown format

// The named format, or else the one for the file's ending. Throws FormatError when neither fits.
const BankFormat& chooseBankFormat(const QString& path, const QString& name);
// The format of a file to read: the named one; else by the file's ending, unless it is ".txt" or
// unknown, then by the content. Throws FormatError when nothing tells.
const BankFormat& bankFormatOfFile(const QString& path, const QString& name = {});
// The format the first bytes of a file are in; empty when they do not tell.
QString bankFormatOfContent(const QByteArray& head);

ImportResult importBankFile(const QString& path, const QString& format = {}, const ImportOptions& options = {});
// Writes the whole file or nothing.
void exportBankFile(const TestDocument& test, const QString& path, const QString& format = {});

struct ConversionSummary {
    ImportReport report;
    bool written = false;  // nothing is written when no question could be imported
    QString text;          // what was imported, warned and skipped, a line each
};

ConversionSummary convertFile(const QString& in, const QString& out, const QString& from = {}, const QString& to = {},
                              const ImportOptions& options = {});
int questionsWithLosses(const ImportReport& report);  // audio, pictures or answers dropped
// What was left out and what lost something first, then the routine notes, counted.
QString summaryText(const QString& source, const ImportReport& report);
