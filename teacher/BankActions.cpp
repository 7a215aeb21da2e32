#include "BankActions.h"

#include "BankFormats.h"
#include "EditedTest.h"
#include "FileActions.h"
#include "RecentFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <exception>
#include <memory>

namespace {

QString patternsOf(const BankFormat& format) {
    QStringList patterns;
    for (const QString& suffix : format.suffixes) patterns << "*." + suffix;
    return patterns.join(' ');
}

QString filterOf(const BankFormat& format) { return bankFormatLabel(format.name) + " (" + patternsOf(format) + ")"; }

// The file types of the Open and Import dialogs: all at once first, then one by one.
QString bankFilters(const QString& allLabel, QStringList all, QStringList filters) {
    for (const BankFormat& format : bankFormats()) {
        all << patternsOf(format);
        filters << filterOf(format);
    }
    return allLabel.arg(all.join(' ')) + ";;" + filters.join(";;") + ";;" + BankActions::tr("All files (*)");
}

// The warnings of an import, one text for each question they concern.
// The import's notes by question, joined with "; ": what it lost (a problem in the list), or the
// rest (information).
std::vector<QString> notesByQuestion(const ImportResult& result, bool lost) {
    std::vector<QString> notes(result.document.questions.size());
    for (const ImportWarning& warning : result.report.warned) {
        if ((warning.kind == WarningKind::Lost) != lost) continue;
        if (warning.question < 0 || static_cast<std::size_t>(warning.question) >= notes.size()) continue;
        QString& text = notes[static_cast<std::size_t>(warning.question)];
        text += (text.isEmpty() ? "" : "; ") + warning.reason;
    }
    return notes;
}

}  // namespace

BankActions::BankActions(EditedTest& test, FileActions& files, QWidget& window)
    : QObject(&window), test_(test), files_(files), window_(window) {
    askImport = [this] { return askImportWithDialog(); };
    askImportTarget = [this] { return askImportTargetWithDialog(); };
    askExportPath = [this](QString& format) { return askExportPathWithDialog(format); };
    showSummary = [this](const QString& headline, const QString& summary) { showSummaryWithDialog(headline, summary); };
    showError = [this](const QString& title, const QString& message) { QMessageBox::critical(&window_, title, message); };
}

bool BankActions::isBankFile(const QString& path) {
    try {
        bankFormatOfFile(path);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

QString BankActions::openFilter() {
    return bankFilters(tr("Tests and question banks (%1)"), {"*.qzt"}, {tr("Tests (*.qzt)")});
}

QString BankActions::formatOfFilter(const QString& filter) {
    for (const BankFormat& format : bankFormats())
        if (filterOf(format) == filter) return format.name;
    return {};
}

bool BankActions::readBank(const QString& path, const QString& format, bool trimChoices, ImportResult& result) {
    if (reading_) return false;
    reading_ = true;
    ImportOptions options;
    options.trimChoices = trimChoices;
    try {
        const bool read = readOnThread(path, format, options, result);
        reading_ = false;
        return read;
    } catch (const std::exception& error) {
        reading_ = false;
        showError(tr("Import questions"), tr("Nothing was imported from %1:\n%2")
                                              .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return false;
    }
}

// The window keeps painting while the thread reads; for a moment it takes no input, then a
// window-modal dialog shows the questions read so far and offers to cancel. False when the
// teacher cancelled; the reader's errors are thrown here.
bool BankActions::readOnThread(const QString& path, const QString& format, ImportOptions& options,
                               ImportResult& result) {
    std::atomic<bool> cancelled{false};
    std::atomic<int> questionsRead{0};
    options.cancelled = &cancelled;
    options.progress = [&questionsRead](int count) { questionsRead = count; };
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            result = importBankFile(path, format, options);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    QTimer moment;
    moment.setSingleShot(true);
    connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    moment.start(progressDelayMs);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    if (!worker->isFinished()) showProgressUntilDone(*worker, loop, QFileInfo(path).fileName(), questionsRead, cancelled);
    worker->wait();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const ImportCancelled&) {
            return false;
        }
    }
    return true;
}

void BankActions::showProgressUntilDone(const QThread& worker, QEventLoop& loop, const QString& name,
                                        const std::atomic<int>& questionsRead, std::atomic<bool>& cancelled) {
    QProgressDialog progress(tr("Reading %1…").arg(name), tr("Cancel"), 0, 0, &window_);
    progress.setObjectName("importProgress");
    progress.setWindowTitle(tr("Import questions"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QTimer tick;
    connect(&tick, &QTimer::timeout, &progress, [&] {
        if (!cancelled) progress.setLabelText(tr("Reading %1: %n question(s) so far…", nullptr, questionsRead).arg(name));
    });
    connect(&progress, &QProgressDialog::canceled, &progress, [&] { cancelled = true; });
    tick.start(100);
    progress.show();
    if (progressShown) QTimer::singleShot(0, &progress, [&] { progressShown(progress); });
    if (!worker.isFinished()) loop.exec();
}

void BankActions::report(const QString& path, const ImportResult& result) {
    const ImportReport& r = result.report;
    const QString headline = tr("%1 questions imported, %2 skipped, %3 with something dropped.")
                                 .arg(r.imported)
                                 .arg(r.skipped.size())
                                 .arg(questionsWithLosses(r));
    showSummary(headline, summaryText(QFileInfo(path).fileName(), r));
}

bool BankActions::importBank() {
    const ImportChoice choice = askImport();
    return !choice.path.isEmpty() && importFile(choice.path, choice.format, choice.trimChoices);
}

bool BankActions::importFile(const QString& path, const QString& format, bool trimChoices) {
    ImportResult result;
    if (!readBank(path, format, trimChoices, result)) return false;
    if (result.report.imported == 0) {
        report(path, result);
        return false;
    }
    switch (importTarget()) {
    case ImportTarget::Cancel: return false;
    case ImportTarget::NewTest:
        if (!files_.confirmLoss()) return false;
        files_.loadUnsaved(result.document, notesByQuestion(result, false), notesByQuestion(result, true));
        break;
    case ImportTarget::Append:
        test_.appendQuestions(result.document.questions, notesByQuestion(result, false), notesByQuestion(result, true));
        break;
    }
    report(path, result);
    return true;
}

bool BankActions::openBank(const QString& path, const QString& format) {
    ImportResult result;
    if (!readBank(path, format, false, result)) return false;
    if (result.report.imported > 0) files_.loadUnsaved(result.document, notesByQuestion(result, false), notesByQuestion(result, true));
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

// Qt's own file dialog, which can hold the import's option below its file types.
ImportChoice BankActions::askImportWithDialog() {
    QFileDialog dialog(&window_, tr("Import questions"), testsDialogFolder(files_.path()),
                       bankFilters(tr("Question banks (%1)"), {}, {}));
    dialog.setObjectName("importFile");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* trim = new QCheckBox(tr("Keep questions with more than five answers: the correct one and the first four "
                                  "wrong ones"));
    trim->setObjectName("trimChoices");
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(trim, grid->rowCount(), 0, 1, -1);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().first(), formatOfFilter(dialog.selectedNameFilter()), trim->isChecked()};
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
