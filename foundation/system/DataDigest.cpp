/*
 * Turns bytes and texts into hexadecimal and MD5 text, with a fallback for texts that UTF-8 cannot
 * carry.
 */
#include "foundation/system/DataDigest.h"

#include <QCryptographicHash>
#include <QHash>

namespace foundation {

QString DataDigest::hexString(const QByteArray& data)
{
    return QString::fromLatin1(data.toHex());
}

QByteArray DataDigest::md5(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

QString DataDigest::md5Hex(const QString& text)
{
    return hexString(md5(text.toUtf8()));
}

QString DataDigest::md5OrHash(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is one valid character, so both are skipped; any
        // surrogate left over is unpaired.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QString::number(qHash(text));
    }
    return md5Hex(text);
}

} // namespace foundation
