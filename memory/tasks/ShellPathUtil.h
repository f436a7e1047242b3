#pragma once

#include "memory/tasks/ShellPath.h"

namespace memory {

class ShellPathUtil {
public:
    static QString shelledPath(const QString& path) { return ShellPath(path).doubleQuoted(); }
    static QString singleQuoted(const QString& path) { return ShellPath(path).singleQuoted(); }
};

} // namespace memory
