#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace foundation {

// The record every cross-storage notice carries, as JSON text with the members
// "senderIdentifier", "senderAddressIdentifier" and "key" (absent optionals left out).
struct PlistStorageNotificationInfo {
    QString senderIdentifier;
    std::optional<QString> senderAddressIdentifier;
    std::optional<QString> key;

    QString toJsonText() const;
    // None for text that is not a JSON object or lacks a text "senderIdentifier"; members of the
    // wrong type count as absent and unknown members are ignored.
    static std::optional<PlistStorageNotificationInfo> fromJsonText(const QString& text);

    bool operator==(const PlistStorageNotificationInfo&) const = default;
};

} // namespace foundation
