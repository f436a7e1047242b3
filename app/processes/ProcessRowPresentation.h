#pragma once

#include <QString>

#include <optional>

#include <sys/types.h>

namespace app {

// The selected row's identity, kept across a refresh: its name and pid.
struct ProcessRowPresentation {
    QString pname;
    qint64 ppid = -1;
    bool isHasSelectedProcess = false;

    void configure(const std::optional<QString>& name, qint64 pid)
    {
        if (!name) {
            isHasSelectedProcess = false;
            return;
        }
        pname = *name;
        ppid = pid;
        isHasSelectedProcess = true;
    }
    bool isEqualsToParameters(const std::optional<QString>& name, qint64 pid) const
    {
        return name && *name == pname && pid == ppid;
    }
};

} // namespace app
