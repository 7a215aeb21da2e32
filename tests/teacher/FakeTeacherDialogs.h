/*
 * A TeacherDialogs whose ask methods return a field set beforehand and whose show methods store
 * what they were given, with counters on some prompts. ScopedTeacherDialogs installs it through
 * setTeacherDialogs and reinstates the previous dialogs when destroyed. The fake must outlive its
 * ScopedTeacherDialogs, since it stays installed until then.
 */
#pragma once
// The editor's dialogs answered from fields the test sets, with what they asked and showed
// recorded. Installed for the life of a ScopedTeacherDialogs.
#include "TeacherDialogs.h"

#include <vector>

class FakeTeacherDialogs : public TeacherDialogs {
public:
    // The defaults answer with cancel choices; a test sets the answers its path needs.
    UnsavedChoice unsaved = UnsavedChoice::Cancel;
    bool restore = false;
    HistoryAnswer history;
    FileChoice opened;
    QString savePath;
    ImportChoice imported;
    ImportTarget importTarget = ImportTarget::Cancel;
    FileChoice exported;
    // Returned by progressDelay; tests of the progress dialog set it to 0.
    std::chrono::milliseconds delay{400};

    // Counts are kept only for these three prompts.
    int unsavedAsked = 0, savePathAsked = 0, importTargetAsked = 0;
    struct HistoryAsked {
        QString title;
        int attempts = 0;
    };
    // One entry per call, in call order, with the title and attempts it was asked about.
    std::vector<HistoryAsked> historyAsked;
    QString headline, summary, error, warning;

    UnsavedChoice askUnsaved(QWidget&) override {
        ++unsavedAsked;
        return unsaved;
    }
    bool askRestore(QWidget&) override { return restore; }
    HistoryAnswer askHistoryChange(QWidget&, const QString& title, int attempts) override {
        historyAsked.push_back({title, attempts});
        return history;
    }
    FileChoice askOpen(QWidget&, const QString&) override { return opened; }
    QString askSavePath(QWidget&, const QString&) override {
        ++savePathAsked;
        return savePath;
    }
    ImportChoice askImport(QWidget&, const QString&) override { return imported; }
    ImportTarget askImportTarget(QWidget&) override {
        ++importTargetAsked;
        return importTarget;
    }
    FileChoice askExport(QWidget&, const QString&) override { return exported; }
    // Each call overwrites the fields, so only the last summary shown is kept.
    void showSummary(QWidget&, const QString& shownHeadline, const QString& shownSummary) override {
        headline = shownHeadline;
        summary = shownSummary;
    }
    void showError(QWidget&, const QString&, const QString& message) override { error = message; }
    void showWarning(QWidget&, const QString&, const QString& message) override { warning = message; }
    std::chrono::milliseconds progressDelay() const override { return delay; }
};

class ScopedTeacherDialogs {
public:
    // previous_ binds to whatever was installed at construction; the destructor puts exactly that
    // back.
    explicit ScopedTeacherDialogs(TeacherDialogs& dialogs) : previous_(teacherDialogs()) { setTeacherDialogs(&dialogs); }
    ~ScopedTeacherDialogs() { setTeacherDialogs(&previous_); }
    ScopedTeacherDialogs(const ScopedTeacherDialogs&) = delete;
    // Copying is deleted so that only one object ever restores the previous dialogs.
    ScopedTeacherDialogs& operator=(const ScopedTeacherDialogs&) = delete;

private:
    // Referenced, not owned.
    TeacherDialogs& previous_;
};
