#include "QuestionTextEdit.h"

#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QUuid>

namespace {

QImage pictureOf(const QVariant& resource) {
    if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

// Pictures pasted as HTML name a file or a data: URL, read when first shown. Their pixels go into
// the document, so a picture is saved even when its file is gone by then.
void keepLinkedPictures(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant resource = document.resource(QTextDocument::ImageResource, name);
            if (resource.typeId() == QMetaType::QImage) continue;
            const QImage picture = pictureOf(resource);
            if (!picture.isNull()) document.addResource(QTextDocument::ImageResource, name, picture);
        }
}

}  // namespace

void insertPicture(QTextEdit& edit, const QImage& image) {
    const QUrl name(QString("picture-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    edit.document()->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(image.width());
    format.setHeight(image.height());
    edit.textCursor().insertImage(format);
}

bool QuestionTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

// A picture alone, as a browser or a drawing program copies it, goes in as a picture; HTML and
// text as the text edit reads them, with their pictures kept.
void QuestionTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasImage() && !source->hasHtml()) {
        const QImage picture = qvariant_cast<QImage>(source->imageData());
        if (!picture.isNull()) insertPicture(*this, picture);
        return;
    }
    QTextEdit::insertFromMimeData(source);
    keepLinkedPictures(*document());
}
