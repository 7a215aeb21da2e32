#pragma once
// File → Import… and File → Export…: question banks in and out through authoring/formats. An
// import goes into a new test, through the file actions, or is appended to the open one.
#include <QObject>
#include <QString>

class BankReader;
class EditedTest;
class FileActions;
class QWidget;
enum class ImportTarget;

class BankActions : public QObject {
    Q_OBJECT
public:
    BankActions(EditedTest& test, FileActions& files, BankReader& reader, QWidget& window);

    bool importBank();  // asks for the file
    // Asks whether into a new test or appended.
    bool importFile(const QString& path, const QString& format = {}, bool trimChoices = false);
    bool exportBank();  // asks for the file and its format
    bool exportTo(const QString& path, const QString& format = {});

private:
    ImportTarget importTarget();

    EditedTest& test_;
    FileActions& files_;
    BankReader& reader_;
    QWidget& window_;
};
