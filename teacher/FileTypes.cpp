/*
 * Builds the filter strings that Qt file dialogs take from the formats bankFormats() lists, and
 * maps a chosen filter or a bare path back to a format. Every per-format entry comes from
 * filterOf, so formatOfFilter finds a format by comparing the dialog's chosen filter text with it.
 */
#include "FileTypes.h"

#include "BankFormats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

QString patternsOf(const BankFormat& format) {
    QStringList patterns;
    for (const QString& suffix : format.suffixes) patterns << "*." + suffix;
    return patterns.join(' ');
}

QString filterOf(const BankFormat& format) { return bankFormatLabel(format.name) + " (" + patternsOf(format) + ")"; }

// all gathers every pattern for the combined first entry and filters gets one entry per format;
// callers seed both with the test type or leave them empty.
QString bankFilters(const QString& allLabel, QStringList all, QStringList filters) {
    for (const BankFormat& format : bankFormats()) {
        all << patternsOf(format);
        filters << filterOf(format);
    }
    // Entries are joined with ";;", the separator Qt's dialogs split on, and the catch-all entry
    // always comes last.
    return allLabel.arg(all.join(' ')) + ";;" + filters.join(";;") + ";;" +
           QCoreApplication::translate("FileTypes", "All files (*)");
}

}  // namespace

QString testsFilter() { return QCoreApplication::translate("FileTypes", "Tests (*.qzt)"); }

QString openFilter() {
    return bankFilters(QCoreApplication::translate("FileTypes", "Tests and question banks (%1)"), {"*.qzt"},
                       {testsFilter()});
}

QString importFilter() { return bankFilters(QCoreApplication::translate("FileTypes", "Question banks (%1)"), {}, {}); }

QString exportFilter() {
    QStringList filters;
    for (const BankFormat& format : bankFormats())
        if (format.write) filters << filterOf(format);
    return filters.join(";;");
}

QString formatOfFilter(const QString& filter) {
    for (const BankFormat& format : bankFormats())
        if (filterOf(format) == filter) return format.name;
    return {};
}

QString withEndingOf(const QString& path, const QString& format) {
    // A path that already has any ending is returned as it is, even one of another format; an
    // unknown format name also leaves the path unchanged.
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    for (const BankFormat& bank : bankFormats())
        if (bank.name == format) return path + "." + bank.suffixes.first();
    return path;
}

// bankFormatOfFile reports an unrecognised file by throwing FormatError; any other exception
// passes to the caller.
bool isBankFile(const QString& path) {
    try {
        bankFormatOfFile(path);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}
