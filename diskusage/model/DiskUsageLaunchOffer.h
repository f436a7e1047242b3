#pragma once

#include <QString>

namespace diskusage {

// What a category row's button offers: to open the application that takes the category's job
// over (named as its own desktop entry names it), to get one from its product page, or nothing.
struct DiskUsageLaunchOffer {
    enum class Kind { none, open, get };

    Kind kind = Kind::none;
    QString appName;

    static DiskUsageLaunchOffer open(QString name) { return {Kind::open, std::move(name)}; }
    static DiskUsageLaunchOffer get(QString name) { return {Kind::get, std::move(name)}; }
    bool operator==(const DiskUsageLaunchOffer&) const = default;
};

} // namespace diskusage
