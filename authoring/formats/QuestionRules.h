#pragma once
// The rules that turn a bank's question into a test question: one correct choice among two to
// five, moved to the first slot. Everything else is listed with the reason it was left out.
#include "ImportReport.h"
#include "RichText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct BankChoice {
    QByteArray rtf;
    bool correct = false;
    bool partlyCorrect = false;  // a share of the marks other than all or nothing
};

struct BankQuestion {
    QString title;     // the bank's title, or the first line of the question
    QString position;  // where it stands in the file
    QByteArray rtf;
    std::vector<BankChoice> choices;
    bool trueFalse = false;
    QString otherType;  // set for a type a test cannot hold: "short answer", "essay", ...
    QStringList losses;  // what the reader dropped from it: "audio dropped: a.mp3"
};

// Gathers a bank's questions into a test by the rules, reporting progress as it goes.
class QuestionCollector {
public:
    explicit QuestionCollector(const ImportOptions& options) : options_(options) {}
    // Adds the question, or lists it as skipped. Throws ImportCancelled once the import is cancelled.
    void add(const BankQuestion& question);
    const ImportReport& report() const { return result_.report; }
    ImportResult take() { return std::move(result_); }

private:
    const ImportOptions& options_;
    ImportResult result_;
};

// What a reader dropped from a question, in the words of the import's summary.
QString missingPictureLoss(const QString& name);  // named by the text, not held by the bank
QString brokenPictureLoss(const QString& name);   // held, but its data cannot be read
QString droppedFileLoss(const QString& name);     // held or linked, and not a picture: audio, video, ...
void notePicturesNotShown(const PicturesNotShown& notShown, BankQuestion& question);

// A title for lists: the first line of the text, shortened.
QString firstLine(const QString& text);
