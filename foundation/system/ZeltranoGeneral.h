#pragma once

#include <QString>

namespace foundation {

class ZeltranoGeneral {
public:
    ZeltranoGeneral() = delete;
    // The maker's signing-team identifier: the main bundle's TeamIdentifierPrefix without its
    // trailing ".", so it always matches the application-group identifier built from that prefix.
    static QString teamIdentifier();
};

} // namespace foundation
