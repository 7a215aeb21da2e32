#include "QuestionProblems.h"

#include <QBuffer>
#include <QCoreApplication>  // Q_DECLARE_TR_FUNCTIONS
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

// The context of the list's texts in the translations.
struct QuestionProblems {
    Q_DECLARE_TR_FUNCTIONS(QuestionProblems)
};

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
    if (documents[1]->isEmpty())
        flags.problems << QuestionProblems::tr("The right answer (answer 1) is empty");
    else if (gapBeforeFilled)
        flags.problems << QuestionProblems::tr("An empty answer stands before a filled one");
    if (equal) flags.problems << QuestionProblems::tr("Two answers are equal");
    if (filled < 5)
        flags.information << QuestionProblems::tr("%n answer(s); the other boxes stay empty", nullptr, filled);
}

}  // namespace

QuestionFlags questionFlags(const std::array<const QTextDocument*, 6>& documents) {
    QuestionFlags flags;
    if (documents[0]->isEmpty()) flags.problems << QuestionProblems::tr("The question is empty");
    addAnswerFlags(documents, flags);
    const bool largePicture = std::any_of(documents.begin(), documents.end(),
                                          [](const QTextDocument* document) { return hasLargePicture(*document); });
    if (largePicture) flags.problems << QuestionProblems::tr("A picture is larger than 1 MB");
    return flags;
}
