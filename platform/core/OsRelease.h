#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace platform {

// The operating system's identification from os-release(5): "/etc/os-release", else
// "/usr/lib/os-release". Values may be quoted; backslash escapes are honoured.
class OsRelease {
public:
    static constexpr const char* kDefaultPath = "/etc/os-release";
    static constexpr const char* kFallbackPath = "/usr/lib/os-release";

    // The variables of the file; none when neither file can be read.
    static std::optional<QMap<QString, QString>> read(const QString& path = QString());
    static QMap<QString, QString> parse(const QByteArray& text);
    // PRETTY_NAME; without it NAME and VERSION (or VERSION_ID); without those "Linux", the
    // default os-release(5) gives. Never empty.
    static QString prettyName(const QString& path = QString());
};

} // namespace platform
