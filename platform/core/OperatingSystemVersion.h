/*
 * Holds a version as three numbers that compare as one value.
 */
#pragma once

#include <QString>

#include <compare>

namespace platform {

struct OperatingSystemVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;

    // Declaration order decides: 14.6.1 is less than 15.0.0.
    auto operator<=>(const OperatingSystemVersion&) const = default;
    QString toString() const;
};

} // namespace platform
