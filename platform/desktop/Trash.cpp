#include "platform/desktop/Trash.h"

#include <QFile>

#undef signals
#include <gio/gio.h>

namespace platform {

Status Trash::trashItem(const QString& path)
{
    GFile* file = g_file_new_for_path(QFile::encodeName(path).constData());
    GError* error = nullptr;
    const bool ok = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (ok)
        return Status::success();
    const QString reason = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    g_clear_error(&error);
    return Status::failure(path + QStringLiteral(": ") + reason);
}

} // namespace platform
