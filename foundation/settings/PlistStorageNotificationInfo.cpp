/*
 * Converts a notice record to compact JSON text and back, so that it can travel as a plain string.
 * The sender's identifier is the one required member.
 */
#include "foundation/settings/PlistStorageNotificationInfo.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace foundation {

QString PlistStorageNotificationInfo::toJsonText() const
{
    QJsonObject o;
    o.insert(QStringLiteral("senderIdentifier"), senderIdentifier);
    if (senderAddressIdentifier)
        o.insert(QStringLiteral("senderAddressIdentifier"), *senderAddressIdentifier);
    // A present but empty key is still written, so it comes back as empty text and not as none,
    // which would mean any key.
    if (key)
        o.insert(QStringLiteral("key"), *key);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<PlistStorageNotificationInfo> PlistStorageNotificationInfo::fromJsonText(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // An array parses without error, so the object test is needed too: [] is refused here, {} at
    // the sender check.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue sender = o.value(QStringLiteral("senderIdentifier"));
    if (!sender.isString())
        return std::nullopt;
    PlistStorageNotificationInfo info;
    info.senderIdentifier = sender.toString();
    const QJsonValue address = o.value(QStringLiteral("senderAddressIdentifier"));
    if (address.isString())
        info.senderAddressIdentifier = address.toString();
    const QJsonValue key = o.value(QStringLiteral("key"));
    if (key.isString())
        info.key = key.toString();
    return info;
}

} // namespace foundation
