/*
 * Applies the rules that turn a bank's question into a test question and records what happened to
 * each one. QuestionCollector::add first checks for cancellation. It then either files a skip
 * reason from reasonToSkip, or appends the authored question together with the warnings
 * warningsFor builds for it, and finally reports progress. The loss helpers word the entries that
 * readers put into BankQuestion::losses. warningsFor then turns those entries into warnings,
 * naming at most five per question.
 */
#include "QuestionRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Answer slots in a test question; slot 0 holds the correct answer.
constexpr std::size_t kSlots = 5;
constexpr qsizetype kTitleLength = 60;
// Beyond this many, losses are summed up in one warning instead of each getting its own.
constexpr qsizetype kLossesNamed = 5;  // a hostile question can lose thousands of pictures

// Too many choices cause a skip only when the options forbid trimming; otherwise warningsFor
// reports the trim.
bool tooManyToTrim(const BankQuestion& question, const ImportOptions& options) {
    return question.choices.size() > kSlots && !options.trimChoices;
}

// The first rule that fails gives the reason, and an empty result means the question is kept. For
// example, six choices with one correct is skipped as "6 answers" unless trimChoices is set, in
// which case it passes.
QString reasonToSkip(const BankQuestion& question, const ImportOptions& options) {
    if (!question.otherType.isEmpty())
        return QCoreApplication::translate("BankImport",
                                           "%1 question; a test holds only questions with one correct answer")
            .arg(question.otherType);
    const auto& choices = question.choices;
    // Partial marks are checked before the correct count, so such a question always gets this
    // reason.
    if (std::any_of(choices.begin(), choices.end(), [](const BankChoice& c) { return c.partlyCorrect; }))
        return QCoreApplication::translate(
            "BankImport", "several correct answers (partial marks); a test question has one correct answer");
    const auto correct = std::count_if(choices.begin(), choices.end(), [](const BankChoice& c) { return c.correct; });
    if (correct == 0) return QCoreApplication::translate("BankImport", "no correct answer");
    if (correct > 1)
        return QCoreApplication::translate("BankImport", "%1 correct answers; a test question has one").arg(correct);
    if (tooManyToTrim(question, options))
        return QCoreApplication::translate("BankImport", "%1 answers; a test question holds at most five")
            .arg(choices.size());
    if (choices.size() < 2)
        return QCoreApplication::translate("BankImport", "only one answer; a test question needs at least two");
    return {};
}

std::vector<ImportWarning> warningsFor(const BankQuestion& question, int index) {
    std::vector<ImportWarning> warnings;
    // For example, 8 losses give five named warnings plus "and 3 more dropped".
    for (const QString& loss : question.losses.mid(0, kLossesNamed))
        warnings.push_back({index, question.title, loss, WarningKind::Lost});
    if (question.losses.size() > kLossesNamed)
        warnings.push_back({index, question.title,
                            QCoreApplication::translate("BankImport", "and %1 more dropped").arg(question.losses.size() - kLossesNamed),
                            WarningKind::Lost});
    const std::size_t count = question.choices.size();
    // Only one of these three warnings is given, and trimming wins. A question with exactly five
    // choices that is not true/false gets none.
    if (count > kSlots)
        warnings.push_back({index, question.title,
                            QCoreApplication::translate("BankImport",
                                                        "%1 answers; kept the correct one and the first four wrong ones")
                                .arg(count),
                            WarningKind::Lost});
    else if (question.trueFalse)
        warnings.push_back({index, question.title,
                            QCoreApplication::translate(
                                "BankImport", "a true/false question: two answers, the other three slots are empty"),
                            WarningKind::TrueFalse});
    else if (count < kSlots)
        warnings.push_back({index, question.title,
                            QCoreApplication::translate("BankImport", "%1 answers; the other slots are empty").arg(count),
                            WarningKind::FewerAnswers});
    return warnings;
}

// The correct answer first, then the wrong ones in their order, as many as there are slots.
AuthoredQuestion authored(const BankQuestion& question) {
    AuthoredQuestion authored;
    authored.question = question.rtf;
    // Slot starts at 1 because slot 0 is kept for the correct choice. Wrong choices after the
    // fourth are dropped, which matches the trim warning.
    std::size_t slot = 1;
    for (const BankChoice& choice : question.choices) {
        if (choice.correct)
            authored.answers[0] = choice.rtf;
        else if (slot < kSlots)
            authored.answers[slot++] = choice.rtf;
    }
    return authored;
}

bool hasSuffix(const QString& name, std::initializer_list<const char*> suffixes) {
    // Takes the text after the last dot, lowercased; a name with no dot is compared whole.
    const QString suffix = name.section('.', -1).toLower();
    return std::any_of(suffixes.begin(), suffixes.end(), [&](const char* s) { return suffix == QLatin1String(s); });
}

}  // namespace

QString missingPictureLoss(const QString& name) {
    return QCoreApplication::translate("BankImport", "picture missing, the bank does not hold it: %1").arg(name);
}

QString brokenPictureLoss(const QString& name) {
    return QCoreApplication::translate("BankImport", "picture dropped, its data cannot be read: %1").arg(name);
}

QString droppedFileLoss(const QString& name) {
    // Audio is checked first, then video; anything else gets the generic wording.
    if (hasSuffix(name, {"mp3", "wav", "ogg", "oga", "m4a", "aac", "flac", "wma", "opus", "mid", "midi"}))
        return QCoreApplication::translate("BankImport", "audio dropped: %1").arg(name);
    if (hasSuffix(name, {"mp4", "webm", "ogv", "avi", "mov", "mkv", "wmv", "flv", "mpg", "mpeg"}))
        return QCoreApplication::translate("BankImport", "video dropped: %1").arg(name);
    return QCoreApplication::translate("BankImport", "file dropped, a test shows only pictures: %1").arg(name);
}

void notePicturesNotShown(const PicturesNotShown& notShown, BankQuestion& question) {
    // Uses Qt's %n plural form, so the count picks the right singular or plural translation.
    if (notShown.overLimit > 0)
        question.losses << QCoreApplication::translate("BankImport", "%n picture(s) dropped beyond the most one text keeps",
                                                       nullptr, notShown.overLimit);
    for (const QString& name : notShown.missing) question.losses << missingPictureLoss(name);
}

void QuestionCollector::add(const BankQuestion& question) {
    // Checked before each question, so a cancelled import stops between questions and keeps
    // nothing partial.
    if (options_.cancelled != nullptr && options_.cancelled->load()) throw ImportCancelled();
    ImportReport& report = result_.report;
    if (const QString reason = reasonToSkip(question, options_); !reason.isEmpty()) {
        report.skipped.push_back({question.title, question.position, reason});
    } else {
        // The question's future position in the document; warnings refer to it, and skipped
        // questions get none.
        const int index = static_cast<int>(result_.document.questions.size());
        result_.document.questions.push_back(authored(question));
        ++report.imported;
        for (ImportWarning& warning : warningsFor(question, index)) report.warned.push_back(std::move(warning));
    }
    // Progress counts every question handled, whether kept or skipped.
    if (options_.progress) options_.progress(report.imported + static_cast<int>(report.skipped.size()));
}

QString firstLine(const QString& text) {
    QString line = text.trimmed().section('\n', 0, 0).simplified();
    // For example, an 80-character line becomes its first 59 characters plus an ellipsis, 60 in
    // all.
    if (line.size() > kTitleLength) line = line.left(kTitleLength - 1) + QChar(0x2026);
    return line;
}
