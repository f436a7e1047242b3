#pragma once

#include <QString>

#include <optional>

namespace foundation {

// Runs one command line and gives back its output.
class ZTLiteShellManager {
public:
    virtual ~ZTLiteShellManager() = default;
    virtual std::optional<QString> run(const QString& commandLine) = 0;
};

} // namespace foundation
