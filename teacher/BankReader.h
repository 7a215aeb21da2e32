#pragma once
// A question bank read for the editor, to open or to import. It is read on a thread of its own;
// past a moment the window shows how far it is and lets the teacher cancel. Errors and the
// account of what the import did are shown to the teacher.
#include <QObject>
#include <QString>

#include <atomic>
#include <optional>
#include <vector>

class QEventLoop;
class QThread;
class QWidget;
struct ImportOptions;
struct ImportResult;

class BankReader : public QObject {
    Q_OBJECT
public:
    explicit BankReader(QWidget& window);

    // Empty when the bank did not read (the error was shown) or the teacher cancelled.
    std::optional<ImportResult> read(const QString& path, const QString& format, bool trimChoices);
    void report(const QString& path, const ImportResult& result);  // the summary of what was imported

private:
    void readOnThread(const QString& path, const QString& format, ImportOptions& options, ImportResult& result);
    void showProgressUntilDone(const QThread& worker, QEventLoop& loop, const QString& name,
                               const std::atomic<int>& questionsRead, std::atomic<bool>& cancelled);

    QWidget& window_;
    bool reading_ = false;
};

// The notes of an import by question, joined with "; ": what it lost (a problem in the list), or
// the rest (information).
std::vector<QString> importNotes(const ImportResult& result, bool lost);
