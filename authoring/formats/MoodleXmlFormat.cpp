#include "MoodleXmlFormat.h"

#include "FilePositions.h"
#include "QuestionRules.h"
#include "RichText.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <set>

namespace {

// The prefix Moodle puts before the names of a bank's files in its HTML; pictures are keyed with
// it so that the HTML's src values find them.
const QString kPluginFile = "@@PLUGINFILE@@/";

QString lineOf(const QDomNode& node) { return linePosition(node.lineNumber()); }

// The name a text gives a file of the bank, as the teacher saved it: "@@PLUGINFILE@@/map%20a.png"
// is "map a.png".
QString fileName(const QString& reference) {
    // Only a leading prefix is removed, and percent escapes are decoded as UTF-8.
    return QUrl::fromPercentEncoding(reference.mid(reference.startsWith(kPluginFile) ? kPluginFile.size() : 0).toUtf8());
}

// A file's bytes as a picture, or a null image when they are broken or not a picture.
QImage decodePicture(const QDomElement& element) {
    // Whitespace in the base64 text is removed first. Any decoding error, or bytes Qt cannot read
    // as an image, gives a null image.
    const auto decoded = QByteArray::fromBase64Encoding(element.text().toLatin1().simplified().replace(' ', ""),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QImage::fromData(*decoded) : QImage();
}

bool namesPicture(const QString& name) {
    // Judges by suffix alone: if the part after the last dot is a format Qt can read, or svg or
    // webp, the name is a picture. A lost picture is then reported as broken rather than as a
    // dropped file. The list of formats is read once.
    static const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    const QByteArray suffix = name.section('.', -1).toLower().toLatin1();
    return readable.contains(suffix) || suffix == "svg" || suffix == "webp";
}

// A file that cannot be shown is dropped from its question, and the question says so.
void dropFile(const QString& name, BankQuestion& question) {
    question.losses << (namesPicture(name) ? brokenPictureLoss(name) : droppedFileLoss(name));
}

// The pictures of a text element by the names its HTML uses; other files are dropped.
std::map<QString, QImage> filesOf(const QDomElement& owner, BankQuestion& question) {
    std::map<QString, QImage> pictures;
    for (QDomElement file = owner.firstChildElement("file"); !file.isNull(); file = file.nextSiblingElement("file")) {
        const QString name = file.attribute("name");
        const QImage image = decodePicture(file);
        if (image.isNull()) {
            dropFile(name, question);
            continue;
        }
        pictures[kPluginFile + name] = image;
        pictures[kPluginFile + QString::fromLatin1(QUrl::toPercentEncoding(name, "/"))] = image;
    }
    return pictures;
}

std::set<QString> heldNames(const QDomElement& owner) {
    std::set<QString> held;
    for (QDomElement file = owner.firstChildElement("file"); !file.isNull(); file = file.nextSiblingElement("file"))
        held.insert(file.attribute("name"));
    return held;
}

// Audio, video and links to the bank's files that the text names beside its pictures, and the
// bank does not hold: a test cannot show them.
void dropLinkedFiles(const QString& html, const std::set<QString>& held, BankQuestion& question) {
    // Only quoted src or href values that start with the plugin prefix are examined. Picture names
    // are left to htmlToRtf, and held names were already handled by filesOf. The set reports each
    // name once, however often the text links it.
    static const QRegularExpression linked(R"((?:src|href)\s*=\s*["']@@PLUGINFILE@@/([^"'<>]+)["'])",
                                           QRegularExpression::CaseInsensitiveOption);
    std::set<QString> dropped;
    for (auto it = linked.globalMatch(html); it.hasNext();) {
        const QString name = fileName(it.next().captured(1));
        if (!namesPicture(name) && !held.count(name)) dropped.insert(name);
    }
    for (const QString& name : dropped) question.losses << droppedFileLoss(name);
}

// Pictures the text shows and the bank does not hold; a held one that could not be read is
// already named as dropped.
void noteNotShown(PicturesNotShown notShown, const std::set<QString>& held, BankQuestion& question) {
    // Names are compared after decoding, so "map%20a.png" missing from the HTML matches a held
    // "map a.png"; only the remaining names are reported.
    QStringList missing;
    for (const QString& name : notShown.missing)
        if (!held.count(fileName(name))) missing << fileName(name);
    notShown.missing = missing;
    notePicturesNotShown(notShown, question);
}

// A text element as Moodle writes it: <X format="html"><text>...</text><file .../></X>.
QByteArray richTextOf(const QDomElement& owner, BankQuestion& question, QString extraHtml = {},
                      std::map<QString, QImage> extra = {}) {
    // The format is html when the attribute is absent. Markdown goes to markdownToRtf without
    // pictures unless extra HTML must be added; in that case it is escaped into one paragraph, as
    // plain_text is.
    const QString format = owner.attribute("format", "html");
    const QString text = owner.firstChildElement("text").text();
    PicturesNotShown notShown;
    std::map<QString, QImage> pictures = filesOf(owner, question);
    QByteArray rtf;
    if (format == "markdown" && extraHtml.isEmpty()) {
        rtf = markdownToRtf(text, &notShown);
    } else {
        const bool plain = format == "plain_text" || format == "markdown";
        // On a duplicate key, merge leaves the extra entry behind, so the element's own file
        // picture wins.
        pictures.merge(extra);
        const QString html = (plain ? "<p>" + text.toHtmlEscaped() + "</p>" : text) + extraHtml;
        rtf = htmlToRtf(html, pictures, &notShown);
        // Links are searched for only in HTML text, and the added picture tag is not part of it.
        if (!plain) dropLinkedFiles(text, heldNames(owner), question);
    }
    noteNotShown(notShown, heldNames(owner), question);
    return rtf;
}

// Gives the plain text of an element's <text>, which readQuestion uses as a fallback title.
QString plainOf(const QDomElement& owner) { return htmlToPlainText(owner.firstChildElement("text").text()); }

// The older layout: one picture beside the question, <image> naming it and <image_base64> its data.
QByteArray questionText(const QDomElement& element, BankQuestion& question) {
    const QDomElement data = element.firstChildElement("image_base64");
    const QDomElement text = element.firstChildElement("questiontext");
    const QString name = element.firstChildElement("image").text().trimmed();
    if (data.isNull()) {
        if (!name.isEmpty()) question.losses << missingPictureLoss(name);
        return richTextOf(text, question);
    }
    const QImage image = decodePicture(data);
    if (image.isNull()) {
        dropFile(name, question);
        return richTextOf(text, question);
    }
    const QString source = "image_base64:" + name;
    return richTextOf(text, question, "<p><img src=\"" + source.toHtmlEscaped() + "\"></p>", {{source, image}});
}

// Every <answer> needs a numeric fraction, or the whole import fails at that answer's line. A
// fraction of 100 or more is right and one between 0 and 100 is partly right; 0 and negative
// fractions are neither. For true/false, the words true and false become the fixed choice words,
// and other words are kept in lower case. richTextOf still runs first, so file losses are noted.
void readChoices(const QDomElement& element, BankQuestion& question) {
    for (QDomElement answer = element.firstChildElement("answer"); !answer.isNull();
         answer = answer.nextSiblingElement("answer")) {
        bool number = false;
        const double fraction = answer.attribute("fraction").toDouble(&number);
        if (!number)
            throw FormatError(lineOf(answer),
                              QCoreApplication::translate("MoodleXmlFormat", "the answer's fraction is not a number"));
        QByteArray rtf = richTextOf(answer, question);
        if (question.trueFalse) {
            const QString word = answer.firstChildElement("text").text().trimmed().toLower();
            rtf = plainTextToRtf(word == "true" ? "Верно" : word == "false" ? "Неверно" : word);
        }
        question.choices.push_back({rtf, fraction >= 100, fraction > 0 && fraction < 100});
    }
}

// Known types get a translated name. Any other type, an empty one included, is shown in quotes
// exactly as the file writes it.
QString typeName(const QString& type) {
    static const std::map<QString, const char*> names{
        {"shortanswer", QT_TRANSLATE_NOOP("BankImport", "short answer")},
        {"numerical", QT_TRANSLATE_NOOP("BankImport", "numerical")},
        {"matching", QT_TRANSLATE_NOOP("BankImport", "matching")},
        {"essay", QT_TRANSLATE_NOOP("BankImport", "essay")},
        {"cloze", QT_TRANSLATE_NOOP("BankImport", "embedded answers (cloze)")},
        {"description", QT_TRANSLATE_NOOP("BankImport", "description")},
        {"calculated", QT_TRANSLATE_NOOP("BankImport", "calculated")},
        {"ddwtos", QT_TRANSLATE_NOOP("BankImport", "drag and drop")},
        {"gapselect", QT_TRANSLATE_NOOP("BankImport", "select missing words")}};
    const auto found = names.find(type);
    if (found != names.end()) return QCoreApplication::translate("BankImport", found->second);
    return QCoreApplication::translate("BankImport", "\"%1\"", "a question type by its name in the file").arg(type);
}

// The title comes from <name><text>, or else from the first line of the question text. Only
// multichoice and truefalse go on to read text and answers; other types return with just a title,
// position and type name.
BankQuestion readQuestion(const QDomElement& element) {
    const QString type = element.attribute("type");
    BankQuestion question;
    question.position = lineOf(element);
    question.title = element.firstChildElement("name").firstChildElement("text").text().trimmed();
    if (question.title.isEmpty()) question.title = firstLine(plainOf(element.firstChildElement("questiontext")));
    if (type != "multichoice" && type != "truefalse") {
        question.otherType = typeName(type);
        return question;
    }
    question.trueFalse = type == "truefalse";
    question.rtf = questionText(element, question);
    readChoices(element, question);
    return question;
}

// A question bank is a few elements deep; the document model takes time that grows with the
// square of the depth, so a deeper file is refused before it is built.
void checkDepth(const QByteArray& bytes) {
    // A streaming pass counts open elements and throws at the first start tag deeper than 64,
    // naming its line. At the first XML error it stops quietly, so setContent reports that error
    // with a line and column.
    constexpr int kMaxDepth = 64;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) --depth;
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth)
            throw FormatError(linePosition(int(xml.lineNumber())),
                              QCoreApplication::translate("MoodleXmlFormat", "elements nested deeper than %1")
                                  .arg(kMaxDepth));
    }
}

// The root must be <quiz>; a well-formed file with any other root is refused here.
QDomDocument parse(const QByteArray& bytes) {
    checkDepth(bytes);
    QDomDocument document;
    QString message;
    int line = 0, column = 0;
    if (!document.setContent(bytes, &message, &line, &column))
        throw FormatError(lineColumnPosition(line, column),
                          QCoreApplication::translate("MoodleXmlFormat", "not well-formed XML: %1").arg(message));
    if (document.documentElement().tagName() != "quiz")
        throw FormatError(lineOf(document.documentElement()),
                          QCoreApplication::translate("MoodleXmlFormat",
                                                      "not a Moodle XML question bank: expected <quiz>"));
    return document;
}

void writeText(QXmlStreamWriter& xml, const QString& element, const QByteArray& rtf, const QString& fraction) {
    const HtmlWithPictures html = rtfToHtml(rtf, kPluginFile, 1);
    xml.writeStartElement(element);
    if (!fraction.isEmpty()) xml.writeAttribute("fraction", fraction);
    xml.writeAttribute("format", "html");
    xml.writeTextElement("text", html.html);
    for (const NamedPicture& picture : html.pictures) {
        xml.writeStartElement("file");
        xml.writeAttribute("name", picture.name);
        xml.writeAttribute("path", "/");
        xml.writeAttribute("encoding", "base64");
        xml.writeCharacters(QString::fromLatin1(picture.png.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The name is the first line of the question's plain text or, when that is empty, a numbered
// default. Each question is written as a single-answer multichoice worth one mark with shuffled
// answers, and empty answers are left out.
void writeQuestion(QXmlStreamWriter& xml, const AuthoredQuestion& question, std::size_t number) {
    xml.writeStartElement("question");
    xml.writeAttribute("type", "multichoice");
    xml.writeStartElement("name");
    QString name = firstLine(rtfToPlainText(question.question));
    xml.writeTextElement("text", name.isEmpty() ? QString("Вопрос %1").arg(number) : name);
    xml.writeEndElement();
    writeText(xml, "questiontext", question.question, {});
    xml.writeTextElement("defaultgrade", "1");
    xml.writeTextElement("single", "true");
    xml.writeTextElement("shuffleanswers", "true");
    xml.writeTextElement("answernumbering", "abc");
    for (std::size_t k = 0; k < question.answers.size(); ++k)
        if (!question.answers[k].isEmpty()) writeText(xml, "answer", question.answers[k], k == 0 ? "100" : "0");
    xml.writeEndElement();
}

}  // namespace

// Only direct <question> children of <quiz> are read, and category entries are passed over without
// being added.
ImportResult importMoodleXml(const QByteArray& bytes, const ImportOptions& options) {
    const QDomDocument document = parse(bytes);
    QuestionCollector bank(options);
    const QDomElement quiz = document.documentElement();
    for (QDomElement element = quiz.firstChildElement("question"); !element.isNull();
         element = element.nextSiblingElement("question"))
        if (element.attribute("type") != "category") bank.add(readQuestion(element));
    return bank.take();
}

QByteArray exportMoodleXml(const TestDocument& test) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Auto-formatting indents the output; the whole bank is built in memory before it is returned.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("quiz");
    for (std::size_t i = 0; i < test.questions.size(); ++i) writeQuestion(xml, test.questions[i], i + 1);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Only the first element decides: it must be named quiz. A head that ends or fails before any
// element is not Moodle XML.
bool looksLikeMoodleXml(const QByteArray& head) {
    QXmlStreamReader xml(head);
    while (!xml.atEnd() && !xml.hasError())
        if (xml.readNext() == QXmlStreamReader::StartElement) return xml.name() == QLatin1String("quiz");
    return false;
}
