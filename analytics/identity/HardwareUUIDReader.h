#pragma once

#include <QString>

#include <optional>

namespace analytics {

// This machine's identifier for analytics. The machine id must not leave the machine as it is
// (machine-id(5)): the answer is an application-keyed HMAC-SHA256 of it, written like a UUID.
class HardwareUUIDReader {
public:
    static std::optional<QString> platformUUID();
    // Test seam: the machine-id file to read.
    static std::optional<QString> platformUUID(const QString& machineIdPath);
};

} // namespace analytics
