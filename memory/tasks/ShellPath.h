#pragma once

#include <QString>

namespace memory {

// A path put into script text so the shell reads it literally.
struct ShellPath {
    QString raw; // as given
    QString value; // raw with \ " $ ` escaped, for use inside double quotes

    explicit ShellPath(QString path);
    // "value"
    QString doubleQuoted() const;
    // 'raw' with each ' written as '\''
    QString singleQuoted() const;
};

} // namespace memory
