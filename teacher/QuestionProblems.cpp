#include "QuestionProblems.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace {

// The size the picture takes in the file: PNG bytes as the editor stores it.
qsizetype storedPictureBytes(const QTextDocument& document, const QTextImageFormat& format) {
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    if (image.isNull()) return 0;
    // A picture far below the limit needs no encoding to tell.
    if (image.sizeInBytes() < LargestPictureBytes) return image.sizeInBytes();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.size();
}

bool hasLargePicture(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && storedPictureBytes(document, format.toImageFormat()) > LargestPictureBytes)
                return true;
        }
    return false;
}

}  // namespace

namespace {

QString translated(const char* text, int n = -1) { return QCoreApplication::translate("QuestionProblems", text, nullptr, n); }

// Answer boxes are filled from the first: a gap shifts the boxes of the answers after it, and an
// empty first box is a right answer nobody can choose.
void addAnswerFlags(const std::array<const QTextDocument*, 6>& documents, QuestionFlags& flags) {
    QSet<QString> texts;
    bool gap = false, gapBeforeFilled = false, equal = false;
    int filled = 0;
    for (std::size_t slot = 1; slot < documents.size(); ++slot) {
        const QTextDocument& answer = *documents[slot];
        if (answer.isEmpty()) {
            gap = true;
            continue;
        }
        ++filled;
        gapBeforeFilled = gapBeforeFilled || gap;
        const QString text = answer.toPlainText().trimmed();
        equal = equal || (!text.isEmpty() && texts.contains(text));
        texts.insert(text);
    }
    if (documents[1]->isEmpty()) flags.problems << translated("The right answer (answer 1) is empty");
    else if (gapBeforeFilled) flags.problems << translated("An empty answer stands before a filled one");
    if (equal) flags.problems << translated("Two answers are equal");
    if (filled < 5) flags.information << translated("%n answer(s); the other boxes stay empty", filled);
}

}  // namespace

QuestionFlags questionFlags(const std::array<const QTextDocument*, 6>& documents) {
    QuestionFlags flags;
    if (documents[0]->isEmpty()) flags.problems << translated("The question is empty");
    addAnswerFlags(documents, flags);
    const bool largePicture = std::any_of(documents.begin(), documents.end(),
                                          [](const QTextDocument* document) { return hasLargePicture(*document); });
    if (largePicture) flags.problems << translated("A picture is larger than 1 MB");
    return flags;
}
