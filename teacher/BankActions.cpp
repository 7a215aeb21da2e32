#include "BankActions.h"

#include "BankFormats.h"
#include "EditedTest.h"
#include "FileActions.h"
#include "RecentFiles.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace {

// What each writable format is called in the Export dialog's list of types.
QString formatLabel(const QString& name) {
    static const std::map<QString, const char*> labels{
        {"gift", QT_TRANSLATE_NOOP("BankActions", "GIFT")},
        {"aiken", QT_TRANSLATE_NOOP("BankActions", "Aiken")},
        {"moodle-xml", QT_TRANSLATE_NOOP("BankActions", "Moodle XML")},
        {"rtf", QT_TRANSLATE_NOOP("BankActions", "Word processor document")},
        {"text", QT_TRANSLATE_NOOP("BankActions", "Plain text")},
        {"csv", QT_TRANSLATE_NOOP("BankActions", "Spreadsheet CSV or TSV")},
        {"json", QT_TRANSLATE_NOOP("BankActions", "JSON description")}};
    const auto found = labels.find(name);
    return found == labels.end() ? name : BankActions::tr(found->second);
}

QString patternsOf(const BankFormat& format) {
    QStringList patterns;
    for (const QString& suffix : format.suffixes) patterns << "*." + suffix;
    return patterns.join(' ');
}

QString filterOf(const BankFormat& format) { return formatLabel(format.name) + " (" + patternsOf(format) + ")"; }

// The file types of the Open and Import dialogs: all at once first, then one by one.
QString bankFilters(const QString& allLabel, QStringList all, QStringList filters) {
    for (const BankFormat& format : bankFormats()) {
        all << patternsOf(format);
        filters << filterOf(format);
    }
    return allLabel.arg(all.join(' ')) + ";;" + filters.join(";;") + ";;" + BankActions::tr("All files (*)");
}

// The warnings of an import, one text for each question they concern.
std::vector<QString> warningsByQuestion(const ImportResult& result) {
    std::vector<QString> warnings(result.document.questions.size());
    for (const ImportWarning& warning : result.report.warned) {
        if (warning.question < 0 || static_cast<std::size_t>(warning.question) >= warnings.size()) continue;
        QString& text = warnings[static_cast<std::size_t>(warning.question)];
        text += (text.isEmpty() ? "" : "; ") + warning.reason;
    }
    return warnings;
}

}  // namespace

BankActions::BankActions(EditedTest& test, FileActions& files, QWidget& window)
    : QObject(&window), test_(test), files_(files), window_(window) {
    askImportPath = [this] { return askImportPathWithDialog(); };
    askImportTarget = [this] { return askImportTargetWithDialog(); };
    askExportPath = [this](QString& format) { return askExportPathWithDialog(format); };
    showSummary = [this](const QString& headline, const QString& summary) { showSummaryWithDialog(headline, summary); };
    showError = [this](const QString& title, const QString& message) { QMessageBox::critical(&window_, title, message); };
}

bool BankActions::isBankFile(const QString& path) {
    try {
        chooseBankFormat(path, {});
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

QString BankActions::openFilter() {
    return bankFilters(tr("Tests and question banks (%1)"), {"*.qzt"}, {tr("Tests (*.qzt)")});
}

bool BankActions::readBank(const QString& path, ImportResult& result) {
    try {
        result = importBankFile(path);
        return true;
    } catch (const std::exception& error) {
        showError(tr("Import questions"), tr("Nothing was imported from %1:\n%2")
                                              .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
}

void BankActions::report(const QString& path, const ImportResult& result) {
    const ImportReport& r = result.report;
    const QString headline = tr("%1 questions imported, %2 with warnings, %3 skipped.")
                                 .arg(r.imported)
                                 .arg(r.warned.size())
                                 .arg(r.skipped.size());
    showSummary(headline, summaryText(QFileInfo(path).fileName(), r));
}

bool BankActions::importBank() {
    const QString path = askImportPath();
    return !path.isEmpty() && importFile(path);
}

bool BankActions::importFile(const QString& path) {
    ImportResult result;
    if (!readBank(path, result)) return false;
    if (result.report.imported == 0) {
        report(path, result);
        return false;
    }
    switch (importTarget()) {
    case ImportTarget::Cancel: return false;
    case ImportTarget::NewTest:
        if (!files_.confirmLoss()) return false;
        files_.loadUnsaved(result.document, warningsByQuestion(result));
        break;
    case ImportTarget::Append:
        test_.appendQuestions(result.document.questions, warningsByQuestion(result));
        break;
    }
    report(path, result);
    return true;
}

bool BankActions::openBank(const QString& path) {
    ImportResult result;
    if (!readBank(path, result)) return false;
    if (result.report.imported > 0) files_.loadUnsaved(result.document, warningsByQuestion(result));
    report(path, result);
    return result.report.imported > 0;
}

bool BankActions::exportBank() {
    QString format;
    const QString path = askExportPath(format);
    return !path.isEmpty() && exportTo(path, format);
}

bool BankActions::exportTo(const QString& path, const QString& format) {
    try {
        exportBankFile(test_.toTestDocument(), path, format);
    } catch (const std::exception& error) {
        showError(tr("Export questions"), tr("The questions were not exported to %1:\n%2")
                                              .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
    showSummary(tr("%1 questions exported to %2.").arg(test_.questionCount()).arg(QFileInfo(path).fileName()),
                QString());
    return true;
}

// A new test nobody has typed into yet has nothing to append to: its blank question would only
// stand first with a problem marker.
ImportTarget BankActions::importTarget() {
    if (files_.path().isEmpty() && !test_.isModified()) return ImportTarget::NewTest;
    return askImportTarget();
}

ImportTarget BankActions::askImportTargetWithDialog() {
    QMessageBox box(QMessageBox::Question, tr("Import questions"),
                    tr("Make a new test of the imported questions, or append them to the open test?"),
                    QMessageBox::NoButton, &window_);
    box.setObjectName("importTarget");
    QPushButton* newTest = box.addButton(tr("New test"), QMessageBox::AcceptRole);
    QPushButton* append = box.addButton(tr("Append"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(append);
    box.exec();
    if (box.clickedButton() == newTest) return ImportTarget::NewTest;
    if (box.clickedButton() == append) return ImportTarget::Append;
    return ImportTarget::Cancel;
}

QString BankActions::askImportPathWithDialog() {
    return QFileDialog::getOpenFileName(&window_, tr("Import questions"), testsDialogFolder(files_.path()),
                                        bankFilters(tr("Question banks (%1)"), {}, {}));
}

// The format follows the chosen type; a name without an ending gets the type's.
QString BankActions::askExportPathWithDialog(QString& format) {
    QStringList filters;
    std::vector<const BankFormat*> writable;
    for (const BankFormat& bank : bankFormats())
        if (bank.write) {
            filters << filterOf(bank);
            writable.push_back(&bank);
        }
    QString chosen;
    QString path = QFileDialog::getSaveFileName(&window_, tr("Export questions"), testsDialogFolder(files_.path()),
                                                filters.join(";;"), &chosen);
    if (path.isEmpty()) return path;
    const qsizetype index = filters.indexOf(chosen);
    if (index < 0) return path;
    const BankFormat& bank = *writable[static_cast<std::size_t>(index)];
    format = bank.name;
    if (QFileInfo(path).suffix().isEmpty()) path += "." + bank.suffixes.first();
    return path;
}

void BankActions::showSummaryWithDialog(const QString& headline, const QString& summary) {
    QDialog dialog(&window_);
    dialog.setObjectName("bankSummary");
    dialog.setWindowTitle(summary.isEmpty() ? tr("Export questions") : tr("Import questions"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption = new QLabel(headline);
    caption->setWordWrap(true);
    caption->setMinimumWidth(420);
    layout->addWidget(caption);
    if (!summary.isEmpty()) {
        auto* text = new QPlainTextEdit(summary);
        text->setReadOnly(true);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text->setMinimumSize(720, 240);
        layout->addWidget(text);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}
