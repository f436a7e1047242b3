#pragma once

#include <QString>

namespace diskaccess {

// The title of the preferences' access tab: looked up once, then kept for the process.
class ZTDiskAccessTabName {
public:
    ZTDiskAccessTabName() = delete;
    static const QString& name();
};

} // namespace diskaccess
