#pragma once

#include <QString>

#include <optional>

namespace promo {

// A value of a downloader's configuration: under which user-defaults key it is stored and which
// descriptor element carries it.
class HTMLDownloaderInitDataValue {
public:
    virtual ~HTMLDownloaderInitDataValue() = default;

    std::optional<QString> prefsKey;
    std::optional<QString> xmlTag;

    bool isValid() const { return prefsKey && xmlTag; }
    bool isValidOrNotSet() const { return isValid() || (!prefsKey && !xmlTag); }
};

} // namespace promo
