#include "RichText.h"

#include "RtfWriter.h"
#include "RtfReader.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <md4c-html.h>

#include <algorithm>
#include <set>

namespace {

// A bank's text may name any file (<img src="/dev/zero">, a FIFO, a private picture), and
// QTextDocument would read it. Its pictures come only from the bank itself; the names it asks
// for beyond those are noted.
class BankTextDocument : public QTextDocument {
public:
    explicit BankTextDocument(QStringList* missing = nullptr) : missing_(missing) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (missing_ != nullptr && type == QTextDocument::ImageResource && asked_.insert(name.toString()).second)
            missing_->append(name.toString());
        return {};
    }

private:
    QStringList* missing_;
    std::set<QString> asked_;
};

QByteArray pngOf(const QTextDocument& document, const QString& name) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    const QImage image =
        resource.canConvert<QImage>() ? resource.value<QImage>() : QImage::fromData(resource.toByteArray());
    if (image.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Gives every picture of the document a new name, returning the pictures by their new names.
std::vector<NamedPicture> renamePictures(QTextDocument& document, const QString& folder, int first) {
    std::vector<NamedPicture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QByteArray png = pngOf(document, format.name());
            if (png.isEmpty()) continue;
            const QString name = QString("picture%1.png").arg(first + int(pictures.size()));
            pictures.push_back({name, png});
            format.setName(folder + name);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return pictures;
}

constexpr int kMaxPictures = 64;  // in one text; no question shows as many
constexpr int kMaxDepth = 64;     // of HTML elements; no question is nested as deep

// Elements that close themselves, or are closed by the next of their kind, add no depth.
bool addsNoDepth(QStringView name) {
    static const QStringList names{"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                                   "source", "track", "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "option"};
    return names.contains(name, Qt::CaseInsensitive);
}

// Qt's HTML reader takes time that grows with the square of the nesting depth, and of the
// number of pictures in a paragraph; a text that no teacher writes so loses the tags beyond the
// bounds, and keeps its text.
QString boundedHtml(const QString& html, int& picturesOverLimit) {
    QString bounded;
    int pictures = 0;
    int depth = 0;
    qsizetype copied = 0;
    for (qsizetype open = html.indexOf('<'); open >= 0; open = html.indexOf('<', open + 1)) {
        const qsizetype close = html.indexOf('>', open);
        if (close < 0) break;
        const bool closing = html[open + 1] == '/';
        qsizetype nameEnd = open + (closing ? 2 : 1);
        while (nameEnd < close && html[nameEnd].isLetterOrNumber()) ++nameEnd;
        const QStringView name = QStringView(html).sliced(open + (closing ? 2 : 1), nameEnd - open - (closing ? 2 : 1));
        const bool picture = !closing && name.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0;
        if (!picture && (name.isEmpty() || addsNoDepth(name) || html[close - 1] == '/')) continue;
        bool beyond = picture && ++pictures > kMaxPictures;
        if (!picture) beyond = closing ? depth > kMaxDepth : ++depth > kMaxDepth;
        if (closing) depth = std::max(depth - 1, 0);
        if (!beyond) continue;
        bounded += QStringView(html).sliced(copied, open - copied);
        copied = close + 1;
        open = close;
    }
    picturesOverLimit = std::max(pictures - kMaxPictures, 0);
    if (copied == 0) return html;
    bounded += QStringView(html).sliced(copied);
    return bounded;
}

// Markdown as HTML, in time linear in its length: Qt's own Markdown reader takes time that grows
// with the square of the number of emphases, code spans and links in a paragraph.
QString markdownToHtml(const QString& markdown) {
    const QByteArray utf8 = markdown.toUtf8();
    QByteArray html;
    const auto append = [](const MD_CHAR* text, MD_SIZE size, void* out) {
        static_cast<QByteArray*>(out)->append(text, qsizetype(size));
    };
    md_html(utf8.constData(), MD_SIZE(utf8.size()), append, &html, MD_DIALECT_GITHUB, 0);
    return QString::fromUtf8(html);
}

QString bodyOf(const QString& html) {
    static const QRegularExpression body("<body[^>]*>(.*)</body>", QRegularExpression::DotMatchesEverythingOption);
    const auto match = body.match(html);
    return match.hasMatch() ? match.captured(1).trimmed() : html;
}

}  // namespace

QByteArray htmlToRtf(const QString& html, const std::map<QString, QImage>& pictures, PicturesNotShown* notShown) {
    PicturesNotShown ignored;
    PicturesNotShown& noted = notShown != nullptr ? *notShown : ignored;
    BankTextDocument document(&noted.missing);
    for (const auto& [name, image] : pictures) document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    document.setHtml(boundedHtml(html, noted.overLimit));
    return writeRtf(document);
}

QByteArray markdownToRtf(const QString& markdown, PicturesNotShown* notShown) {
    return htmlToRtf(markdownToHtml(markdown), {}, notShown);
}

QString htmlToPlainText(const QString& html) {
    BankTextDocument document;
    int picturesOverLimit = 0;
    document.setHtml(boundedHtml(html, picturesOverLimit));
    return document.toPlainText();
}

QString rtfToPlainText(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
}

bool isBlankDocument(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    return document.toPlainText().trimmed().isEmpty();
}

HtmlWithPictures rtfToHtml(const QByteArray& rtf, const QString& pictureFolder, int firstPicture) {
    QTextDocument document;
    readRtf(rtf, document);
    HtmlWithPictures result;
    result.pictures = renamePictures(document, pictureFolder, firstPicture);
    result.html = bodyOf(document.toHtml());
    return result;
}
