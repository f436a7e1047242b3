/*
 * Ends a listed application after checking that it still exists and belongs to the calling user.
 * The checks come before the signal, so a refused row never has one sent.
 */
#include "app/processes/ProcessQuitter.h"

#include <QFileInfo>

#include <unistd.h>

#include "memory/processes/ProcessRow.h"
#include "platform/desktop/RunningApplication.h"

using namespace memory;

namespace app {

qint64 ProcessQuitter::ownerOf(qint64 pid, const QString& procRoot)
{
    const QFileInfo info(QStringLiteral("%1/%2").arg(procRoot).arg(pid));
    if (!info.exists())
        return -1;
    // Widened to 64 bits so that no user id can coincide with the -1 for a missing process.
    return qint64(info.ownerId());
}

ProcessQuitter::Result ProcessQuitter::quit(const ProcessRow& row, bool forced, const QString& procRoot)
{
    if (!row.app || row.pid <= 0 || row.app->isTerminated())
        return Result::Gone;
    const qint64 owner = ownerOf(row.pid, procRoot);
    if (owner < 0)
        return Result::Gone;
    if (owner != qint64(::getuid()))
        return Result::OtherUser;
    platform::RunningApplication app;
    app.pid = row.pid;
    app.startTime = row.app->startTime;
    const bool sent = forced ? app.forceTerminate() : app.terminate();
    // After a failed send the process is looked at again: one that ended in the meantime counts as
    // Gone, and only one still running as Refused.
    return sent ? Result::Sent : (app.isTerminated() ? Result::Gone : Result::Refused);
}

} // namespace app
