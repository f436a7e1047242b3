#pragma once

#include "platform/core/update/AppcastItem.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform::update {

// An RSS update feed. Items need a version (a `version` element or an enclosure's `version`
// attribute, in any namespace) and a web page link; others are skipped.
class Appcast {
public:
    static std::optional<Appcast> parse(const QByteArray& xml, QString* error = nullptr);
    const std::vector<AppcastItem>& items() const { return m_items; }
    // The newest item whose version is above `currentVersion`, none when there is none.
    std::optional<AppcastItem> bestItemNewerThan(const QString& currentVersion) const;

    // Dotted versions compared part by part as numbers; "1.10" > "1.9", "2" == "2.0".
    static int compareVersions(const QString& a, const QString& b);

private:
    std::vector<AppcastItem> m_items;
};

} // namespace platform::update
