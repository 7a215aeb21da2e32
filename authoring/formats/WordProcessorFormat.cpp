#include "WordProcessorFormat.h"

#include "FilePositions.h"
#include "PictureSource.h"
#include "QuestionRules.h"
#include "RichText.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextDecoding.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>

namespace {

enum class Kind { Blank, Question, Right, Wrong };

// Paragraphs are counted as lines in a text file and as paragraphs in a document.
using PositionOf = QString (*)(int paragraph);

bool inTable(const QTextBlock& block) { return QTextCursor(block).currentTable() != nullptr; }

// A table belongs to the question it stands in, empty cells and all; so does the paragraph a word
// processor always keeps after a table, even when it is empty.
Kind kindOf(const QTextBlock& block) {
    if (inTable(block) || (block.previous().isValid() && inTable(block.previous()) && block.text().trimmed().isEmpty()))
        return Kind::Question;
    const QString text = block.text().trimmed();
    if (text.isEmpty()) return Kind::Blank;
    if (text.startsWith('+')) return Kind::Right;
    if (text.startsWith('-') || text.startsWith(QChar(0x2013)) || text.startsWith(QChar(0x2014))) return Kind::Wrong;
    return Kind::Question;
}

// The pictures of a copied piece live in the source document; the copy needs its own.
void copyPictures(const QTextDocument& source, QTextDocument& copy) {
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString name = it.fragment().charFormat().toImageFormat().name();
                copy.addResource(QTextDocument::ImageResource, QUrl(name),
                                 source.resource(QTextDocument::ImageResource, QUrl(name)));
            }
}

// The reader shows a picture it cannot decode as a frame of this name. A metafile is shown so
// too, and kept, since the writer carries its bytes; a PNG or JPEG shown so is broken.
bool isBrokenPicture(const QTextDocument& document, const QTextImageFormat& format) {
    if (!format.name().startsWith(QLatin1String("rtf-placeholder:"))) return false;
    const std::optional<PictureSource> source = unchangedPictureSource(document, format);
    return !source || source->kind.startsWith("pngblip") || source->kind.startsWith("jpegblip");
}

// Removes the pictures that cannot be shown, returning the numbers of the blocks they stood in.
std::vector<int> dropBrokenPictures(QTextDocument& document) {
    std::vector<int> positions, blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextFragment fragment = it.fragment(); fragment.charFormat().isImageFormat() &&
                                                              isBrokenPicture(document, fragment.charFormat().toImageFormat()))
                for (int k = 0; k < fragment.length(); ++k) {
                    positions.push_back(fragment.position() + k);
                    blocks.push_back(block.blockNumber());
                }
    QTextCursor cursor(&document);
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        cursor.setPosition(*at);
        cursor.deleteChar();
    }
    return blocks;
}

// Where a paragraph's text starts: past its spaces and, for an answer, its marker and the spaces
// after it.
int textStart(const QTextBlock& block, bool marked) {
    const QString text = block.text();
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) ++at;
    if (marked && at < text.size()) ++at;
    while (marked && at < text.size() && text[at].isSpace()) ++at;
    return block.position() + int(at);
}

// The blocks first..last as a document of their own, without the marker at the start. Pictures
// that cannot be shown are left out and listed in `losses`.
QByteArray piece(const QTextDocument& source, const QTextBlock& first, const QTextBlock& last, bool marked,
                 PositionOf positionOf, QStringList& losses) {
    QTextCursor cursor(const_cast<QTextDocument*>(&source));
    cursor.setPosition(std::min(textStart(first, marked), last.position() + last.length() - 1));
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(cursor.selection());
    copyPictures(source, copy);
    for (const int block : dropBrokenPictures(copy)) losses << brokenPictureLoss(positionOf(first.blockNumber() + block + 1));
    return writeRtf(copy);
}

struct Pending {
    QTextBlock first, last;
    std::vector<BankChoice> choices;
    QStringList losses;
    bool open() const { return first.isValid(); }
};

void finish(const QTextDocument& source, PositionOf positionOf, Pending& pending, QuestionCollector& bank) {
    if (!pending.open()) return;
    BankQuestion question;
    question.position = positionOf(pending.first.blockNumber() + 1);
    question.title = firstLine(pending.first.text());
    question.rtf = piece(source, pending.first, pending.last, false, positionOf, question.losses);
    question.losses << pending.losses;
    question.choices = std::move(pending.choices);
    if (question.choices.empty())
        question.otherType = QCoreApplication::translate("BankImport", "free text (no answers marked + or -)");
    bank.add(question);
    pending = {};
}

ImportResult importDocument(const QTextDocument& source, PositionOf positionOf, const ImportOptions& options) {
    QuestionCollector bank(options);
    Pending pending;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        const Kind kind = kindOf(block);
        if (kind == Kind::Blank) {
            finish(source, positionOf, pending, bank);
        } else if (kind == Kind::Question) {
            if (pending.open() && !pending.choices.empty()) finish(source, positionOf, pending, bank);
            if (!pending.open()) pending.first = block;
            pending.last = block;
        } else if (!pending.open()) {
            throw FormatError(positionOf(block.blockNumber() + 1),
                              QCoreApplication::translate("WordProcessorFormat",
                                                          "an answer \"%1\" stands before any question")
                                  .arg(firstLine(block.text())));
        } else {
            pending.choices.push_back(
                {piece(source, block, block, true, positionOf, pending.losses), kind == Kind::Right, false});
        }
    }
    finish(source, positionOf, pending, bank);
    if (bank.report().imported == 0 && bank.report().skipped.empty())
        throw FormatError(positionOf(1), QCoreApplication::translate("WordProcessorFormat",
                                                                     "no questions: expected a question paragraph and "
                                                                     "answers starting with + or -"));
    return bank.take();
}

// Every piece names its pictures from 1; in the whole document each needs a name of its own.
void movePictures(QTextDocument& part, QTextDocument& target, int& pictures) {
    for (QTextBlock block = part.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = QString("piece-picture:%1").arg(++pictures);
            target.addResource(QTextDocument::ImageResource, QUrl(name),
                               part.resource(QTextDocument::ImageResource, QUrl(format.name())));
            format.setName(name);
            QTextCursor cursor(&part);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
}

// Empty last paragraphs would end the question before its answers. The paragraph after a table
// stays: a document never ends inside a table.
void dropTrailingEmptyParagraphs(QTextDocument& part) {
    QTextBlock kept = part.lastBlock();
    while (kept.previous().isValid() && kept.text().trimmed().isEmpty() && !inTable(kept.previous()))
        kept = kept.previous();
    QTextCursor tail(&part);
    tail.setPosition(kept.position() + kept.length() - 1);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
}

void appendPiece(QTextCursor& cursor, const QByteArray& rtf, const QString& marker, int& pictures) {
    QTextDocument part;
    readRtf(rtf, part);
    dropTrailingEmptyParagraphs(part);
    movePictures(part, *cursor.document(), pictures);
    cursor.insertBlock();
    cursor.insertText(marker);
    cursor.insertFragment(QTextDocumentFragment(&part));
}

}  // namespace

ImportResult importWordProcessorRtf(const QByteArray& bytes, const ImportOptions& options) {
    if (!bytes.trimmed().startsWith("{\\rtf"))
        throw FormatError(bytePosition(0), QCoreApplication::translate("WordProcessorFormat",
                                                                       "not an RTF document: it must begin with {\\rtf"));
    QTextDocument document;
    readRtf(bytes, document);
    return importDocument(document, paragraphPosition, options);
}

ImportResult importPlainText(const QByteArray& bytes, const ImportOptions& options) {
    QTextDocument document;
    document.setPlainText(decodeBankText(bytes));
    return importDocument(document, linePosition, options);
}

QByteArray exportWordProcessorRtf(const TestDocument& test) {
    QTextDocument document;
    QTextCursor cursor(&document);
    int pictures = 0;
    for (const AuthoredQuestion& question : test.questions) {
        appendPiece(cursor, question.question, {}, pictures);
        for (std::size_t k = 0; k < question.answers.size(); ++k)
            if (!question.answers[k].isEmpty()) appendPiece(cursor, question.answers[k], k == 0 ? "+ " : "- ", pictures);
        cursor.insertBlock();
    }
    return writeRtf(document);
}

// A question's own empty lines (between paragraphs, around a table's cells) would end it early.
QString withoutEmptyLines(const QString& text) {
    QStringList lines = text.split('\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines.join('\n');
}

QByteArray exportPlainText(const TestDocument& test) {
    QString text;
    for (const AuthoredQuestion& question : test.questions) {
        text += withoutEmptyLines(rtfToPlainText(question.question)) + "\n";
        for (std::size_t k = 0; k < question.answers.size(); ++k)
            if (!question.answers[k].isEmpty())
                text += (k == 0 ? "+ " : "- ") + rtfToPlainText(question.answers[k]).simplified() + "\n";
        text += "\n";
    }
    return text.toUtf8();
}

bool looksLikeRtf(const QByteArray& head) { return head.trimmed().startsWith("{\\rtf"); }

bool looksLikePlainTextLayout(const QByteArray& head) {
    bool afterText = false;
    for (const QString& line : decodeTextHead(head).split('\n')) {
        const QString text = line.trimmed();
        const bool answer = text.size() > 1 && (text.startsWith('+') || text.startsWith('-'));
        if (answer && afterText) return true;
        afterText = !text.isEmpty();
    }
    return false;
}
