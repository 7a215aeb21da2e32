#pragma once
// Reads RTF as a word processor writes it into a QTextDocument. Bad input never throws:
// the document holds whatever could be read.
#include <QByteArray>

class QTextDocument;

// A view shows the document within bounds that keep its layout fast; a whole document, such as
// a question bank read for its questions, keeps all of its text.
enum class RtfUse { WholeDocument, View };
void readRtf(const QByteArray& rtf, QTextDocument& document, RtfUse use = RtfUse::WholeDocument);
