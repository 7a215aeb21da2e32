#pragma once
// The file types of the editor's dialogs: tests, and each question bank format by its endings.
#include <QString>

QString testsFilter();   // for Save As
QString openFilter();    // tests and every bank format: all at once first, then one by one
QString importFilter();  // every bank format, in the same way
QString exportFilter();  // the formats that can be written, one by one
// The bank format one file type of these filters names; empty for the others.
QString formatOfFilter(const QString& filter);
// The path with the first ending of the format added when it has none.
QString withEndingOf(const QString& path, const QString& format);

// By its ending, or by its content when the ending does not tell (.txt, none, another).
bool isBankFile(const QString& path);
