/*
 * Turns a QTextDocument into RTF in two passes: collectTables gathers every font family and colour
 * in use, then writeFrame walks the frame tree into body_. write() puts the header, holding both
 * tables, in front and closes the group. paragraphOpen_ is shared by the body writers: a
 * paragraph's \par is written only when the next block starts, so the last paragraph gets none and
 * a table starts inside the paragraph before it. The free functions at the end build small
 * documents and write them the same way.
 */
#include "RtfWriter.h"

#include "Cp1251.h"
#include "PictureSource.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <unordered_map>

namespace {

constexpr double twipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch
// 2540 HIMETRIC units per inch at 96 pixels per inch, about 26.46 per pixel.
constexpr double himetricPerPixel = 2540.0 / 96.0;
// The hanging indent of a list item; 360 twips are 24 pixels.
constexpr int twipsPerListLevel = 360;
// Used for each table column whose width is not fixed.
constexpr int defaultColumnTwips = 1800;
// Picture bytes per hex line, so each line holds 128 hex digits.
constexpr int hexBytesPerLine = 64;

// Rounds to the nearest twip: 10.3 pixels gives 154.5 and so 155.
int twips(double pixels) { return qRound(pixels * twipsPerPixel); }

// Code page 1251's upper half by character, for the \'hh escapes.
const std::unordered_map<char16_t, unsigned char>& cp1251UpperHalf() {
    // Built once from cp1251ToUnicode, leaving out bytes that map to 0 or U+FFFD; if two bytes
    // gave the same character, emplace keeps the lower one.
    static const std::unordered_map<char16_t, unsigned char> table = [] {
        std::unordered_map<char16_t, unsigned char> bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char16_t character = cp1251ToUnicode(static_cast<unsigned char>(byte));
            if (character != 0 && character != 0xFFFD) bytes.emplace(character, static_cast<unsigned char>(byte));
        }
        return bytes;
    }();
    return table;
}

// Writes a byte as an RTF hex escape: 0xC0 becomes \'c0.
void appendHexByte(QByteArray& out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

// Text as code page 1251, with a Unicode escape and a '?' fallback for everything else.
void appendText(QByteArray& out, QStringView text) {
    const auto& upperHalf = cp1251UpperHalf();
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        // RTF's three special characters are escaped with a backslash.
        if (unit == '\\' || unit == '{' || unit == '}') {
            out += '\\';
            out += char(unit);
        } else if (unit == '\t') {
            out += "\\tab ";
        } else if (unit == 0x2028 || unit == QChar::LineFeed) {
            // Both a line separator and a line feed become a line break within the paragraph.
            out += "\\line ";
        } else if (unit == 0xA0) {
            // A no-break space becomes RTF's own non-breaking space.
            out += "\\~";
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += char(unit);
        } else if (const auto found = upperHalf.find(unit); found != upperHalf.end()) {
            // Characters in the code page's upper half are written as their byte.
            appendHexByte(out, found->second);
        } else if (unit >= 0x20) {
            out += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + '?';
        }
    }
}

// Returns the first of the format's font families, or an empty string if it names none.
QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& document) : document_(document) {}
    QByteArray write();

private:
    void collectTables();
    void collectFormat(const QTextCharFormat& format);
    int fontIndex(const QTextCharFormat& format) const;
    int colorIndex(const QBrush& brush) const;
    QByteArray header() const;

    void writeFrame(const QTextFrame* frame, bool inTable);
    void writeTable(const QTextTable* table);
    void writeBlock(const QTextBlock& block, bool inTable);
    void writeParagraphFormat(const QTextBlock& block, bool inTable);
    void writeTabStops(const QList<QTextOption::Tab>& tabs, double firstLineStart);
    void writeListMarker(const QTextBlock& block);
    void writeFragment(const QTextFragment& fragment);
    void writeCharacterFormat(const QTextCharFormat& format);
    void writePicture(const QTextImageFormat& format);
    std::optional<PictureSource> pictureBytes(const QTextImageFormat& format) const;
    void endParagraphIfNeeded();

    // Held by reference, so the document must outlive the writer.
    const QTextDocument& document_;
    // A family's position in this list is its \fN number; entry 0 is the unnamed font.
    QStringList fonts_;
    // A colour's \cfN number is its position plus one, since 0 means auto.
    QList<QColor> colors_;
    QByteArray body_;
    bool paragraphOpen_ = false;
};

QByteArray RtfWriter::write() {
    collectTables();
    writeFrame(document_.rootFrame(), false);
    // The header is built after the body but placed before it; the last brace closes the group the
    // header opens.
    return header() + body_ + "}\n";
}

void RtfWriter::collectTables() {
    fonts_ << QString();  // \f0 without a name: text that names no family
    // Scans every block, table cells included, through the block's own and its fragments'
    // character formats.
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        collectFormat(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) collectFormat(it.fragment().charFormat());
    }
}

void RtfWriter::collectFormat(const QTextCharFormat& format) {
    const QString family = familyOf(format);
    if (!family.isEmpty() && !fonts_.contains(family)) fonts_ << family;
    for (const QBrush& brush : {format.foreground(), format.background()}) {
        // A brush with no style adds no colour, and a colour already listed is not added twice.
        if (brush.style() != Qt::NoBrush && !colors_.contains(brush.color())) colors_ << brush.color();
    }
}

int RtfWriter::fontIndex(const QTextCharFormat& format) const {
    const QString family = familyOf(format);
    return family.isEmpty() ? 0 : int(fonts_.indexOf(family));
}

// Index 0 of the colour table is "auto".
int RtfWriter::colorIndex(const QBrush& brush) const {
    // The first collected colour gives 1.
    return brush.style() == Qt::NoBrush ? 0 : int(colors_.indexOf(brush.color())) + 1;
}

QByteArray RtfWriter::header() const {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl";
    for (qsizetype index = 0; index < fonts_.size(); ++index) {
        // Entry 0 gets no space before its empty name, so it reads {\f0\fnil\fcharset204;}.
        out += "{\\f" + QByteArray::number(index) + "\\fnil\\fcharset204" + (index == 0 ? "" : " ");
        QString name = fonts_[index];
        // A semicolon ends a font entry in the table, so any semicolon in the name is removed.
        name.remove(QLatin1Char(';'));
        appendText(out, name);
        out += ";}";
    }
    // The colour table opens with an empty entry, the auto colour at index 0.
    out += "}{\\colortbl ;";
    for (const QColor& color : colors_) {
        out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
               "\\blue" + QByteArray::number(color.blue()) + ';';
    }
    out += "}\n";
    return out;
}

void RtfWriter::writeFrame(const QTextFrame* frame, bool inTable) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child); table != nullptr && !inTable)
                writeTable(table);
            else
                writeFrame(child, inTable);  // a table in a cell keeps its text, in the outer cell
        } else {
            writeBlock(it.currentBlock(), inTable);
        }
    }
}

// The table starts in the paragraph before it, as a reader places it there.
void RtfWriter::writeTable(const QTextTable* table) {
    paragraphOpen_ = false;
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QByteArray rowDefinition = "\\trowd";
    int right = 0;
    // \cellx values are right edges measured from the row's start, so they add up: a first column
    // fixed at 100 pixels and a second with no fixed width give \cellx1500\cellx3300.
    for (int column = 0; column < table->columns(); ++column) {
        const bool fixed = column < widths.size() && widths[column].type() == QTextLength::FixedLength;
        right += fixed ? twips(widths[column].rawValue()) : defaultColumnTwips;
        rowDefinition += "\\cellx" + QByteArray::number(right);
    }
    for (int row = 0; row < table->rows(); ++row) {
        // The row definition is repeated before each row.
        body_ += rowDefinition + '\n';
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            bool written = false;
            // cellAt returns a merged cell from every position it covers, and only its top-left
            // position writes its content. Each other position gets an empty \pard\intbl cell, so
            // every row has one \cell per column.
            if (cell.row() == row && cell.column() == column) {
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    // Blocks of one cell are parted by \par; \cell ends the last one instead.
                    if (written) body_ += "\\par\n";
                    if (const QTextFrame* nested = it.currentFrame()) writeFrame(nested, true);
                    else writeBlock(it.currentBlock(), true);
                    paragraphOpen_ = false;
                    written = true;
                }
            }
            if (!written) body_ += "\\pard\\intbl";
            body_ += "\\cell\n";
        }
        body_ += "\\row\n";
    }
    // \pard clears the table paragraph settings, so text after the table is not read as more
    // cells.
    body_ += "\\pard\n";
}

void RtfWriter::endParagraphIfNeeded() {
    if (paragraphOpen_) body_ += "\\par\n";
    paragraphOpen_ = false;
}

// Outside a table, the previous paragraph is closed first, and this one is left open for the next
// block or the end of the document. Inside a table, the caller writes the separators.
void RtfWriter::writeBlock(const QTextBlock& block, bool inTable) {
    if (!inTable) endParagraphIfNeeded();
    writeParagraphFormat(block, inTable);
    writeListMarker(block);
    for (auto it = block.begin(); !it.atEnd(); ++it) writeFragment(it.fragment());
    paragraphOpen_ = !inTable;
}

void RtfWriter::writeParagraphFormat(const QTextBlock& block, bool inTable) {
    const QTextBlockFormat format = block.blockFormat();
    body_ += "\\pard";
    if (inTable) body_ += "\\intbl";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Centre is tested before justify and right; left alignment, the RTF default, writes nothing.
    if (alignment & Qt::AlignHCenter) body_ += "\\qc";
    else if (alignment & Qt::AlignJustify) body_ += "\\qj";
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) body_ += "\\qr";
    // The left indent adds the block's indent levels and, for a list item, the list's levels, each
    // worth the document's indentWidth.
    double left = format.leftMargin() + format.indent() * document_.indentWidth();
    double firstLine = format.textIndent();
    if (const QTextList* list = block.textList()) {
        left += list->format().indent() * document_.indentWidth();
        // A list item hangs its first line by 360 twips, so the marker and its tab sit left of the
        // text.
        firstLine = -twipsPerListLevel / twipsPerPixel;
    }
    const std::pair<const char*, double> lengths[] = {
        {"\\li", left}, {"\\ri", format.rightMargin()}, {"\\fi", firstLine},
        {"\\sb", format.topMargin()}, {"\\sa", format.bottomMargin()},
    };
    // A length that rounds to 0 twips is left out.
    for (const auto& [word, pixels] : lengths)
        if (twips(pixels) != 0) body_ += word + QByteArray::number(twips(pixels));
    // Proportional height is in percent and RTF multiples are in 240ths, so 150 percent gives
    // \sl360\slmult1. A minimum height is written as positive twips and a fixed height as negative
    // twips.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        body_ += "\\sl" + QByteArray::number(qRound(format.lineHeight() * 240 / 100)) + "\\slmult1";
    else if (format.lineHeightType() == QTextBlockFormat::MinimumHeight)
        body_ += "\\sl" + QByteArray::number(twips(format.lineHeight())) + "\\slmult0";
    else if (format.lineHeightType() == QTextBlockFormat::FixedHeight)
        body_ += "\\sl-" + QByteArray::number(twips(format.lineHeight())) + "\\slmult0";
    writeTabStops(format.tabPositions(), left + firstLine);
    // The space ends the last control word before the text.
    body_ += ' ';
}

// Stops are kept from where the first line starts; RTF measures them from the column's edge.
void RtfWriter::writeTabStops(const QList<QTextOption::Tab>& tabs, double firstLineStart) {
    for (const QTextOption::Tab& tab : tabs) {
        if (tab.type == QTextOption::RightTab) body_ += "\\tqr";
        else if (tab.type == QTextOption::CenterTab) body_ += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab) body_ += "\\tqdec";
        // A tab at 100 pixels, in a paragraph whose first line starts at 20, gives \tx1800; a left
        // tab writes no type word.
        body_ += "\\tx" + QByteArray::number(twips(tab.position + firstLineStart));
    }
}

// The number or bullet as word processors write it for readers that know no list tables.
void RtfWriter::writeListMarker(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (list == nullptr) return;
    QString marker;
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: marker = QStringLiteral("\u2022"); break;
    case QTextListFormat::ListCircle: marker = QStringLiteral("\u25E6"); break;
    case QTextListFormat::ListSquare: marker = QStringLiteral("\u25AA"); break;
    // Other styles take the numbered text Qt shows for this item.
    default: marker = list->itemText(block); break;
    }
    body_ += "{\\listtext ";
    appendText(body_, marker);
    body_ += "\\tab}";
}

void RtfWriter::writeFragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        // One image fragment can hold several object characters that share a format, and each is a
        // picture of its own.
        for (qsizetype i = 0; i < fragment.length(); ++i) writePicture(format.toImageFormat());
        return;
    }
    // Each run is a group of its own, so its formatting ends with it.
    body_ += '{';
    writeCharacterFormat(format);
    appendText(body_, fragment.text());
    body_ += '}';
}

void RtfWriter::writeCharacterFormat(const QTextCharFormat& format) {
    body_ += "\\f" + QByteArray::number(fontIndex(format));
    // Sizes are in half points, so 10.5 points gives \fs21. When neither the format nor the
    // default font has a point size, no \fs is written.
    double points = format.fontPointSize();
    if (points <= 0) points = document_.defaultFont().pointSizeF();
    if (points > 0) body_ += "\\fs" + QByteArray::number(qRound(points * 2));
    // DemiBold and heavier count as bold.
    if (format.fontWeight() >= QFont::DemiBold) body_ += "\\b";
    if (format.fontItalic()) body_ += "\\i";
    if (format.fontUnderline()) body_ += "\\ul";
    if (format.fontStrikeOut()) body_ += "\\strike";
    if (format.fontCapitalization() == QFont::AllUppercase) body_ += "\\caps";
    if (format.fontCapitalization() == QFont::SmallCaps) body_ += "\\scaps";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) body_ += "\\super";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) body_ += "\\sub";
    if (const int color = colorIndex(format.foreground()); color > 0) body_ += "\\cf" + QByteArray::number(color);
    if (const int color = colorIndex(format.background()); color > 0)
        body_ += "\\highlight" + QByteArray::number(color);
    body_ += ' ';
}

// Bytes kept from reading are preferred. Otherwise the resource, as a QImage or else a QPixmap, is
// encoded as PNG. No image, or a failed encoding, gives nullopt, and then the picture is not
// written.
std::optional<PictureSource> RtfWriter::pictureBytes(const QTextImageFormat& format) const {
    if (auto source = unchangedPictureSource(document_, format)) return source;
    const QVariant stored = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image = stored.value<QImage>();
    if (image.isNull()) image = stored.value<QPixmap>().toImage();
    if (image.isNull()) return std::nullopt;
    PictureSource source{{}, "pngblip"};
    QBuffer buffer(&source.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png")) return std::nullopt;
    return source;
}

void RtfWriter::writePicture(const QTextImageFormat& format) {
    const std::optional<PictureSource> source = pictureBytes(format);
    if (!source) return;
    // pixels is the stored image's own size and shown is the size on the page; shown falls back to
    // pixels when the format gives no size.
    QSize pixels = document_.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>().size();
    QSize shown(qRound(format.width()), qRound(format.height()));
    if (shown.width() <= 0 || shown.height() <= 0) shown = pixels;
    // A metafile is measured in HIMETRIC, and what is stored for it is only a frame.
    if (source->kind != "pngblip" && source->kind != "jpegblip") pixels = (QSizeF(shown) * himetricPerPixel).toSize();
    // The kept type word follows \pict. For a metafile shown at 100 by 50 pixels, picw and pich
    // come out as 2646 by 1323.
    body_ += "{\\pict\\" + source->kind;
    if (!pixels.isEmpty())
        body_ += "\\picw" + QByteArray::number(pixels.width()) + "\\pich" + QByteArray::number(pixels.height());
    // The goal sizes are the shown size in twips: 100 by 50 pixels gives
    // \picwgoal1500\pichgoal750.
    if (!shown.isEmpty())
        body_ += "\\picwgoal" + QByteArray::number(twips(shown.width())) + "\\pichgoal" +
                 QByteArray::number(twips(shown.height()));
    body_ += '\n';
    // The bytes go out as hex, 64 to a line, with the last line holding what is left.
    for (qsizetype start = 0; start < source->bytes.size(); start += hexBytesPerLine)
        body_ += source->bytes.sliced(start, std::min<qsizetype>(hexBytesPerLine, source->bytes.size() - start))
                     .toHex() +
                 '\n';
    body_ += '}';
}

}  // namespace

QByteArray writeRtf(const QTextDocument& document) {
    return RtfWriter(document).write();
}

QByteArray plainTextToRtf(const QString& text) {
    QString lines = text;
    // CR LF is replaced before a lone CR, or each CR LF would count as two breaks; setPlainText
    // then makes each line a block.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextDocument document;
    document.setPlainText(lines);
    return writeRtf(document);
}

QByteArray pictureToRtf(const QString& text, const PictureSource& picture, QSize shown) {
    // The bytes are decoded to check that they form an image and to supply the resource and the
    // default shown size.
    const QImage image = QImage::fromData(picture.bytes);
    if (image.isNull()) return {};
    QTextDocument document;
    document.setPlainText(text);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // After non-empty text, the picture gets a paragraph of its own; with empty text, it goes in
    // the empty first block.
    if (!text.isEmpty()) cursor.insertBlock();
    const QString name = QStringLiteral("picture");
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    if (shown.isEmpty()) shown = image.size();
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    // Keeping the source lets the writer put back the given PNG or JPEG bytes instead of
    // re-encoding the decoded image.
    keepPictureSource(format, picture, document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>());
    cursor.insertImage(format);
    return writeRtf(document);
}
