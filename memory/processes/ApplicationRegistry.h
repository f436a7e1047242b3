#pragma once

#include "memory/processes/DesktopApplication.h"

#include <optional>

// Finds installed applications by desktop id or by the program a process runs. The process list
// reaches desktop entries only through this, so tests can stand in for the installed set.
class ApplicationRegistry {
public:
    virtual ~ApplicationRegistry();
    // `id` with or without ".desktop".
    virtual std::optional<DesktopApplication> applicationForDesktopId(const QString& id) = 0;
    // `executable` is an absolute program path (the target of /proc/<pid>/exe).
    virtual std::optional<DesktopApplication> applicationForExecutable(const QString& executable) = 0;
    // Read the installed set again at the next look.
    virtual void reload() {}
};
