#pragma once

#include <QString>

namespace memory {

// An error a task's script reported in its output (domain "com.zeltrano.bashtask"), or one
// the task machinery met.
struct BashTaskError {
    QString domain;
    int code = 0;
    QString localizedDescription;

    static QString bashTaskDomain() { return QStringLiteral("com.zeltrano.bashtask"); }
    bool operator==(const BashTaskError&) const = default;
};

} // namespace memory
