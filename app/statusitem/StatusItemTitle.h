#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace memory {
struct MemoryReading;
}

namespace app {

// What the status item shows next to (or, in a tray, inside) its ring for a title mode.
struct StatusItemTitle {
    enum TextSizeType { NoText = 0, PercentText = 1, SizeText = 2 };

    QString text;
    // None for a mode outside 0 to 4: the item keeps its size type.
    std::optional<TextSizeType> sizeType;

    static StatusItemTitle forMode(qint64 mode, const memory::MemoryReading& reading);
    // "100%" from 0.995 on; otherwise the rounded percent, padded to two places ("50%", " 7%").
    static QString formatTitlePercentString(double fraction);
    // Memory sizes in units of 1,024 with a short byte unit and padded fraction digits.
    static QString sizeText(qint64 bytes);
    // The number a square tray icon can hold: the percent without its sign, or the size's
    // number cut to at most three digits ("5.21 GB" → "5.2", "12.3 GB" → "12").
    static QString iconText(const QString& text, TextSizeType type);
    // The unit that goes with that number where the icon has room: "%" for a percent, the size
    // unit's first letter ("5.21 GB" → "G"); empty without one.
    static QString iconUnit(const QString& text, TextSizeType type);
};

} // namespace app
