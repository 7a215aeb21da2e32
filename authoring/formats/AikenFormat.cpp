/*
 * Reads Aiken question banks into a QuestionCollector, recognizes them by an answer line and
 * writes tests back out as Aiken text. importAiken builds each question in a Pending as stem
 * lines, then options, then an answer letter. finish hands the question to the collector and
 * resets it, on a blank line, an ANSWER line or the end of input. isOption tells option lines from
 * stem lines, and its decision depends on how many options the Pending already holds.
 */
#include "AikenFormat.h"

#include "FilePositions.h"
#include "QuestionRules.h"
#include "RichText.h"
#include "TextDecoding.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Option {
    QChar letter;
    QString text;
};

// The question being read; line is the 1-based line it began on and is used as its position.
struct Pending {
    int line = 0;
    QStringList stem;
    std::vector<Option> options;
    QString answer;

    bool empty() const { return stem.isEmpty() && options.empty() && answer.isEmpty(); }
};

// "A) text" and "A. text"; platforms also write "A)text". Without the space a line is an option
// only as the next letter in turn, so that fewer lines of a question's text are taken for one.
const QRegularExpression& optionLine() {
    static const QRegularExpression pattern(R"(^([A-Za-z])[\)\.](\s*)(.*)$)");
    return pattern;
}

bool isOption(const QRegularExpressionMatch& match, const Pending& pending) {
    if (!match.hasMatch() || pending.stem.isEmpty()) return false;
    if (!match.captured(2).isEmpty() || match.captured(3).isEmpty()) return true;
    const QChar expected = QChar('A' + int(pending.options.size()));
    return match.captured(1).at(0).toUpper() == expected;
}

const QRegularExpression& answerLine() {
    static const QRegularExpression pattern(R"(^ANSWER\s*:\s*(.*)$)", QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A question without options is still added, marked with otherType; anyOptions records whether any
// question in the file had options. The correct choice is the option whose letter equals the whole
// answer text, upper-cased, so "ANSWER: b" marks B.
void finish(Pending& pending, QuestionCollector& bank, bool& anyOptions) {
    if (pending.empty()) return;
    const QString stem = pending.stem.join('\n');
    BankQuestion question{firstLine(stem), linePosition(pending.line), plainTextToRtf(stem), {}, false, {}, {}};
    anyOptions = anyOptions || !pending.options.empty();
    if (pending.options.empty())
        question.otherType = QCoreApplication::translate("BankImport", "free text (no options A), B), ...)");
    for (const Option& option : pending.options)
        question.choices.push_back({plainTextToRtf(option.text), option.letter == pending.answer.toUpper(), false});
    bank.add(question);
    pending = {};
}

}  // namespace

ImportResult importAiken(const QByteArray& bytes, const ImportOptions& options) {
    const QStringList lines = decodeBankText(bytes).split('\n');
    QuestionCollector bank(options);
    Pending pending;
    bool anyOptions = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = QString(lines[n]).remove('\r').trimmed();
        if (line.isEmpty()) {
            finish(pending, bank, anyOptions);
            continue;
        }
        if (pending.empty()) pending.line = n + 1;
        const auto answer = answerLine().match(line);
        const auto option = optionLine().match(line);
        if (answer.hasMatch()) {
            pending.answer = answer.captured(1).trimmed();
            // An answer line ends the question at once, so the next question needs no blank line
            // before it.
            finish(pending, bank, anyOptions);
        } else if (isOption(option, pending)) {
            pending.options.push_back({option.captured(1).at(0).toUpper(), option.captured(3).trimmed()});
        } else if (pending.options.empty()) {
            pending.stem << line;
        } else {
            // Once options have begun, a line that is neither an option nor an answer cannot go
            // back into the stem.
            throw FormatError(linePosition(n + 1),
                              QCoreApplication::translate(
                                  "AikenFormat", "expected an option such as \"B) ...\" or \"ANSWER: A\", found \"%1\"")
                                  .arg(firstLine(line)));
        }
    }
    finish(pending, bank, anyOptions);
    // A file in which no question had options is not taken as Aiken at all.
    if (!anyOptions)
        throw FormatError(linePosition(1),
                          QCoreApplication::translate(
                              "AikenFormat", "no Aiken questions (options \"A) ...\" and \"ANSWER: A\") in the file"));
    return bank.take();
}

bool looksLikeAiken(const QByteArray& head) {
    // Only a line holding nothing but ANSWER, a colon and one letter counts, with a trailing
    // carriage return allowed for CRLF line ends.
    static const QRegularExpression answer(R"(^[ \t]*ANSWER[ \t]*:[ \t]*[A-Za-z][ \t]*\r?$)",
                                           QRegularExpression::MultilineOption);
    return answer.match(decodeTextHead(head)).hasMatch();
}

QByteArray exportAiken(const TestDocument& test) {
    QString aiken;
    for (const AuthoredQuestion& question : test.questions) {
        // simplified folds line breaks into spaces, so each text stays on one Aiken line. Empty
        // answers are skipped and the letters stay consecutive. The answer is always A because the
        // first stored answer is the correct one.
        aiken += rtfToPlainText(question.question).simplified() + "\n";
        char letter = 'A';
        for (const QByteArray& answer : question.answers)
            if (!answer.isEmpty()) aiken += QString("%1) %2\n").arg(letter++).arg(rtfToPlainText(answer).simplified());
        aiken += "ANSWER: A\n\n";
    }
    return aiken.toUtf8();
}
