/*
 * Loads a byte buffer into a QTextDocument. Input that begins with an RTF group, after leading
 * blanks, goes to the RTF parser under the bounds chosen by use, and anything else is read as code
 * page 1251 text. Undo recording is turned off while the document is filled and then restored to
 * its earlier setting, so loading leaves no undo history.
 */
#include "RtfReader.h"

#include "Cp1251.h"
#include "RtfParser.h"

#include <QTextDocument>

namespace {

bool looksLikeRtf(const QByteArray& bytes) {
    // Skips spaces, tabs, CR and LF, so "  \r\n{\rtf1" is accepted; an empty or all-blank buffer
    // is not.
    qsizetype start = 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\r' || bytes[start] == '\n' ||
                                    bytes[start] == '\t'))
        ++start;
    const QByteArrayView rest = QByteArrayView(bytes).sliced(start);
    return rest.startsWith("{\\rtf") || rest.startsWith("{\\urtf");
}

}  // namespace

void readRtf(const QByteArray& rtf, QTextDocument& document, RtfUse use) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    if (looksLikeRtf(rtf)) {
        // This finds the brace that looksLikeRtf found after the blanks, so the parser gets the
        // text from the group's start.
        const qsizetype start = rtf.indexOf('{');
        const QByteArray body = rtf.sliced(start);
        rtf::RtfParser parser(body, document, use == RtfUse::View ? rtf::viewBounds : rtf::wholeDocumentBounds);
        parser.run();
    } else {
        // Plain 8-bit text, as the rest of the system writes it; it ends at the first NUL.
        const qsizetype end = rtf.indexOf('\0');
        const QByteArray text = end < 0 ? rtf : rtf.first(end);
        document.setPlainText(fromCp1251(text.toStdString()));
    }
    document.setUndoRedoEnabled(undo);
}
