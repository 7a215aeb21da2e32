#pragma once
// What an import made of a question bank: the test, and an account of every question that was
// changed to fit or left out.
#include "TestDocument.h"

#include <QString>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

// How a bank is read: the teacher's choices, and the hooks of a window that waits for it.
struct ImportOptions {
    // A question with more than five answers keeps its correct one and the first four wrong ones
    // instead of being left out.
    bool trimChoices = false;
    std::function<void(int questionsRead)> progress;  // called from the reading thread
    const std::atomic<bool>* cancelled = nullptr;      // set by another thread to stop the reading
};

enum class WarningKind {
    Lost,          // something of the question was dropped: audio, a picture, answers
    FewerAnswers,  // fewer than five answers: the other slots are empty
    TrueFalse,     // a true/false question: two answers
};

struct ImportWarning {
    int question = 0;  // index into TestDocument::questions
    QString title;     // the question's title, or its first line
    QString reason;
    WarningKind kind = WarningKind::Lost;
};

struct SkippedQuestion {
    QString title;     // the question's title, or its first line
    QString position;  // "line 12", "question 3", "row 7"
    QString reason;
};

struct ImportReport {
    QString format;  // the name of the format the bank was read as
    int imported = 0;
    std::vector<ImportWarning> warned;
    std::vector<SkippedQuestion> skipped;
};

struct ImportResult {
    TestDocument document;
    ImportReport report;
};

// A file that is not in the format, truncated, in an unknown encoding or with a broken picture.
// The message names the place: "line 4: ...".
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FormatError(const QString& position, const QString& what)
        : std::runtime_error((position + ": " + what).toStdString()) {}
};

// The teacher stopped the import; nothing of it is kept.
class ImportCancelled : public std::runtime_error {
public:
    ImportCancelled() : std::runtime_error("import cancelled") {}
};
