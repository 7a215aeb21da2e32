#include "TextDecoding.h"

#include "Cp1251.h"
#include "FilePositions.h"
#include "ImportReport.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// The first byte that is not part of valid UTF-8, or -1.
qsizetype firstInvalidUtf8(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size()) return i;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return i;
        i += length;
    }
    return -1;
}

QString decodeUtf16(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw FormatError(bytePosition(0), QCoreApplication::translate("TextDecoding", "broken UTF-16 text"));
    return text;
}

bool isControl(char16_t c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// UTF-16 saved without a byte-order mark: the high bytes of its Latin letters, digits, spaces and
// line ends are zeros, all on the same side of each pair; no other text holds zero bytes.
QString decodeUnmarkedUtf16(const QByteArray& bytes) {
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++(i % 2 == 0 ? even : odd);
    const QString notText = QCoreApplication::translate(
        "TextDecoding", "holds zero bytes: not a text file, nor UTF-16 text");
    if (bytes.size() % 2 != 0 || (even > 0 && odd > 0)) throw FormatError(bytePosition(bytes.indexOf('\0')), notText);
    const QString text = decodeUtf16(bytes, odd > 0 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isControl(text[i].unicode())) throw FormatError(bytePosition(2 * i), notText);
    return text;
}

}  // namespace

QString decodeBankText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray rest = bytes.mid(3);
        if (const qsizetype bad = firstInvalidUtf8(rest); bad >= 0)
            throw FormatError(bytePosition(bad + 3),
                              QCoreApplication::translate("TextDecoding", "marked as UTF-8 but is not valid UTF-8"));
        return QString::fromUtf8(rest);
    }
    if (bytes.startsWith("\xFF\xFE")) return decodeUtf16(bytes, QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF")) return decodeUtf16(bytes, QStringConverter::Utf16BE);
    if (bytes.contains('\0')) return decodeUnmarkedUtf16(bytes);
    const qsizetype bad = firstInvalidUtf8(bytes);
    if (bad < 0) return QString::fromUtf8(bytes);
    // cp1251 has no character 0x98, and no text holds control bytes other than tab and line ends.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0x98 || (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r'))
            throw FormatError(bytePosition(i), QCoreApplication::translate(
                                                   "TextDecoding", "unknown text encoding: neither UTF-8 nor cp1251"));
    }
    return fromCp1251(bytes.toStdString());
}

QString decodeTextHead(const QByteArray& head) {
    // The head may end inside a character: it is tried whole, then cut after its last line end
    // (a UTF-16 one is two bytes long).
    const qsizetype end = head.lastIndexOf('\n');
    for (const qsizetype length : {head.size(), end + 1, end + 2}) {
        if (length <= 0 || length > head.size()) continue;
        try {
            return decodeBankText(head.first(length));
        } catch (const FormatError&) {
        }
    }
    return {};
}
