// The writer against our reader (write, read back, compare) and against unrtf.
#include "FileBytes.h"
#include "PictureSource.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "RunProgram.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Encodes an image in the given Qt image format ("png" or "jpeg" here); the result of save is not
// checked.
QByteArray encoded(const QImage& image, const char* kind) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, kind);
    return bytes;
}

// Builds an RGB32 image whose pixels vary with position, so a changed or re-encoded picture shows
// up in a byte or pixel comparison; for example pixel (10, 3) is qRgb(70, 33, 13).
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return image;
}

// Wraps encoded picture bytes as a one-picture RTF document: the blip keyword names the encoding,
// picwgoal/pichgoal fix the shown size at 600 by 450 twips, and the bytes go in as hex digits.
QByteArray pictureRtf(const QByteArray& bytes, const char* blip) {
    return QByteArray("{\\rtf1\\ansi{\\pict\\") + blip + "\\picwgoal600\\pichgoal450 " + bytes.toHex() + "}}";
}

// What a reader of the document can see of one character.
std::string describeCharacter(const QTextCharFormat& format) {
    // Each property becomes a labelled field, so two descriptions are equal only when every listed
    // property agrees; bold counts as any weight from DemiBold up, and a colour with no brush is
    // left empty so an unset colour differs from an explicit one.
    QString text = QStringLiteral("b%1 i%2 u%3 s%4 v%5 pt%6 caps%7 fam[%8] fg%9 bg%10")
                       .arg(format.fontWeight() >= QFont::DemiBold)
                       .arg(format.fontItalic())
                       .arg(format.fontUnderline())
                       .arg(format.fontStrikeOut())
                       .arg(int(format.verticalAlignment()))
                       .arg(format.fontPointSize())
                       .arg(int(format.fontCapitalization()))
                       .arg(format.fontFamilies().toStringList().join(QLatin1Char(',')))
                       .arg(format.foreground().style() == Qt::NoBrush ? QString() : format.foreground().color().name())
                       .arg(format.background().style() == Qt::NoBrush ? QString() : format.background().color().name());
    return text.toStdString();
}

// Describes alignment, left and right margins, first-line indent, space before and after, line
// height with its type, and whether the block sits in a table, followed by each tab stop as
// position:type.
std::string describeParagraph(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    QString text = QStringLiteral("align%1 l%2 r%3 fi%4 t%5 b%6 lh%7/%8 table%9 tabs")
                       .arg(int(format.alignment()))
                       .arg(format.leftMargin())
                       .arg(format.rightMargin())
                       .arg(format.textIndent())
                       .arg(format.topMargin())
                       .arg(format.bottomMargin())
                       .arg(format.lineHeight())
                       .arg(format.lineHeightType())
                       .arg(QTextCursor(block).currentTable() != nullptr);
    for (const QTextOption::Tab& tab : format.tabPositions()) text += QStringLiteral(" %1:%2").arg(tab.position).arg(tab.type);
    return text.toStdString();
}

// Every block's text, paragraph format and character formats, fragment by fragment, and the
// bytes behind every picture.
std::vector<std::string> describe(const QTextDocument& document) {
    // Each block gives a "P" line, then one "T" line per text fragment or one "I" line per
    // picture, so a change in where fragments split also shows as a difference.
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines.push_back("P " + describeParagraph(block));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                // A picture for which unchangedPictureSource gives nothing is described as "none",
                // so a picture that loses its stored kind and bytes in the round trip no longer
                // matches.
                const auto source = unchangedPictureSource(document, image);
                lines.push_back(QStringLiteral("I %1x%2 ").arg(image.width()).arg(image.height()).toStdString() +
                                (source ? source->kind + ":" + source->bytes.toHex() : QByteArray("none")).toStdString());
            } else {
                lines.push_back("T " + it.fragment().text().toStdString() + " | " + describeCharacter(format));
            }
        }
    }
    return lines;
}

// Reads the RTF, writes the document back, reads that output again and compares the two
// descriptions; the written RTF is printed on failure, so a difference can be traced to what the
// writer produced.
void expectSameAfterRoundTrip(const QByteArray& rtf) {
    QTextDocument original;
    readRtf(rtf, original);
    const QByteArray written = writeRtf(original);
    QTextDocument again;
    readRtf(written, again);
    EXPECT_EQ(describe(again), describe(original)) << written.toStdString();
}

// Prolog shared by the parameterised cases: code page 1251, two fonts with charset 204, and a
// colour table whose entry 0 is empty, so \cf1 is red and \cf2 blue; each case's body is appended
// and the closing brace added after it.
const char* const header =
    R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fswiss\fcharset204 Arial;}{\f1\froman\fcharset204 Times New Roman;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})";

struct RoundTripCase {
    const char* name;
    const char* body;
};

// Each RoundTripCase gives a name, used as the test's suffix, and an RTF body placed after the
// shared header.
class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadsBackTheSameDocument) {
    expectSameAfterRoundTrip(QByteArray(header) + GetParam().body + "}");
}

// The last argument turns each case's name into its test name, so names must be unique and valid
// as test identifiers.
INSTANTIATE_TEST_SUITE_P(
    Documents, RoundTrip,
    ::testing::Values(
        RoundTripCase{"Cyrillic", R"(\f0 \'cf\'f0\'e8\'e2\'e5\'f2, \'ec\'e8\'f0!)"},
        RoundTripCase{"OutsideCp1251", R"(\u8804?\u8721?\u20013?\u-10179?\u-8704? \u945?)"},
        RoundTripCase{"Specials", R"(a\\b\{c\}d\tab e\line f\~g\emdash)"},
        RoundTripCase{"CharacterFormats",
                      R"(plain {\b bold}{\i italic}{\ul under}{\strike struck}{\caps caps}{\scaps small})"},
        RoundTripCase{"Formula", R"(H{\sub 2}O and x{\super 2}+y{\dn 2 low}{\up 2 high})"},
        RoundTripCase{"FontsSizesColours", R"({\f1\fs36 big serif}{\f0\fs16\cf1 small red}{\cf2\highlight1 blue on red})"},
        RoundTripCase{"Paragraphs",
                      R"(\pard\qc centred\par\pard\qr\li720\ri360 right\par\pard\qj\fi-360\li720\sb120\sa240 justified\par)"
                      R"(\pard\sl360\slmult1 spaced\par\pard\sl-300\slmult0 exact\par\pard\tqr\tx2880\tqc\tx4320 a\tab b\tab c)"},
        RoundTripCase{"EmptyParagraphs", R"(one\par\par\par two\par)"},
        RoundTripCase{"ListText", R"({\listtext\pard\plain 1.\tab}first\par{\listtext\pard\plain 2.\tab}second)"},
        RoundTripCase{"Table",
                      R"(before\par\trowd\cellx1000\cellx3000\pard\intbl a\cell {\b b}\par second\cell\row)"
                      R"(\trowd\cellx1000\cellx3000\pard\intbl\cell d\cell\row\pard after)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every .rtf file in the fuzz seeds and in the fixtures folder, found from the source directory,
// must survive the round trip; SCOPED_TRACE names the file in any failure, and a folder with no
// .rtf files adds no checks.
TEST(RtfWriterRoundTrip, EverySeedAndFixtureReadsBackTheSame) {
    for (const char* folder : {"/tests/fuzz/rtf/seeds", "/tests/richtext/fixtures"}) {
        const QDir dir(QStringLiteral(QUIZZARD_SOURCE_DIR) + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
            SCOPED_TRACE(name.toStdString());
            expectSameAfterRoundTrip(readAll(dir.filePath(name)));
        }
    }
}

// A picture read from RTF and left alone must be written with its original bytes and blip kind,
// not decoded and encoded again; the writer may break the hex across lines, so line breaks are
// removed before searching.
TEST(RtfWriterPictures, KeepsTheBytesOfAnUnchangedPicture) {
    for (const char* kind : {"png", "jpeg"}) {
        SCOPED_TRACE(kind);
        const QByteArray bytes = encoded(gradient(40, 30), kind);
        QTextDocument document;
        readRtf(pictureRtf(bytes, kind == QByteArray("png") ? "pngblip" : "jpegblip"), document);
        const QByteArray written = writeRtf(document);
        EXPECT_TRUE(QByteArray(written).replace('\n', "").contains(bytes.toHex())) << "the original bytes, not a new encoding";
        EXPECT_TRUE(written.contains(kind == QByteArray("png") ? "\\pngblip" : "\\jpegblip"));
        // The shown size of 600 by 450 twips from the source must be kept too.
        EXPECT_TRUE(written.contains("\\picwgoal600\\pichgoal450"));
        expectSameAfterRoundTrip(pictureRtf(bytes, kind == QByteArray("png") ? "pngblip" : "jpegblip"));
    }
}

// pictureToRtf puts the text in a paragraph above the picture; with no size given the goals follow
// the pixel size at 15 twips a pixel, so a 12 by 8 image gives 180 by 120.
TEST(RtfWriterPictures, PictureToRtfKeepsTheBytesBelowItsText) {
    for (const char* kind : {"png", "jpeg"}) {
        SCOPED_TRACE(kind);
        const QByteArray blip = kind == QByteArray("png") ? "pngblip" : "jpegblip";
        const QByteArray bytes = encoded(gradient(12, 8), kind);
        const QByteArray written = pictureToRtf("Чей флаг?", {bytes, blip});
        EXPECT_TRUE(QByteArray(written).replace('\n', "").contains(bytes.toHex()));
        EXPECT_TRUE(written.contains("{\\pict\\" + blip + "\\picw12\\pich8\\picwgoal180\\pichgoal120"));
        QTextDocument document;
        readRtf(written, document);
        // Two blocks: the text's paragraph and the picture's.
        EXPECT_EQ(document.blockCount(), 2);
        EXPECT_EQ(document.begin().text(), "Чей флаг?");
        // A given size takes the place of the pixel size: 40 by 30 gives the same 600 by 450 goals
        // that pictureRtf writes.
        EXPECT_TRUE(pictureToRtf({}, {bytes, blip}, QSize(40, 30)).contains("\\picwgoal600\\pichgoal450"));
    }
    // Bytes that are not a readable picture give an empty result.
    EXPECT_TRUE(pictureToRtf("text", {"not a picture", "pngblip"}).isEmpty());
}

// A picture whose image resource has been replaced under the same name counts as changed: the
// writer must drop the original JPEG bytes and encode the current image as PNG, which reads back
// pixel for pixel.
TEST(RtfWriterPictures, EncodesAChangedPictureAgainAsPng) {
    const QByteArray jpeg = encoded(gradient(40, 30), "jpeg");
    QTextDocument document;
    readRtf(pictureRtf(jpeg, "jpegblip"), document);
    QTextCursor cursor(&document);
    // The picture is the document's first character; one step right puts the cursor after it,
    // where charFormat reports the picture's format and its resource name.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QString name = cursor.charFormat().toImageFormat().name();
    ASSERT_FALSE(name.isEmpty());
    QImage edited = gradient(40, 30);
    edited.fill(Qt::blue);
    // Adding a resource under the picture's name replaces the image the document shows for it.
    document.addResource(QTextDocument::ImageResource, QUrl(name), edited);

    const QByteArray written = writeRtf(document);
    EXPECT_FALSE(QByteArray(written).replace('\n', "").contains(jpeg.toHex()));
    EXPECT_TRUE(written.contains("\\pngblip"));
    QTextDocument again;
    readRtf(written, again);
    QTextCursor readBack(&again);
    readBack.movePosition(QTextCursor::NextCharacter);
    const QImage shown = again.resource(QTextDocument::ImageResource, QUrl(readBack.charFormat().toImageFormat().name()))
                             .value<QImage>();
    // Both images are converted to RGB32 so that only pixels are compared; PNG loses nothing, so
    // they must match exactly.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), edited.convertToFormat(QImage::Format_RGB32));
}

// An image inserted in the editor has no original bytes; it must be written as PNG and read back
// with its pixel size, 20 by 10, as its shown width and height.
TEST(RtfWriterPictures, WritesAnInsertedImageAsPngAtItsSize) {
    QTextDocument document;
    const QImage image = gradient(20, 10);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("inserted")), image);
    QTextCursor cursor(&document);
    QTextImageFormat format;
    format.setName(QStringLiteral("inserted"));
    cursor.insertImage(format);

    QTextDocument again;
    readRtf(writeRtf(document), again);
    QTextCursor readBack(&again);
    readBack.movePosition(QTextCursor::NextCharacter);
    const QTextImageFormat shown = readBack.charFormat().toImageFormat();
    // Width and height are real numbers, so they are rounded before being compared with the pixel
    // size.
    EXPECT_EQ(QSize(qRound(shown.width()), qRound(shown.height())), QSize(20, 10));
    EXPECT_EQ(again.resource(QTextDocument::ImageResource, QUrl(shown.name())).value<QImage>().convertToFormat(QImage::Format_RGB32),
              image);
}

// Documents the editor builds, not read from RTF: Qt's own lists and tables.
TEST(RtfWriterStructure, WritesListsAndTablesOfAnEditedDocument) {
    // Builds a paragraph, a decimal list whose style is switched to discs while its third item is
    // being typed, and a 2 by 3 table numbered by row and column.
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Вопрос"));
    cursor.insertList(QTextListFormat::ListDecimal);
    cursor.insertText(QStringLiteral("первый"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("второй"));
    cursor.insertBlock();
    cursor.currentList()->setFormat([] {
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        return format;
    }());
    cursor.insertText(QStringLiteral("точка"));
    // A default block format takes the new block out of the list, so the table does not join it.
    cursor.insertBlock(QTextBlockFormat());
    QTextTable* table = cursor.insertTable(2, 3);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(row).arg(column));

    QTextDocument again;
    readRtf(writeRtf(document), again);
    // Items read back as marker, tab, text; the change to discs applies to all three items,
    // including the two typed before it.
    EXPECT_TRUE(again.toPlainText().startsWith(QStringLiteral("Вопрос\n•\tпервый\n•\tвторой\n•\tточка")))
        << again.toPlainText().toStdString();
    QTextCursor inTable(&again);
    QTextTable* readTable = nullptr;
    while (readTable == nullptr && inTable.movePosition(QTextCursor::NextBlock)) readTable = inTable.currentTable();
    ASSERT_NE(readTable, nullptr);
    EXPECT_EQ(readTable->rows(), 2);
    EXPECT_EQ(readTable->columns(), 3);
    // Cell (1, 2) holds "12", its row and column, which checks that the cells keep their places.
    EXPECT_EQ(readTable->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("12"));
}

// A decimal list must read back numbered, each item as "N.", a tab and its text.
TEST(RtfWriterStructure, NumbersADecimalList) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertText(QStringLiteral("one"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("two"));
    QTextDocument again;
    readRtf(writeRtf(document), again);
    EXPECT_EQ(again.toPlainText(), QStringLiteral("1.\tone\n2.\ttwo"));
}

// unrtf's output of one document: --text, or the text of its --html (its text output is 7-bit
// and shows Cyrillic as garbage).
QString unrtfOutput(const QByteArray& rtf, const QString& mode) {
    // A missing unrtf fails the test without stopping this function.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    EXPECT_FALSE(unrtf.isEmpty()) << "unrtf is needed: apt-get install unrtf";
    // unrtf is given a file name, so the RTF is written to a file in a temporary folder that is
    // removed when the function returns.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("doc.rtf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    QString output = QString::fromUtf8(runProgram(unrtf, {mode, file.fileName()}).out);
    // For --html the output is parsed by QTextDocument so that tags and entities drop out and only
    // the text is compared.
    if (mode != QLatin1String("--html")) return output;
    QTextDocument html;
    html.setHtml(output);
    return html.toPlainText();
}

// Builds a first paragraph of the before text, a space and H2O with the 2 as subscript, then a
// bold second paragraph with the after text, and returns the writer's RTF; the empty format given
// to "O" keeps the subscript from carrying over.
QByteArray formulaDocument(const QString& before, const QString& after) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(before + QStringLiteral(" H"));
    QTextCharFormat subscript;
    subscript.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText(QStringLiteral("2"), subscript);
    cursor.insertText(QStringLiteral("O"), QTextCharFormat());
    cursor.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(after, bold);
    return writeRtf(document);
}

// A reader that is not ours sees the same text.
TEST(RtfWriterUnrtf, UnrtfReadsTheText) {
    // The after text holds braces and a backslash, which the writer must escape so that unrtf
    // shows them as they are; the subscript must read as plain H2O.
    const QString text = unrtfOutput(formulaDocument(QStringLiteral("Water:"), QStringLiteral("Answer {one} \\ x")),
                                     QStringLiteral("--text"));
    EXPECT_TRUE(text.contains(QStringLiteral("Water: H2O"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Answer {one} \\ x"))) << text.toStdString();
}

TEST(RtfWriterUnrtf, UnrtfReadsCyrillicAndUnicode) {
    // The same through --html, with Cyrillic and characters outside code page 1251 that the writer
    // must encode so that unrtf decodes them.
    const QString text = unrtfOutput(formulaDocument(QStringLiteral("Вода:"), QStringLiteral("Ответ {ёж} ≤ ∑ α")),
                                     QStringLiteral("--html"));
    EXPECT_TRUE(text.contains(QStringLiteral("Вода: H2O"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ответ {ёж} ≤ ∑ α"))) << text.toStdString();
}

}  // namespace

// Plain text as code page 1251 with escapes, one paragraph a line, whatever the line break.
TEST(RtfWriterPlainText, BecomesCp1251RtfWithOneParagraphALine) {
    // Even empty text gives the whole frame: the cp1251 header, a charset 204 font, and a closing
    // newline.
    const QByteArray frame = plainTextToRtf("");
    EXPECT_TRUE(frame.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    EXPECT_TRUE(frame.contains("\\fcharset204"));
    EXPECT_TRUE(frame.endsWith('\n'));

    struct Case {
        QString text;
        QByteArray escaped;
        QString readBack;
    };
    const std::vector<Case> cases = {
        {"plain", "plain", "plain"},
        {"a\\b{c}d", "a\\\\b\\{c\\}d", "a\\b{c}d"},
        {"Ая ёЁ", "\\'c0\\'ff \\'b8\\'a8", "Ая ёЁ"},
        {"one\ntwo\r\nthree\rfour", "four", "one\ntwo\nthree\nfour"},
        {"a\tb", "a\\tab b", "a\tb"},
        {"€—№", "\\'88\\'97\\'b9", "€—№"},
        {"日", "\\u26085?", "日"},
        {"\U0001F600", "\\u-10179?\\u-8704?", "\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QByteArray rtf = plainTextToRtf(c.text);
        EXPECT_TRUE(rtf.contains(c.escaped));
        QTextDocument document;
        readRtf(rtf, document);
        EXPECT_EQ(document.toPlainText(), c.readBack);
    }
}
