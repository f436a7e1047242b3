#pragma once

#include <QString>

#include <sys/types.h>

namespace memory {
struct ProcessRow;
}

namespace app {

// Quits the application of a row. The signal reaches only the very process that was listed
// (pinned by a pidfd and checked by its start time) and only one of this user.
class ProcessQuitter {
public:
    enum class Result { Sent, Gone, OtherUser, Refused };

    // `procRoot` for tests.
    static Result quit(const memory::ProcessRow& row, bool forced, const QString& procRoot = QStringLiteral("/proc"));
    // The owner of /proc/<pid>; -1 when the process is gone.
    static qint64 ownerOf(qint64 pid, const QString& procRoot = QStringLiteral("/proc"));
};

} // namespace app
