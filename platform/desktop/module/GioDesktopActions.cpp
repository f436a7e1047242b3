// The desktop module: the one place that links GIO. The program loads it (DesktopActionsModule)
// the first time the user trashes, opens or launches something.
#include "platform/desktop/DesktopActions.h"

#include <QFile>

#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace {

// Copies the text before freeing the error and leaves the caller's pointer null. A call that
// failed without setting an error yields the fixed text.
QString takeMessage(GError*& error)
{
    const QString message = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    g_clear_error(&error);
    return message;
}

class GioDesktopActions final : public platform::DesktopActions {
public:
    platform::Status trash(const QString& path) const override
    {
        // The path is encoded the way Qt encodes file names, and GIO keeps its own copy of it. The
        // file object can be released right after the call because g_file_trash is synchronous.
        GFile* file = g_file_new_for_path(QFile::encodeName(path).constData());
        GError* error = nullptr;
        const bool ok = g_file_trash(file, nullptr, &error);
        g_object_unref(file);
        if (ok)
            return platform::Status::success();
        return platform::Status::failure(path + QStringLiteral(": ") + takeMessage(error));
    }

    platform::Status openUri(const QByteArray& uri) const override
    {
        GError* error = nullptr;
        // The error is set only on failure, so success has nothing to free.
        if (g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error))
            return platform::Status::success();
        return platform::Status::failure(takeMessage(error));
    }

    platform::Status launchEntry(const QString& entryPath) const override
    {
        // Null when the file cannot be loaded as an application entry; no GError comes with it,
        // hence the message of our own.
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath).constData());
        if (!info)
            return platform::Status::failure(entryPath + QStringLiteral(": not an application the desktop starts"));
        GError* error = nullptr;
        // Launched with no files and no launch context; info must stay alive until the call
        // returns.
        const bool ok = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
        g_object_unref(info);
        if (ok)
            return platform::Status::success();
        return platform::Status::failure(takeMessage(error));
    }

    QString entryExecutable(const QString& entryPath) const override
    {
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath).constData());
        if (!info)
            return {};
        // The string belongs to info, so it is copied into a QString before the unref.
        const char* exe = g_app_info_get_executable(G_APP_INFO(info));
        const QString out = exe ? QString::fromUtf8(exe) : QString();
        g_object_unref(info);
        return out;
    }
};

} // namespace

// C linkage keeps the name unmangled and the visibility exports it, so the symbol can be looked up
// by name after loading.
extern "C" __attribute__((visibility("default"))) const platform::DesktopActions* virelleDesktopActions()
{
    // One stateless object serves all callers and lives as long as the module; the pointer is
    // borrowed and must not be deleted.
    static const GioDesktopActions actions;
    return &actions;
}
