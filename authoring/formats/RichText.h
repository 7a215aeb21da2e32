#pragma once
// Conversions between the documents of a test (RTF bytes) and the texts of question banks.
#include "RtfWriter.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QTextDocument;

// The pictures a text shows that its document leaves out.
struct PicturesNotShown {
    QStringList missing;  // named by the text and not given, each once
    int overLimit = 0;    // beyond the most a text keeps; Qt lays out many pictures in quadratic time
};

// Pictures are found by the names the HTML's <img src> uses; no file is ever read.
QByteArray htmlToRtf(const QString& html, const std::map<QString, QImage>& pictures = {},
                     PicturesNotShown* notShown = nullptr);
QByteArray markdownToRtf(const QString& markdown, PicturesNotShown* notShown = nullptr);
QString htmlToPlainText(const QString& html);
QString rtfToPlainText(const QByteArray& rtf);  // pictures leave no mark
bool isBlankDocument(const QByteArray& rtf);   // no text but spaces, and no picture

struct NamedPicture {
    QString name;
    QByteArray png;
};

struct HtmlWithPictures {
    QString html;  // the body's content; <img src> is pictureFolder + name
    std::vector<NamedPicture> pictures;
};

// Pictures are named picture1.png, picture2.png, ... after firstPicture.
HtmlWithPictures rtfToHtml(const QByteArray& rtf, const QString& pictureFolder, int firstPicture);
