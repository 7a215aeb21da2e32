#pragma once
// Moodle XML question banks: multiple choice and true/false, HTML texts with embedded pictures.
#include "ImportReport.h"

#include <QByteArray>

ImportResult importMoodleXml(const QByteArray& bytes, const ImportOptions& options = {});  // throws FormatError
QByteArray exportMoodleXml(const TestDocument& test);   // formatting as HTML, pictures as <file>
bool looksLikeMoodleXml(const QByteArray& head);        // XML whose first element is <quiz>
