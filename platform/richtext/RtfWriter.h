#pragma once
// Writes a QTextDocument as RTF that word processors and readRtf() read back: code page 1251
// text (\uN for anything outside it), font and colour tables, character and paragraph formats,
// lists, tables and PNG or JPEG pictures. A picture that was read and not changed since is
// written with the bytes it was read from (see PictureSource.h).
#include "PictureSource.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QTextDocument;

QByteArray writeRtf(const QTextDocument& document);

// A document of plain text; each line break (LF, CR LF or CR) starts a paragraph.
QByteArray plainTextToRtf(const QString& text);

// A picture kept in the bytes it came from (PNG or JPEG), below a paragraph of `text` unless
// that is empty. `shown` is its size on the page in pixels; empty means the image's own size.
// An empty result means the bytes are no picture.
QByteArray pictureToRtf(const QString& text, const PictureSource& picture, QSize shown = {});
