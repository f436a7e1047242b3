#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace platform {

// Property-list encoding over libplist. Values map to QVariant as:
// bool ↔ Bool, integer ↔ qlonglong (negatives travel as two's-complement, libplist 2.2 has no
// signed API), real ↔ double, string ↔ QString, data ↔ QByteArray, date ↔ QDateTime (UTC),
// array ↔ QVariantList, dictionary ↔ QVariantMap. Other QVariant types cannot be encoded.
class PropertyList {
public:
    enum class Format { Binary, Xml };

    // Arrays and dictionaries nest at most this deep, in what is read and what is written: libplist
    // and the conversion recurse once per level, and settings files and Info.plist need a handful.
    static constexpr int kMaxNesting = 64;

    static Result<QVariant> decode(const QByteArray& bytes);
    static Result<QByteArray> encode(const QVariant& value, Format format = Format::Binary);

    static Result<QVariant> readFile(const QString& path);
    // Atomic write (temp file in the same folder, fsync, rename).
    static Status writeFile(const QString& path, const QVariant& value, Format format = Format::Binary);

    // Whether the value (recursively) is made only of encodable types, nested within kMaxNesting.
    static bool isEncodable(const QVariant& value);
};

} // namespace platform
