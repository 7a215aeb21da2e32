#pragma once
// The JSON description that `qzt write` reads: title, settings, and five documents per question.
#include "ImportReport.h"

#include <QByteArray>
#include <QDir>
#include <QString>

// A description already read; its pictures are named relative to pictureFolder.
ImportResult importJsonDescriptionBytes(const QByteArray& bytes, const QDir& pictureFolder);  // throws FormatError
QByteArray exportJsonDescription(const TestDocument& test);
bool looksLikeJsonDescription(const QByteArray& head);  // an object that names its "questions"
