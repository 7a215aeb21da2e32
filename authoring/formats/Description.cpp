/*
 * Builds a TestDocument from a JSON description: a title, optional settings and a list of
 * questions with five answers each, the first of them correct. Every check calls fail, which
 * throws DescriptionError with a path such as "questions[2].answers[4]" before the message, so the
 * first error ends the reading. document turns each question and answer value into RTF, taken from
 * plain text, from raw RTF or from a picture file resolved against the JSON file's folder.
 */
#include "Description.h"

#include "BankFile.h"
#include "Cp1251.h"
#include "ImportReport.h"
#include "RtfWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// The texts of a description's errors, in the language of the program that shows them.
class JsonDescription {
    // Provides the tr() used below, so the messages are translated in the context JsonDescription.
    Q_DECLARE_TR_FUNCTIONS(JsonDescription)
};

constexpr qsizetype kAnswerCount = 5;
constexpr int kMaxMinutes = 1439;    // the longest time of day the program accepts
constexpr int kMaxQuestionCount = 100;  // question slots of a result record

[[noreturn]] void fail(const QString& where, const QString& what) {
    throw DescriptionError((where + ": " + what).toStdString());
}

// A missing key keeps the fallback. The NaN fallback and isDouble together refuse non-numbers, and
// floor refuses fractions, so 2.5 fails and 2.0 gives 2. Example: a minutes value of 1440 is above
// kMaxMinutes and fails.
int wholeNumber(const QJsonObject& settings, const QString& key, int low, int high, int fallback) {
    const QString where = "settings." + key;
    if (!settings.contains(key)) return fallback;
    const QJsonValue value = settings.value(key);
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || std::floor(number) != number)
        fail(where, JsonDescription::tr("expected a whole number"));
    if (number < low || number > high)
        fail(where, JsonDescription::tr("must be %1 to %2").arg(low).arg(high));
    return static_cast<int>(number);
}

bool yesNo(const QJsonObject& settings, const QString& key, bool fallback) {
    if (!settings.contains(key)) return fallback;
    const QJsonValue value = settings.value(key);
    if (!value.isBool()) fail("settings." + key, JsonDescription::tr("expected true or false"));
    return value.toBool();
}

PictureSource readPicture(const QString& where, const QDir& folder, const QString& name) {
    // QDir::filePath keeps an absolute name as it is and resolves a relative one against the
    // folder.
    const QString path = folder.filePath(name);
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    PictureSource picture;
    // The picture kind follows the file ending only; the decode below checks the content.
    if (suffix == "png")
        picture.kind = "pngblip";
    else if (suffix == "jpg" || suffix == "jpeg")
        picture.kind = "jpegblip";
    else
        fail(where, JsonDescription::tr("picture %1 is neither .png nor .jpg").arg(name));
    // A pipe or a device under a picture's name would block the reading or never end.
    if (info.exists() && !info.isFile())
        fail(where, JsonDescription::tr("picture %1 is not a file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(where, JsonDescription::tr("cannot read picture %1: %2").arg(path, file.errorString()));
    picture.bytes = file.readAll();
    // The bytes that go into the test are the ones checked: the file is read once.
    QBuffer buffer(&picture.bytes);
    QImageReader reader(&buffer, picture.kind == "pngblip" ? "png" : "jpeg");
    // Both the size read from the header and a full decode must succeed, so a truncated or
    // undecodable file is refused before it reaches the test.
    if (!reader.size().isValid() || reader.read().isNull())
        fail(where, JsonDescription::tr("picture %1 is not a readable %2 image").arg(path, suffix.toUpper()));
    return picture;
}

QByteArray document(const QString& where, const QJsonValue& item, const QDir& folder) {
    // A plain string is text. In an object, "rtf" wins over the other keys and is stored as CP1251
    // bytes. "image", with an optional "text", becomes a picture, and "text" alone becomes plain
    // RTF.
    if (item.isString()) return plainTextToRtf(item.toString());
    if (!item.isObject())
        fail(where, JsonDescription::tr("expected a text, or an object with \"rtf\", \"text\" or \"image\""));
    const QJsonObject object = item.toObject();
    if (object.contains("rtf")) {
        if (!object.value("rtf").isString()) fail(where, JsonDescription::tr("\"rtf\" must be a text"));
        return QByteArray::fromStdString(toCp1251(object.value("rtf").toString()));
    }
    if (object.contains("text") && !object.value("text").isString())
        fail(where, JsonDescription::tr("\"text\" must be a text"));
    if (!object.contains("image")) {
        if (!object.contains("text")) fail(where, JsonDescription::tr("expected \"rtf\", \"text\" or \"image\""));
        return plainTextToRtf(object.value("text").toString());
    }
    if (!object.value("image").isString()) fail(where, JsonDescription::tr("\"image\" must name a .png or .jpg file"));
    const PictureSource picture = readPicture(where, folder, object.value("image").toString());
    // Without "text", the caption is the empty string that toString returns for an absent value.
    return pictureToRtf(object.value("text").toString(), picture);
}

AuthoredQuestion question(const QString& where, const QJsonValue& value, const QDir& folder) {
    if (!value.isObject()) fail(where, JsonDescription::tr("expected an object with \"question\" and \"answers\""));
    const QJsonObject object = value.toObject();
    if (!object.contains("question")) fail(where, JsonDescription::tr("\"question\" is missing"));
    AuthoredQuestion authored{document(where + ".question", object.value("question"), folder), {}};
    const QJsonArray answers = object.value("answers").toArray();
    // Exactly five answers are required, so every answer slot of the question gets filled.
    if (!object.value("answers").isArray() || answers.size() != kAnswerCount)
        fail(where + ".answers", JsonDescription::tr("expected %1 answers, the first one correct").arg(kAnswerCount));
    for (qsizetype k = 0; k < answers.size(); ++k)
        authored.answers[std::size_t(k)] = document(where + QString(".answers[%1]").arg(k), answers[k], folder);
    return authored;
}

QJsonObject parse(const QByteArray& bytes, const QString& source) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        fail(source, JsonDescription::tr("not valid JSON at byte %1: %2").arg(error.offset).arg(error.errorString()));
    if (!json.isObject())
        fail(source, JsonDescription::tr("expected an object with \"title\", \"settings\" and \"questions\""));
    return json.object();
}

}  // namespace

TestDocument readDescription(const QString& jsonPath) {
    QByteArray json;
    try {
        json = readBankFile(jsonPath);
    } catch (const FormatError& error) {
        // Read errors are rethrown as DescriptionError, so callers catch a single type.
        throw DescriptionError(error.what());
    }
    return readDescription(json, QFileInfo(jsonPath).absoluteDir(), jsonPath);
}

TestDocument readDescription(const QByteArray& json, const QDir& folder, const QString& source) {
    const QJsonObject root = parse(json, source);
    TestDocument test;
    TestSettings& settings = test.settings;
    if (!root.value("title").isString()) fail("title", JsonDescription::tr("expected a text"));
    settings.title = root.value("title").toString();
    // The 255 is counted in UTF-16 code units, as QString::size returns.
    if (settings.title.size() > 255) fail("title", JsonDescription::tr("longer than 255 characters"));

    // An absent settings key gives an empty object, so every setting keeps the TestDocument
    // default.
    if (root.contains("settings") && !root.value("settings").isObject())
        fail("settings", JsonDescription::tr("expected an object"));
    const QJsonObject given = root.value("settings").toObject();
    settings.questionsPerTest = wholeNumber(given, "questionCount", 1, kMaxQuestionCount, settings.questionsPerTest);
    settings.minutes = wholeNumber(given, "minutes", 1, kMaxMinutes, settings.minutes);
    // answerBalls has no upper bound other than the largest int.
    settings.pointsTenths = wholeNumber(given, "answerBalls", 0, std::numeric_limits<int>::max(), settings.pointsTenths);
    settings.allowReturn = yesNo(given, "allowReturn", settings.allowReturn);
    settings.runningScore = yesNo(given, "resultHere", settings.runningScore);

    if (!root.value("questions").isArray()) fail("questions", JsonDescription::tr("expected a list of questions"));
    const QJsonArray questions = root.value("questions").toArray();
    for (qsizetype i = 0; i < questions.size(); ++i)
        test.questions.push_back(question(QString("questions[%1]").arg(i), questions[i], folder));
    // The program refuses a file whose table has no more rows than a test asks.
    if (static_cast<int>(test.questions.size()) <= settings.questionsPerTest)
        fail("questions", JsonDescription::tr("%1 questions given; a test of %2 needs at least %3")
                              .arg(test.questions.size())
                              .arg(settings.questionsPerTest)
                              .arg(settings.questionsPerTest + 1));
    return test;
}
