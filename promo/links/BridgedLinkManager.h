#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace promo {

// Link look-ups by raw number for the older callers; a number that names no link gives none
// (or the empty text).
class BridgedLinkManager {
public:
    static std::optional<QUrl> urlForLinkType(qint64 type);
    static QString strForLinkType(qint64 type);
};

} // namespace promo
