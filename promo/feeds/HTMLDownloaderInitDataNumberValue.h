#pragma once

#include "promo/feeds/HTMLDownloaderInitDataValue.h"

#include <QtGlobal>

namespace promo {

// A number of the configuration with its built-in value.
class HTMLDownloaderInitDataNumberValue : public HTMLDownloaderInitDataValue {
public:
    double embeddedValue = 0;

    qint32 embeddedIntValue() const { return static_cast<qint32>(embeddedValue); }
    void setEmbeddedIntValue(qint32 value) { embeddedValue = value; }
};

} // namespace promo
