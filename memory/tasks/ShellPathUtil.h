#pragma once

#include "memory/tasks/ShellPath.h"

class ShellPathUtil {
public:
    static QString shelledPath(const QString& path) { return ShellPath(path).doubleQuoted(); }
    static QString singleQuoted(const QString& path) { return ShellPath(path).singleQuoted(); }
};
