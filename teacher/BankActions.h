#pragma once
// File → Import… and File → Export…: question banks in and out through authoring/formats, a bank
// opened as a new unsaved test, and the account of what an import did. A bank is read on a
// thread of its own; past a moment the window shows how far it is and lets the teacher cancel.
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class EditedTest;
class QEventLoop;
class QThread;
class FileActions;
class QProgressDialog;
class QWidget;
struct ImportOptions;
struct ImportResult;

enum class ImportTarget { NewTest, Append, Cancel };

// The file the teacher chose to import, the format chosen with it (empty: by its name or
// content), and the import's option.
struct ImportChoice {
    QString path;
    QString format;
    bool trimChoices = false;
};

class BankActions : public QObject {
    Q_OBJECT
public:
    BankActions(EditedTest& test, FileActions& files, QWidget& window);

    bool importBank();  // asks for the file
    // Asks whether into a new test or appended.
    bool importFile(const QString& path, const QString& format = {}, bool trimChoices = false);
    bool openBank(const QString& path, const QString& format = {});  // as a new test, unsaved
    bool exportBank();                                                // asks for the file and its format
    bool exportTo(const QString& path, const QString& format = {});

    // By its ending, or by its content when the ending does not tell (.txt, none, another).
    static bool isBankFile(const QString& path);
    static QString openFilter();  // tests and every bank format
    // The format one file type of openFilter() or of the Import dialog names; empty for the others.
    static QString formatOfFilter(const QString& filter);

    // Replaceable for tests: the dialogs.
    std::function<ImportChoice()> askImport;
    std::function<ImportTarget()> askImportTarget;
    std::function<QString(QString& format)> askExportPath;
    std::function<void(const QString& headline, const QString& summary)> showSummary;
    std::function<void(const QString& title, const QString& message)> showError;
    // How long an import runs before its progress shows, and what a test does once it shows.
    int progressDelayMs = 400;
    std::function<void(QProgressDialog&)> progressShown;

private:
    bool readBank(const QString& path, const QString& format, bool trimChoices, ImportResult& result);
    bool readOnThread(const QString& path, const QString& format, ImportOptions& options, ImportResult& result);
    void showProgressUntilDone(const QThread& worker, QEventLoop& loop, const QString& name,
                               const std::atomic<int>& questionsRead, std::atomic<bool>& cancelled);
    void report(const QString& path, const ImportResult& result);
    ImportTarget importTarget();
    ImportTarget askImportTargetWithDialog();
    ImportChoice askImportWithDialog();
    QString askExportPathWithDialog(QString& format);
    void showSummaryWithDialog(const QString& headline, const QString& summary);

    EditedTest& test_;
    FileActions& files_;
    QWidget& window_;
    bool reading_ = false;
};
