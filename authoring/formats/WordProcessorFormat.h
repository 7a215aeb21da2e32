#pragma once
// The layout a teacher types in a word processor: a question paragraph, then its answers, each
// starting with "+" (the correct one) or "-"; a blank line or the next question ends it. Read
// from RTF with formatting and pictures kept, or from plain text.
#include "ImportReport.h"

#include <QByteArray>

ImportResult importWordProcessorRtf(const QByteArray& bytes, const ImportOptions& options = {});  // throws FormatError
ImportResult importPlainText(const QByteArray& bytes, const ImportOptions& options = {});         // throws FormatError
QByteArray exportWordProcessorRtf(const TestDocument& test);
QByteArray exportPlainText(const TestDocument& test);
bool looksLikeRtf(const QByteArray& head);
bool looksLikePlainTextLayout(const QByteArray& head);  // a paragraph, then one starting with + or -
