/*
 * Reads a question bank off the GUI thread and turns its outcome into dialogs. read refuses
 * re-entry, runs the import on a QThread, maps a cancel to an empty result and shows any other
 * exception as an error. While the thread works, a local event loop keeps the window painting
 * without input until the progress delay passes. After that, a window-modal dialog polls the
 * reader's question count and sets the shared cancel flag. importNotes regroups the report's
 * warnings by question so the editor can attach them.
 */
#include "BankReader.h"

#include "BankFormats.h"
#include "TeacherDialogs.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <memory>

BankReader::BankReader(QWidget& window) : QObject(&window), window_(window) {}

std::optional<ImportResult> BankReader::read(const QString& path, const QString& format, bool trimChoices) {
    // A second call made while a read is inside its event loops returns empty at once; the
    // rollback clears the flag on every exit, exceptions included.
    if (reading_) return std::nullopt;
    const QScopedValueRollback reading(reading_, true);
    ImportOptions options;
    options.trimChoices = trimChoices;
    ImportResult result;
    try {
        readOnThread(path, format, options, result);
    } catch (const ImportCancelled&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        teacherDialogs().showError(window_, tr("Import questions"),
                                   tr("Nothing was imported from %1:\n%2")
                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())));
        return std::nullopt;
    }
    return result;
}

// The window keeps painting while the thread reads; for a moment it takes no input, then a
// window-modal dialog shows the questions read so far and offers to cancel. The reader's errors,
// a cancel among them, are thrown here.
void BankReader::readOnThread(const QString& path, const QString& format, ImportOptions& options,
                              ImportResult& result) {
    // These locals are shared with the worker by reference; they stay valid because this function
    // waits for the thread before returning.
    std::atomic<bool> cancelled{false};
    std::atomic<int> questionsRead{0};
    options.cancelled = &cancelled;
    options.progress = [&questionsRead](int count) { questionsRead = count; };
    std::exception_ptr failure;
    // An exception cannot cross threads, so the worker stores whichever one it threw, and it is
    // rethrown on this thread after wait().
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
    // The loop quits on whichever comes first: the thread finishing or the delay running out.
    moment.start(teacherDialogs().progressDelay());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // ExcludeUserInputEvents keeps clicks and keys out during the short wait while paint events
    // still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    // A reader that finishes within the delay never shows the dialog.
    if (!worker->isFinished()) showProgressUntilDone(*worker, loop, QFileInfo(path).fileName(), questionsRead, cancelled);
    // The finished signal can arrive before the thread has fully stopped; waiting makes result and
    // failure final before they are read and before the QThread is destroyed.
    worker->wait();
    // A cancel arrives here as ImportCancelled from the reader, which read turns into an empty
    // result.
    if (failure) std::rethrow_exception(failure);
}

void BankReader::showProgressUntilDone(const QThread& worker, QEventLoop& loop, const QString& name,
                                       const std::atomic<int>& questionsRead, std::atomic<bool>& cancelled) {
    // A minimum and maximum of 0 give a busy indicator, since the total number of questions is not
    // known while reading.
    QProgressDialog progress(tr("Reading %1…").arg(name), tr("Cancel"), 0, 0, &window_);
    progress.setObjectName("importProgress");
    progress.setWindowTitle(tr("Import questions"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QTimer tick;
    connect(&tick, &QTimer::timeout, &progress, [&] {
        // The label stops updating once cancel is pressed, while the reader works toward its next
        // check of the flag. %n picks the singular or plural from questionsRead, for example 1
        // question or 12 questions.
        if (!cancelled) progress.setLabelText(tr("Reading %1: %n question(s) so far…", nullptr, questionsRead).arg(name));
    });
    // Cancel only sets the flag; the loop keeps running until the reader notices it and the thread
    // finishes.
    connect(&progress, &QProgressDialog::canceled, &progress, [&] { cancelled = true; });
    tick.start(100);
    progress.show();
    // Without this check, a thread that ended before the dialog came up would leave the loop
    // waiting for a finished signal that was already sent.
    if (!worker.isFinished()) loop.exec();
}

void BankReader::report(const QString& path, const ImportResult& result) {
    const ImportReport& r = result.report;
    // skipped is a list, and its size is the number of questions left out.
    const QString headline = tr("%1 questions imported, %2 skipped, %3 with something dropped.")
                                 .arg(r.imported)
                                 .arg(r.skipped.size())
                                 .arg(questionsWithLosses(r));
    teacherDialogs().showSummary(window_, headline, summaryText(QFileInfo(path).fileName(), r));
}

std::vector<QString> importNotes(const ImportResult& result, bool lost) {
    // There is one note per imported question, empty where nothing was said, so the notes line up
    // by index with document.questions.
    std::vector<QString> notes(result.document.questions.size());
    for (const ImportWarning& warning : result.report.warned) {
        if ((warning.kind == WarningKind::Lost) != lost) continue;
        // Warnings whose question index falls outside the imported questions are dropped.
        if (warning.question < 0 || static_cast<std::size_t>(warning.question) >= notes.size()) continue;
        QString& text = notes[static_cast<std::size_t>(warning.question)];
        // For example, the losses "image" and then "table" on question 3 give "image; table".
        text += (text.isEmpty() ? "" : "; ") + warning.reason;
    }
    return notes;
}
