#pragma once

#include "promo/feeds/HTMLDownloaderInitDataValue.h"

#include <QString>

#include <optional>

namespace promo {

// A text of the configuration with its built-in value.
class HTMLDownloaderInitDataStringValue : public HTMLDownloaderInitDataValue {
public:
    std::optional<QString> embeddedValue;
};

} // namespace promo
