// Character and paragraph formats, and the text runs that carry them.
#include "RtfParser.h"

#include "SymbolFont.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <cmath>
#include <unordered_map>

namespace rtf {

// Returns false for a word that is not a character word, leaving it to the caller. A word with no
// parameter, or with any nonzero one, turns a toggle on: \b and \b1 set bold, and \b0 clears it.
bool RtfParser::handleCharacterWord(std::string_view word, bool hasParameter, int parameter) {
    CharacterState& characters = state().characters;
    const bool on = !hasParameter || parameter != 0;
    if (word == "b") characters.bold = on;
    else if (word == "i") characters.italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
             word == "ulth" || word == "ulwave")
        characters.underline = on;
    else if (word == "ulnone") characters.underline = false;
    else if (word == "strike" || word == "striked") characters.strike = on;
    else if (word == "v") characters.hidden = on;
    else if (word == "caps") characters.capitals = on;
    else if (word == "scaps") characters.smallCapitals = on;
    else if (word == "up") characters.position = on ? VerticalPosition::Super : VerticalPosition::Normal;
    else if (word == "dn") characters.position = on ? VerticalPosition::Sub : VerticalPosition::Normal;
    else if (word == "super") characters.position = VerticalPosition::Super;
    else if (word == "sub") characters.position = VerticalPosition::Sub;
    else if (word == "nosupersub") characters.position = VerticalPosition::Normal;
    else if (word == "fs") characters.halfPoints = hasParameter ? std::clamp(parameter, 2, 3276) : defaultHalfPoints;
    else if (word == "f") characters.font = parameter;
    else if (word == "cf") characters.foreground = parameter;
    else if (word == "cb" || word == "highlight" || word == "chcbpat") characters.background = parameter;
    else if (word == "plain") {
        // \plain goes back to every default, but the font becomes defaultFont_ rather than the -1
        // of a fresh CharacterState.
        characters = CharacterState{};
        characters.font = defaultFont_;
    } else return false;
    return true;
}

bool RtfParser::handleParagraphWord(std::string_view word, int parameter) {
    ParagraphState& paragraph = state().paragraph;
    // Indents, spacing and tab positions are clamped to plus or minus maxTwips first, so a huge
    // parameter stays within a sane page; space before and after is also kept at zero or above.
    const int twips = std::clamp(parameter, -maxTwips, maxTwips);
    // \par, \sect and \page all just end the paragraph; no page or section break is made.
    if (word == "par" || word == "sect" || word == "page") endParagraph();
    else if (word == "pard") {
        // A list number's own \pard must not take its paragraph out of a table cell.
        const bool keepTable = state().listNumber && paragraph.inTable;
        // Resets alignment, indents, spacing and tab stops together, and clears the table flag
        // unless the case above keeps it.
        paragraph = ParagraphState{};
        paragraph.inTable = keepTable;
    }
    else if (word == "ql") paragraph.alignment = Qt::AlignLeft;
    else if (word == "qc") paragraph.alignment = Qt::AlignHCenter;
    else if (word == "qr") paragraph.alignment = Qt::AlignRight;
    else if (word == "qj") paragraph.alignment = Qt::AlignJustify;
    else if (word == "li") paragraph.leftTwips = twips;
    else if (word == "ri") paragraph.rightTwips = twips;
    else if (word == "fi") paragraph.firstLineTwips = twips;
    else if (word == "sb") paragraph.beforeTwips = std::max(0, twips);
    else if (word == "sa") paragraph.afterTwips = std::max(0, twips);
    else if (word == "intbl") paragraph.inTable = true;
    else if (word == "sl") paragraph.lineSpacing = twips;
    else if (word == "slmult") paragraph.lineSpacingMultiple = parameter != 0;
    else if (word == "tqr") paragraph.nextTabType = QTextOption::RightTab;
    else if (word == "tqc") paragraph.nextTabType = QTextOption::CenterTab;
    else if (word == "tqdec") paragraph.nextTabType = QTextOption::DelimiterTab;
    else if (word == "tx" || word == "tb") {
        // At most maxTabStops stops are kept, but every \tx still resets the pending type, so \tqr
        // applies only to the next stop. For example, \tqr\tx1500 gives a right tab at 100 pixels.
        if (paragraph.tabs.size() < maxTabStops)
            paragraph.tabs.emplace_back(std::max(0, twips) / twipsPerPixel, paragraph.nextTabType);
        paragraph.nextTabType = QTextOption::LeftTab;
    }
    else if (word == "trowd") cellRightTwips_.clear();
    else if (word == "cellx") {
        // \trowd clears the column edges, and each \cellx adds one up to maxTableColumns; any
        // further edges are ignored.
        if (static_cast<int>(cellRightTwips_.size()) < maxTableColumns) cellRightTwips_.push_back(twips);
    } else if (word == "cell") endCell();
    else if (word == "row") endRow();
    else return false;
    return true;
}

bool RtfParser::handleSpecialCharacter(std::string_view word) {
    static const std::unordered_map<std::string_view, char16_t> characters = {
        {"tab", u'\t'},        {"line", u'\x2028'},     {"emdash", u'\x2014'},  {"endash", u'\x2013'},
        {"bullet", u'\x2022'}, {"lquote", u'\x2018'},   {"rquote", u'\x2019'},  {"ldblquote", u'\x201C'},
        {"rdblquote", u'\x201D'}, {"~", u'\xA0'},       {"_", u'\x2011'},       {"emspace", u'\x2003'},
        {"enspace", u'\x2002'}, {"qmspace", u'\x2005'}, {"zwj", u'\x200D'},     {"zwnj", u'\x200C'},
    };
    // An unknown word gives false. A known one is added as a single UTF-16 unit through
    // appendText, so hidden text and the bounds apply to it as to any other text.
    const auto found = characters.find(word);
    if (found == characters.end()) return false;
    appendText(QStringView(&found->second, 1));
    return true;
}

void RtfParser::appendByte(unsigned char byte) {
    // Hidden text is dropped without being counted; past the character bound the byte is dropped
    // as well.
    if (state().characters.hidden || !countCharacter()) return;
    placeCursorForContent();
    followFormat();
    const int codePage = currentCodePage();
    // Bytes are collected undecoded and decoded together, so a two-byte character split over two
    // escapes is read whole. The collection is decoded first whenever the code page changes.
    if (!pendingBytes_.empty() && codePage != pendingCodePage_) decodePendingBytes();
    pendingCodePage_ = codePage;
    // A byte that is not a space counts towards the unbroken run, while a space neither counts nor
    // resets the run here. Once the run passes the bound, the bytes so far are decoded and a line
    // separator goes in before this byte.
    if (byte != ' ' && countUnbroken(1)) {
        decodePendingBytes();
        runText_.append(lineSeparator);
        countLine();
    }
    pendingBytes_.push_back(static_cast<char>(byte));
    addCharacters(1);
}

void RtfParser::appendText(QStringView text) {
    if (state().characters.hidden) return;
    placeCursorForContent();
    followFormat();
    // Pending bytes are decoded first so that this text stays in order after them.
    decodePendingBytes();
    for (const QChar character : text)
        if (countCharacter()) appendBounded(character.unicode());
    addCharacters(text.size());
}

// Layout time grows with the square of an unbroken line and of a paragraph's tabs, so such runs
// are cut short: a long unbroken run goes on onto a new line, and tabs past a bound are spaces.
void RtfParser::appendBounded(char16_t character) {
    // Once the paragraph's tab count passes its bound, the short-circuit leaves the document count
    // alone; either bound passed turns the tab into a space.
    if (character == u'\t' && (++paragraphTabs_ > maxTabsPerParagraph || ++documentTabs_ > bounds_.tabs)) character = u' ';
    if (character == lineSeparator) countLine();
    // Spaces, tabs and separators are break opportunities that end the run. Any other unit counts,
    // so in a run of letters the 2001st gets a line separator before it.
    if (character == u' ' || character == u'\t' || character == lineSeparator) unbrokenRun_ = 0;
    else if (countUnbroken(1)) {
        runText_.append(lineSeparator);
        countLine();
    }
    runText_.append(QChar(character));
}

void RtfParser::followFormat() {
    // A new run starts only when the character format changes. Past the formatRuns bound, all
    // later text joins the last run and takes its format.
    if (runCharacters_ == state().characters || formatRuns_ >= bounds_.formatRuns) return;
    flushRun();
    runCharacters_ = state().characters;
    ++formatRuns_;
}

// False once the document holds as many characters as it may: reading stops there.
bool RtfParser::countCharacter() {
    if (characterCount_ >= bounds_.characters) return false;
    // Reaching the bound exactly accepts this character and ends reading; a further call refuses.
    if (++characterCount_ == bounds_.characters) finished_ = true;
    return true;
}

// Every line costs the layout time, even an empty one: reading stops at the bound.
void RtfParser::countLine() {
    // Reaching bounds_.lines ends reading, counting paragraphs, line breaks and cells alike.
    if (++linesStarted_ >= bounds_.lines) finished_ = true;
}

// Counts characters without a break opportunity; true when the run must break before them.
bool RtfParser::countUnbroken(int count) {
    const QTextBlock block = cursor_.block();
    // The counts belong to the block the cursor is in. When text lands in a new block, such as a
    // new paragraph or table cell, the run and the paragraph's tabs start again from zero.
    if (block != countedBlock_) {
        countedBlock_ = block;
        unbrokenRun_ = 0;
        paragraphTabs_ = 0;
    }
    unbrokenRun_ += count;
    if (unbrokenRun_ <= maxUnbrokenRun) return false;
    // After a break, the run restarts with the characters that caused it, so they count on the new
    // line.
    unbrokenRun_ = count;
    return true;
}

void RtfParser::appendUnicode(int code) {
    char16_t unit = static_cast<char16_t>(code < 0 ? code + 65536 : code);
    if (isSymbolFont(state().characters.font)) unit = symbolPrivateUseToUnicode(unit);
    if (unit == 0) return;
    appendText(QStringView(&unit, 1));
}

void RtfParser::decodePendingBytes() {
    if (pendingBytes_.empty()) return;
    runText_.append(decode(pendingBytes_, pendingCodePage_));
    pendingBytes_.clear();
}

void RtfParser::flushRun() {
    decodePendingBytes();
    if (runText_.isEmpty()) return;
    // The run is inserted with the format it was collected under, runCharacters_, not the current
    // one, which may already differ. An empty run inserts nothing and leaves paragraphHasContent_
    // as it was.
    cursor_.insertText(runText_, characterFormat(runCharacters_));
    runText_.clear();
    paragraphHasContent_ = true;
}

QTextCharFormat RtfParser::characterFormat(const CharacterState& characters) const {
    QTextCharFormat format;
    const FontEntry* font = fontEntry(characters.font);
    // A family is set only for a known, named font that is not a symbol font; otherwise no family
    // is set.
    if (font != nullptr && !font->family.isEmpty() && !isSymbolFont(characters.font))
        format.setFontFamilies({font->family});
    // \fs24 gives 12 points.
    format.setFontPointSize(characters.halfPoints / 2.0);
    format.setFontWeight(characters.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(characters.italic);
    format.setFontUnderline(characters.underline);
    format.setFontStrikeOut(characters.strike);
    // Capitals win when both capitals and small capitals are set.
    if (characters.capitals) format.setFontCapitalization(QFont::AllUppercase);
    else if (characters.smallCapitals) format.setFontCapitalization(QFont::SmallCaps);
    if (characters.position == VerticalPosition::Super) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (characters.position == VerticalPosition::Sub) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    auto color = [this](int index) -> std::optional<QColor> {
        // Index 0 is auto, and an index past the table gives no colour; an entry held as nullopt
        // sets nothing either.
        if (index <= 0 || index >= static_cast<int>(colors_.size())) return std::nullopt;
        return colors_[static_cast<std::size_t>(index)];
    };
    if (const auto foreground = color(characters.foreground)) format.setForeground(*foreground);
    if (const auto background = color(characters.background)) format.setBackground(*background);
    return format;
}

QTextBlockFormat RtfParser::blockFormat(const ParagraphState& paragraph) const {
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    // \li720 gives a 48-pixel margin.
    format.setLeftMargin(paragraph.leftTwips / twipsPerPixel);
    format.setRightMargin(paragraph.rightTwips / twipsPerPixel);
    format.setTextIndent(paragraph.firstLineTwips / twipsPerPixel);
    format.setTopMargin(paragraph.beforeTwips / twipsPerPixel);
    format.setBottomMargin(paragraph.afterTwips / twipsPerPixel);
    if (paragraph.lineSpacing != 0) {
        // With \slmult1, \sl is a multiple of single spacing in 240ths, capped at 2400, so
        // \sl360\slmult1 gives 150 percent. Without it, a positive \sl is a minimum height and a
        // negative one an exact height, both in pixels.
        if (paragraph.lineSpacingMultiple && paragraph.lineSpacing > 0)
            format.setLineHeight(std::min(paragraph.lineSpacing, 2400) * 100.0 / 240.0,
                                 QTextBlockFormat::ProportionalHeight);
        else if (paragraph.lineSpacing > 0)
            format.setLineHeight(paragraph.lineSpacing / twipsPerPixel, QTextBlockFormat::MinimumHeight);
        else
            format.setLineHeight(-paragraph.lineSpacing / twipsPerPixel, QTextBlockFormat::FixedHeight);
    }
    // Stops are measured from the column's edge; the layout measures them from where the first
    // line starts. A hanging first line (a list's number) tabs to the left indent without a stop.
    const double firstLineStart = (paragraph.leftTwips + paragraph.firstLineTwips) / twipsPerPixel;
    QList<QTextOption::Tab> tabs;
    // For example, with \li720\fi-360 the first line starts at 24 pixels, so \tx1440 at 96 pixels
    // becomes a stop at 72. Stops at or before the first line's start are dropped.
    for (const QTextOption::Tab& tab : paragraph.tabs)
        if (tab.position > firstLineStart) tabs << QTextOption::Tab(tab.position - firstLineStart, tab.type);
    // \li360\fi-360 with no stops gives a left tab at 24 pixels.
    if (tabs.isEmpty() && paragraph.firstLineTwips < 0 && paragraph.leftTwips > 0)
        tabs << QTextOption::Tab(-paragraph.firstLineTwips / twipsPerPixel, QTextOption::LeftTab);
    if (!tabs.isEmpty()) format.setTabPositions(tabs);
    return format;
}

double RtfParser::lineHeight() const {
    const ParagraphState& paragraph = state().paragraph;
    // \fs24 gives 16 pixels of type and a 19.2-pixel line.
    const double fontLine = state().characters.halfPoints * (2.0 / 3.0) * 1.2;
    if (paragraph.lineSpacing == 0) return fontLine;
    // A multiple scales the font line by \sl in 240ths; otherwise the larger of the font line and
    // the spacing in pixels is used.
    if (paragraph.lineSpacingMultiple) return fontLine * std::min(std::abs(paragraph.lineSpacing), 2400) / 240.0;
    return std::max(fontLine, std::abs(paragraph.lineSpacing) / twipsPerPixel);
}

void RtfParser::addHeight(double pixels) {
    estimatedHeight_ += pixels;
    if (estimatedHeight_ > maxEstimatedHeight) finished_ = true;
}

// In a table cell every character may wrap onto a line of its own; elsewhere a character takes
// its share of a line of the narrow view.
void RtfParser::addCharacters(qsizetype count) {
    const double line = lineHeight();
    const double characterWidth = state().characters.halfPoints * (2.0 / 3.0) * 0.6;
    // At \fs24 a character is 9.6 pixels wide, so outside a table it adds 19.2 × 9.6 / 200, about
    // 0.92 pixels, while in a table it adds the whole 19.2.
    const double perCharacter = table_ != nullptr ? line : line * characterWidth / narrowViewWidth;
    addHeight(double(count) * perCharacter);
}

void RtfParser::endParagraph() {
    // The height counts the line together with the space before and after.
    addHeight(lineHeight() + (state().paragraph.beforeTwips + state().paragraph.afterTwips) / twipsPerPixel);
    placeCursorForContent();
    // The run is flushed before the formats are set so its text lands in the block being ended.
    flushRun();
    // The formats go onto the block just written, and insertBlock starts the next, which carries
    // these formats until its own end sets them.
    cursor_.setBlockFormat(blockFormat(state().paragraph));
    cursor_.setBlockCharFormat(characterFormat(state().characters));
    cursor_.insertBlock();
    paragraphHasContent_ = false;
    ++paragraphCount_;
    // A paragraph break is a break opportunity: the run and the paragraph's tab count restart, and
    // a line is counted.
    unbrokenRun_ = 0;
    paragraphTabs_ = 0;
    countLine();
}

}  // namespace rtf
