#pragma once
// The questions and messages of the editor's file handling. The actions call these; tests put
// a double in their place, as they do for the student program's notices.
#include <QString>

#include <chrono>

class QWidget;

enum class UnsavedChoice { Save, Discard, Cancel };
enum class HistoryChoice { SaveAsNewTest, SaveAnyway, Cancel };
struct HistoryAnswer {
    HistoryChoice choice = HistoryChoice::Cancel;
    QString newTitle;  // of the new test
};
enum class ImportTarget { NewTest, Append, Cancel };

// A file the teacher chose and the bank format chosen with it (empty: by its name or content);
// an empty path when the teacher cancelled.
struct FileChoice {
    QString path;
    QString format;
};
// The file to import and the import's option.
struct ImportChoice {
    QString path;
    QString format;
    bool trimChoices = false;
};

class TeacherDialogs {
public:
    virtual ~TeacherDialogs() = default;

    virtual UnsavedChoice askUnsaved(QWidget& parent) = 0;
    virtual bool askRestore(QWidget& parent) = 0;  // the copy of work left unsaved last time
    // Asked before a save deletes or moves questions of the test with that title, of which the
    // results folder holds that many attempts.
    virtual HistoryAnswer askHistoryChange(QWidget& parent, const QString& title, int attempts) = 0;
    virtual FileChoice askOpen(QWidget& parent, const QString& folder) = 0;    // a test or a bank
    virtual QString askSavePath(QWidget& parent, const QString& suggested) = 0;  // a test
    virtual ImportChoice askImport(QWidget& parent, const QString& folder) = 0;
    virtual ImportTarget askImportTarget(QWidget& parent) = 0;
    virtual FileChoice askExport(QWidget& parent, const QString& folder) = 0;  // a writable format, always named
    // An account of an import or export: the headline, and for an import what it did question by question.
    virtual void showSummary(QWidget& parent, const QString& headline, const QString& summary) = 0;
    virtual void showError(QWidget& parent, const QString& title, const QString& message) = 0;
    virtual void showWarning(QWidget& parent, const QString& title, const QString& message) = 0;
    // How long a bank is read before its progress shows.
    virtual std::chrono::milliseconds progressDelay() const = 0;
};

void setTeacherDialogs(TeacherDialogs* replacement);  // nullptr puts the real dialogs back
TeacherDialogs& teacherDialogs();    // the ones in place
TeacherDialogs& qtTeacherDialogs();  // the real ones, Qt's message boxes and file dialogs
