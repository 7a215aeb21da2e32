/*
 * Reads and writes GIFT text. importGift decodes the bytes, and splitBlocks cuts them at blank
 * lines that fall outside answer braces. readBlock turns each block into a BankQuestion with its
 * title, stem, text format and answers, and a QuestionCollector gathers these into the result.
 * Escapes stay in the text until unescape runs as a text becomes RTF, so findUnescaped can tell
 * markup from literal characters. exportGift goes the other way and writes each question as
 * ::number::[html]; looksLikeGift checks the start of a file for braces that hold '=' or '~'.
 */
#include "GiftFormat.h"

#include "FilePositions.h"
#include "QuestionRules.h"
#include "RichText.h"
#include "TextDecoding.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// The characters GIFT gives a meaning to; escape puts a backslash before each of them and before a
// backslash itself.
const QString kSpecials = "~=#{}:";

// One question's raw text, with its newlines and escapes kept, and the line it starts on, counted
// from 1, for messages.
struct Block {
    QString text;
    int line = 0;
};

// Where an unescaped character from `wanted` first stands at or after `from`, or -1.
qsizetype findUnescaped(const QString& text, const QString& wanted, qsizetype from = 0) {
    // A backslash skips the character after it, so "\{" never counts as a brace; a backslash at
    // the very end just ends the loop.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (wanted.contains(text[i])) {
            return i;
        }
    }
    return -1;
}

QString unescape(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "\n" becomes a newline and any other escaped character stands for itself, so "\=" gives
        // "="; a lone backslash at the end is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            plain += next == 'n' ? QChar('\n') : next;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// Whether the line leaves the answer braces open, given they were open before it.
bool bracesOpenAfter(const QString& line, bool open) {
    // Only the last unescaped brace on the line decides: "{ =a }" leaves the braces closed, "} {"
    // leaves them open, and a line with no brace keeps the state it came in with.
    for (qsizetype i = findUnescaped(line, "{}"); i >= 0; i = findUnescaped(line, "{}", i + 1)) open = line[i] == '{';
    return open;
}

QString unclosedAnswers() {
    return QCoreApplication::translate("GiftFormat", "the answers' '{' is never closed by '}'");
}

// Blank lines end a block only while no answer brace is open, so an answer list may contain blank
// lines. Comment and $CATEGORY lines are skipped everywhere, even inside braces, and do not change
// the brace state. Runs of blank lines produce no empty blocks.
std::vector<Block> splitBlocks(const QString& text) {
    std::vector<Block> blocks;
    Block current;
    bool open = false;
    int openedAt = 0;
    const QStringList lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        line.remove('\r');
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("//") || trimmed.startsWith("$CATEGORY:")) continue;
        if (trimmed.isEmpty() && !open) {
            if (!current.text.trimmed().isEmpty()) blocks.push_back(current);
            current = {};
            continue;
        }
        // Skipped lines still count, so the block's line is its first kept line's place in the
        // whole file.
        if (current.text.isEmpty()) current.line = n + 1;
        current.text += line + '\n';
        const bool wasOpen = open;
        open = bracesOpenAfter(line, open);
        // Records the line of the brace that is still open, which is the line named if the file
        // ends without closing it.
        if (open && !wasOpen) openedAt = n + 1;
    }
    if (open) throw FormatError(linePosition(openedAt), unclosedAnswers());
    if (!current.text.trimmed().isEmpty()) blocks.push_back(current);
    return blocks;
}

enum class TextFormat { Plain, Html, Markdown };

// Strips a leading [html], [plain], [markdown] or [moodle] from the trimmed text and returns how
// to read the rest; [moodle] and a missing prefix both read as plain text.
TextFormat takeFormat(QString& text) {
    text = text.trimmed();
    static const QRegularExpression prefix(R"(^\[(html|plain|markdown|moodle)\])");
    const auto match = prefix.match(text);
    if (!match.hasMatch()) return TextFormat::Plain;
    text = text.mid(match.capturedLength()).trimmed();
    if (match.captured(1) == "html") return TextFormat::Html;
    if (match.captured(1) == "markdown") return TextFormat::Markdown;
    return TextFormat::Plain;
}

// Escapes are removed before conversion. HTML and Markdown get an empty picture set, so any
// picture they reference is reported on the question through notePicturesNotShown.
QByteArray toRtf(const QString& escaped, TextFormat format, BankQuestion& question) {
    const QString text = unescape(escaped).trimmed();
    if (format == TextFormat::Plain) return plainTextToRtf(text);
    PicturesNotShown notShown;
    const QByteArray rtf = format == TextFormat::Html ? htmlToRtf(text, {}, &notShown) : markdownToRtf(text, &notShown);
    notePicturesNotShown(notShown, question);
    return rtf;
}

// Takes a leading weight such as "%50%" or "%-33.3%" off an answer and returns its number; spaces
// may come before it, and the text after it stays as the answer.
std::optional<double> takeWeight(QString& text) {
    static const QRegularExpression weight(R"(^\s*%(-?\d+(?:\.\d+)?)%)");
    const auto match = weight.match(text);
    if (!match.hasMatch()) return std::nullopt;
    text = text.mid(match.capturedLength());
    return match.captured(1).toDouble();
}

// Cuts an answer at its first unescaped '#', where its feedback starts.
QString withoutFeedback(const QString& text) {
    const qsizetype hash = findUnescaped(text, "#");
    return hash < 0 ? text : text.left(hash);
}

// Each answer runs from its '=' or '~' to the next unescaped one. Its marks are the weight if one
// is given, otherwise 100 for '=' and 0 for '~': "=right" is a right choice, and "~%50%half" is a
// partly right one. A "->" marks a matching question and stops the reading; a list with no '~' is
// marked as a short answer, and the choices it already read stay on the question.
bool readChoices(const QString& answers, TextFormat format, BankQuestion& question) {
    bool anyWrong = false;
    for (qsizetype at = findUnescaped(answers, "=~"); at >= 0;) {
        const qsizetype next = findUnescaped(answers, "=~", at + 1);
        QString text = withoutFeedback(answers.mid(at + 1, next < 0 ? -1 : next - at - 1));
        if (text.contains("->")) {
            question.otherType = QCoreApplication::translate("BankImport", "matching");
            return false;
        }
        const std::optional<double> weight = takeWeight(text);
        const double marks = weight.value_or(answers[at] == '=' ? 100 : 0);
        anyWrong = anyWrong || answers[at] == '~';
        question.choices.push_back({toRtf(text, format, question), marks >= 100, marks > 0 && marks < 100});
        at = next;
    }
    if (!anyWrong) question.otherType = QCoreApplication::translate("BankImport", "short answer");
    return anyWrong;
}

// An answer that starts with T or t counts as true. The question gets two fixed plain choices: the
// first is right when the answer is true, the second otherwise.
void readTrueFalse(const QString& answer, BankQuestion& question) {
    const bool isTrue = answer.startsWith('T', Qt::CaseInsensitive);
    question.trueFalse = true;
    question.choices = {{plainTextToRtf("Верно"), isTrue, false}, {plainTextToRtf("Неверно"), !isTrue, false}};
}

void readAnswers(QString answers, TextFormat format, BankQuestion& question) {
    answers = answers.trimmed();
    // Empty braces are an essay and a leading '#' is a numerical question. T, F, TRUE or FALSE,
    // with optional '#' feedback, is a true/false question, and anything else is read as choices.
    static const QRegularExpression trueFalse(R"(^(T|F|TRUE|FALSE)\s*(#.*)?$)",
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    if (answers.isEmpty())
        question.otherType = QCoreApplication::translate("BankImport", "essay");
    else if (answers.startsWith('#'))
        question.otherType = QCoreApplication::translate("BankImport", "numerical");
    else if (trueFalse.match(answers).hasMatch())
        readTrueFalse(answers, question);
    else
        readChoices(answers, format, question);
}

// An optional ::title:: comes first; without one, the title is the first line of the stem. Text
// after the closing brace joins the stem behind a " _____ " gap, so "The sky is {=blue ~green}
// today." keeps "today." after the blank. A block with no brace becomes a description and gets no
// RTF.
BankQuestion readBlock(const Block& block) {
    QString text = block.text.trimmed();
    BankQuestion question;
    question.position = linePosition(block.line);
    if (text.startsWith("::")) {
        // The title's closing "::" is searched for without regard to escapes.
        const qsizetype end = text.indexOf("::", 2);
        if (end < 0)
            throw FormatError(question.position,
                              QCoreApplication::translate("GiftFormat", "the title's '::' is never closed"));
        question.title = unescape(text.mid(2, end - 2)).trimmed();
        text = text.mid(end + 2);
    }
    const qsizetype open = findUnescaped(text, "{");
    QString stem = open < 0 ? text : text.left(open);
    const TextFormat format = takeFormat(stem);
    if (question.title.isEmpty()) question.title = firstLine(unescape(stem));
    if (open < 0) {
        question.otherType = QCoreApplication::translate("BankImport", "description");
        return question;
    }
    // The first unescaped '}' after the brace closes the answers; a '{' among them does not count.
    const qsizetype close = findUnescaped(text, "}", open);
    if (close < 0) throw FormatError(question.position, unclosedAnswers());
    const QString tail = text.mid(close + 1).trimmed();
    if (!tail.isEmpty()) stem += " _____ " + tail;
    question.rtf = toRtf(stem, format, question);
    readAnswers(text.mid(open + 1, close - open - 1), format, question);
    return question;
}

QString escape(QString text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == '\\' || kSpecials.contains(c)) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Writes the RTF as HTML on one line, removes every picture tag, then escapes the result so its
// braces and marks read back as literal text.
QString giftHtml(const QByteArray& rtf) {
    static const QRegularExpression picture("<img[^>]*>");
    return escape(rtfToHtml(rtf, {}, 1).html.remove(picture).replace('\n', ' '));
}

}  // namespace

ImportResult importGift(const QByteArray& bytes, const ImportOptions& options) {
    const QString text = decodeBankText(bytes);
    QuestionCollector bank(options);
    const std::vector<Block> blocks = splitBlocks(text);
    if (blocks.empty())
        throw FormatError(linePosition(1), QCoreApplication::translate("GiftFormat", "no GIFT questions in the file"));
    for (const Block& block : blocks) bank.add(readBlock(block));
    return bank.take();
}

// From each unescaped '{', the text counts as GIFT if an '=' or '~' comes before any other brace
// and a '}' then closes the braces before another '{' opens. A nested '{' restarts the check from
// that brace, and a '}' found first moves on to the next '{'. A head that ends before the close is
// not GIFT.
bool looksLikeGift(const QByteArray& head) {
    const QString text = decodeTextHead(head);
    qsizetype open = findUnescaped(text, "{");
    while (open >= 0) {
        const qsizetype next = findUnescaped(text, "{}=~", open + 1);
        if (next < 0) return false;
        if (text[next] == '=' || text[next] == '~') {
            const qsizetype close = findUnescaped(text, "{}", next + 1);
            return close >= 0 && text[close] == '}';
        }
        open = text[next] == '{' ? next : findUnescaped(text, "{", next + 1);
    }
    return false;
}

// The title is written as a GIFT comment, which splitBlocks skips on import. Each question's title
// is its number from 1; the first answer is marked right with '=', later ones '~', and empty
// answers are left out.
QByteArray exportGift(const TestDocument& test) {
    QString gift;
    if (!test.settings.title.isEmpty()) gift += "// " + QString(test.settings.title).replace('\n', ' ') + "\n\n";
    for (std::size_t i = 0; i < test.questions.size(); ++i) {
        const AuthoredQuestion& question = test.questions[i];
        gift += QString("::%1::[html]%2 {\n").arg(i + 1).arg(giftHtml(question.question));
        for (std::size_t k = 0; k < question.answers.size(); ++k)
            if (!question.answers[k].isEmpty()) gift += (k == 0 ? "\t=" : "\t~") + giftHtml(question.answers[k]) + "\n";
        gift += "}\n\n";
    }
    return gift.toUtf8();
}
