#pragma once
// The teacher's JSON description of a test, read into the test document it describes.
#include "TestDocument.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <stdexcept>

class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures are found relative to the folder of the JSON file. Throws DescriptionError that
// names the place of the fault, e.g. "questions[3].answers[1]: ...".
TestDocument readDescription(const QString& jsonPath);
// The same for a description already read; `source` names it in messages about its syntax.
TestDocument readDescription(const QByteArray& json, const QDir& pictureFolder, const QString& source);
