#pragma once

#include <QByteArray>
#include <QString>

namespace foundation {

// Hexadecimal and MD5 text of bytes and texts.
class DataDigest {
public:
    // Lower-case, two digits per byte, no separator.
    static QString hexString(const QByteArray& data);
    // The 16-byte MD5 digest.
    static QByteArray md5(const QByteArray& data);
    // hexString of the MD5 of the text's UTF-8 bytes.
    static QString md5Hex(const QString& text);
    // md5Hex, or the decimal hash of the text when it has no UTF-8 form (a lone surrogate).
    static QString md5OrHash(const QString& text);
};

// U+00A0.
inline const QString nonBreakingSpace = QString(QChar(0x00A0));

} // namespace foundation
