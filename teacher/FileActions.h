#pragma once
// New, Open, Save, Save As and Close of the edited test, the question before losing changes,
// and the recovery copy written every minute while changes are unsaved. A save keeps the file it
// replaces in the versions folder, and asks first when it deletes or moves questions of a test
// that students have taken.
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class EditedTest;
class QWidget;
struct TestDocument;

enum class UnsavedChoice { Save, Discard, Cancel };
enum class HistoryChoice { SaveAsNewTest, SaveAnyway, Cancel };
struct HistoryAnswer {
    HistoryChoice choice = HistoryChoice::Cancel;
    QString newTitle;  // of the new test
};


class FileActions : public QObject {
    Q_OBJECT
public:
    FileActions(EditedTest& test, QWidget& window);
    const QString& path() const { return path_; }

    void newTest();
    bool open();
    // A test file, or a question bank through openBank: in the format chosen in the dialog, or
    // as its name or content tells.
    bool openFile(const QString& path, const QString& bankFormat = {});
    // A test that has no file yet, or is not in it: restored, or made from a question bank.
    void loadUnsaved(const TestDocument& document, const std::vector<QString>& importWarnings = {},
                     const std::vector<QString>& importLosses = {});
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    bool closeTest();     // asks about unsaved changes; false when the teacher cancels
    bool confirmLoss();   // true when nothing unsaved is lost, or the teacher chose so

    // Replaceable for tests: the Save / Discard / Cancel question, the Save As file name, and
    // whether to restore the recovery copy.
    std::function<UnsavedChoice()> askUnsaved;
    std::function<QString()> askSavePath;
    std::function<bool()> askRestore;
    // Asked before a save deletes or moves questions of the test with that title, of which the
    // results folder holds that many attempts.
    std::function<HistoryAnswer(const QString& title, int attempts)> askHistoryChange;
    // How many attempts of a test title the journal's results folder holds; set by the window.
    std::function<int(const QString& title)> attemptsOf;
    // Opens a question bank as a new test; set by the window.
    std::function<bool(const QString& path, const QString& format)> openBank;

    static QString recoveryPath();
    void offerRecovery();
    void writeRecoveryCopy();

signals:
    void pathChanged(const QString& path);

private:
    void setPath(const QString& path);
    bool writeTo(const QString& path);
    HistoryAnswer askAboutHistory(const QString& path);
    bool saveAsNewTest(const QString& title);
    UnsavedChoice askUnsavedWithDialog();
    HistoryAnswer askHistoryChangeWithDialog(const QString& title, int attempts);
    QString askSavePathWithDialog();

    EditedTest& test_;
    QWidget& window_;
    QString path_;
    QTimer recoveryTimer_;
};
