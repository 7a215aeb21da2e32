#pragma once
// File → Import… and File → Export…: question banks in and out through authoring/formats, a bank
// opened as a new unsaved test, and the account of what an import did.
#include <QObject>
#include <QString>

#include <functional>

class EditedTest;
class FileActions;
class QWidget;
struct ImportResult;

enum class ImportTarget { NewTest, Append, Cancel };

class BankActions : public QObject {
    Q_OBJECT
public:
    BankActions(EditedTest& test, FileActions& files, QWidget& window);

    bool importBank();                     // asks for the file
    bool importFile(const QString& path);  // asks whether into a new test or appended
    bool openBank(const QString& path);    // as a new test, unsaved
    bool exportBank();                     // asks for the file and its format
    bool exportTo(const QString& path, const QString& format = {});

    static bool isBankFile(const QString& path);  // by its ending
    static QString openFilter();                  // tests and every bank format

    // Replaceable for tests: the dialogs.
    std::function<QString()> askImportPath;
    std::function<ImportTarget()> askImportTarget;
    std::function<QString(QString& format)> askExportPath;
    std::function<void(const QString& headline, const QString& summary)> showSummary;
    std::function<void(const QString& title, const QString& message)> showError;

private:
    bool readBank(const QString& path, ImportResult& result);
    void report(const QString& path, const ImportResult& result);
    ImportTarget importTarget();
    ImportTarget askImportTargetWithDialog();
    QString askImportPathWithDialog();
    QString askExportPathWithDialog(QString& format);
    void showSummaryWithDialog(const QString& headline, const QString& summary);

    EditedTest& test_;
    FileActions& files_;
    QWidget& window_;
};
