/*
 * Derives a stable identifier from the machine id file: reads it, checks its form, runs it through
 * a keyed hash and formats half of the result. The same machine id and key give the same answer,
 * so changing the key changes the identifiers.
 */
#include "analytics/identity/HardwareUUIDReader.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

namespace analytics {

namespace {

// Fixed for this application, so its identifier never matches another program's.
constexpr char kApplicationKey[] = "c3f0e1a2-7b54-4d8e-9f61-5a2b9c07d4e3:virelle-analytics";

} // namespace

std::optional<QString> HardwareUUIDReader::platformUUID()
{
    // The second path is also tried when the first file exists but holds no valid id.
    if (auto id = platformUUID(QStringLiteral("/etc/machine-id")))
        return id;
    return platformUUID(QStringLiteral("/var/lib/dbus/machine-id"));
}

std::optional<QString> HardwareUUIDReader::platformUUID(const QString& machineIdPath)
{
    QFile file(machineIdPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray id = file.read(64).trimmed();
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    if (!hex32.match(QString::fromLatin1(id)).hasMatch())
        return std::nullopt;
    const QByteArray mac = QMessageAuthenticationCode::hash(
        QByteArray(kApplicationKey), QByteArray::fromHex(id), QCryptographicHash::Sha256);
    // Sixteen of the 32 hash bytes give 32 hex digits, which the groups of 8, 4, 4, 4 and 12 use
    // up.
    const QString hex = QString::fromLatin1(mac.left(16).toHex()).toUpper();
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(hex.mid(0, 8), hex.mid(8, 4), hex.mid(12, 4), hex.mid(16, 4), hex.mid(20, 12));
}

} // namespace analytics
