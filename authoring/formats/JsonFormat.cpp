/*
 * Imports and exports the JSON description. Import reads it through readDescription, clears
 * answers that are blank documents, and turns the description's faults into FormatError. Export
 * writes the title, settings and each question's text and answers as indented JSON, with RTF
 * carried as text decoded from cp1251 under an "rtf" key.
 */
#include "JsonFormat.h"

#include "Cp1251.h"
#include "Description.h"
#include "RichText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The test file stores RTF in cp1251; the description carries it as text.
QJsonValue documentValue(const QByteArray& rtf) {
    // An empty document is written as an empty string rather than as an object.
    if (rtf.isEmpty()) return QString();
    return QJsonObject{{"rtf", fromCp1251(rtf.toStdString())}};
}

QJsonObject settingsObject(const TestSettings& settings) {
    return {{"questionCount", settings.questionsPerTest},
            {"minutes", settings.minutes},
            {"answerBalls", settings.pointsTenths},
            {"allowReturn", settings.allowReturn},
            {"resultHere", settings.runningScore}};
}

// Every question read counts as imported; this step adds no warned or skipped entries to the
// report.
ImportResult imported(TestDocument test) {
    ImportResult result;
    // A description fills the answers it does not use with empty texts; the test leaves them empty.
    for (AuthoredQuestion& question : test.questions)
        for (QByteArray& answer : question.answers)
            if (isBlankDocument(answer)) answer.clear();
    result.report.imported = static_cast<int>(test.questions.size());
    result.document = std::move(test);
    return result;
}

// The description's faults are the bank formats' faults to whoever imports it.
template <typename Read>
ImportResult importDescription(Read read) {
    // Only DescriptionError is turned into a FormatError, keeping its message with the place, such
    // as "questions[3].answers[1]: ...". Any other exception passes through unchanged.
    try {
        return imported(read());
    } catch (const DescriptionError& error) {
        throw FormatError(error.what());
    }
}

}  // namespace

ImportResult importJsonDescriptionBytes(const QByteArray& bytes, const QDir& pictureFolder) {
    return importDescription([&] { return readDescription(bytes, pictureFolder, "JSON"); });
}

QByteArray exportJsonDescription(const TestDocument& test) {
    QJsonArray questions;
    for (const AuthoredQuestion& question : test.questions) {
        QJsonArray answers;
        for (const QByteArray& answer : question.answers) answers.append(documentValue(answer));
        questions.append(QJsonObject{{"question", documentValue(question.question)}, {"answers", answers}});
    }
    const QJsonObject root{{"title", test.settings.title}, {"settings", settingsObject(test.settings)}, {"questions", questions}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A head qualifies when, after leading whitespace, it starts with '{' or a UTF-8 byte order mark
// and '{', and contains "questions" in quotes anywhere. Nothing is parsed.
bool looksLikeJsonDescription(const QByteArray& head) {
    const QByteArray start = head.trimmed();
    return (start.startsWith('{') || start.startsWith("\xEF\xBB\xBF{")) && head.contains("\"questions\"");
}
