#pragma once

#include "foundation/system/ZTCommonShellInfoRequestType.h"

#include <QString>

#include <optional>

namespace foundation {

// Facts the system only offers as command output.
class ZTCommonShellInfoRequest {
public:
    ZTCommonShellInfoRequest() = delete;
    static QString commandLine(ZTCommonShellInfoRequestType type);
    static std::optional<QString> makeRequestWithType(ZTCommonShellInfoRequestType type);
    // Runs the text as shell code: give it fixed command lines only.
    static std::optional<QString> makeRequestWithShellCommand(const QString& commandLine);
};

} // namespace foundation
