#pragma once
// New, Open, Save, Save As and Close of the edited test. Everything that replaces the test in the
// editor (a new test, a test file, a question bank opened or imported as a new test, the copy of
// unsaved work) goes through here, and asks about unsaved changes first. A save keeps the file it
// replaces in the versions folder, and asks first when it deletes or moves questions of a test
// that students have taken.
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class BankReader;
class EditedTest;
class RecoveryCopy;
class QWidget;
struct HistoryAnswer;
struct ImportResult;
struct TestDocument;

class FileActions : public QObject {
    Q_OBJECT
public:
    // attemptsOf: how many attempts of a test title the journal's results folder holds.
    FileActions(EditedTest& test, BankReader& banks, std::function<int(const QString& title)> attemptsOf,
                QWidget& window);
    const QString& path() const { return path_; }

    bool maybeSave();  // true when nothing unsaved is lost, or the teacher chose so
    bool open();  // asks for the file
    // A test file, or a question bank opened as a new unsaved test: in the format given, or as its
    // name or content tells.
    bool openFile(const QString& path, const QString& bankFormat = {});
    bool openImported(const ImportResult& result);  // as a new unsaved test
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    bool closeTest();  // the editor then holds a new test, as after New
    void offerRecovery();  // of the copy of work left unsaved last time, if there is one
    RecoveryCopy& recoveryCopy() { return *recovery_; }

signals:
    void pathChanged(const QString& path);

private:
    bool loadFile(const QString& path, const QString& bankFormat);
    bool loadBank(const QString& path, const QString& format);
    void loadUnsaved(const TestDocument& document, const std::vector<QString>& importWarnings = {},
                     const std::vector<QString>& importLosses = {});
    void setPath(const QString& path);
    bool writeTo(const QString& path);
    HistoryAnswer askAboutHistory(const QString& path);
    bool saveAsNewTest(const QString& title);

    EditedTest& test_;
    BankReader& banks_;
    std::function<int(const QString& title)> attemptsOf_;
    QWidget& window_;
    RecoveryCopy* recovery_;
    QString path_;
};
