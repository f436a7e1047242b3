#include "platform/desktop/DesktopEntry.h"

#include "platform/desktop/DesktopEntryText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace platform {

namespace {

QString fromUtf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

QString idFromFileId(QString fileId)
{
    if (fileId.endsWith(QLatin1String(".desktop")))
        fileId.chop(8);
    return fileId;
}

DesktopEntry entryFrom(GDesktopAppInfo* info, const QString& fileId)
{
    DesktopEntry e;
    e.id = idFromFileId(fileId);
    e.path = fromUtf8(g_desktop_app_info_get_filename(info));
    e.name = fromUtf8(g_app_info_get_name(G_APP_INFO(info)));
    char* icon = g_desktop_app_info_get_string(info, "Icon");
    e.iconName = fromUtf8(icon);
    g_free(icon);
    char* exec = g_desktop_app_info_get_string(info, "Exec");
    e.exec = fromUtf8(exec);
    g_free(exec);
    char* tryExec = g_desktop_app_info_get_string(info, "TryExec");
    e.tryExec = fromUtf8(tryExec);
    g_free(tryExec);
    e.noDisplay = g_desktop_app_info_get_nodisplay(info);
    return e;
}

} // namespace

QString DesktopEntry::execProgram() const
{
    // "env VAR=x program …" starts program.
    const QStringList words = DesktopEntryText::execArguments(exec);
    if (words.isEmpty())
        return {};
    if (QFileInfo(words.first()).fileName() != QLatin1String("env"))
        return words.first();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (!word.startsWith(QLatin1Char('-')) && !word.contains(QLatin1Char('=')))
            return word;
    }
    return {};
}

std::optional<DesktopEntry> DesktopEntryRegistry::entryForId(const QString& id) const
{
    for (const DesktopEntry& e : allEntries())
        if (e.id == id)
            return e;
    return std::nullopt;
}

GioDesktopEntryRegistry::GioDesktopEntryRegistry(QStringList folders) : m_folders(std::move(folders)) {}

QStringList GioDesktopEntryRegistry::folders() const
{
    if (!m_folders.isEmpty())
        return m_folders;
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<DesktopEntry> GioDesktopEntryRegistry::readFile(const QString& path)
{
    // Read as a key file: GIO's loader also refuses entries whose programs are not installed,
    // which a folder of given entries must not depend on.
    GKeyFile* file = g_key_file_new();
    std::optional<DesktopEntry> result;
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    if (g_key_file_load_from_file(file, QFile::encodeName(path).constData(), G_KEY_FILE_NONE, nullptr)
        && g_key_file_has_group(file, group)) {
        auto text = [&](const char* key, bool localized) {
            char* v = localized ? g_key_file_get_locale_string(file, group, key, nullptr, nullptr)
                                : g_key_file_get_string(file, group, key, nullptr);
            QString out = fromUtf8(v);
            g_free(v);
            return out;
        };
        auto flag = [&](const char* key) { return bool(g_key_file_get_boolean(file, group, key, nullptr)); };
        if (text(G_KEY_FILE_DESKTOP_KEY_TYPE, false) == QLatin1String("Application")
            && !flag(G_KEY_FILE_DESKTOP_KEY_HIDDEN)) {
            DesktopEntry e;
            e.id = idFromFileId(QFileInfo(path).fileName());
            e.path = QFileInfo(path).absoluteFilePath();
            e.name = text(G_KEY_FILE_DESKTOP_KEY_NAME, true);
            e.iconName = text(G_KEY_FILE_DESKTOP_KEY_ICON, false);
            e.exec = text(G_KEY_FILE_DESKTOP_KEY_EXEC, false);
            e.tryExec = text(G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, false);
            e.noDisplay = flag(G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY);
            result = e;
        }
    }
    g_key_file_free(file);
    return result;
}

QList<DesktopEntry> GioDesktopEntryRegistry::allEntries() const
{
    QList<DesktopEntry> result;
    if (!m_folders.isEmpty()) {
        for (const QString& folder : m_folders) {
            const QStringList files = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
            for (const QString& f : files)
                if (auto e = readFile(QDir(folder).filePath(f)))
                    result.append(*e);
        }
        return result;
    }
    GList* all = g_app_info_get_all();
    for (GList* l = all; l; l = l->next) {
        GAppInfo* app = G_APP_INFO(l->data);
        // A Hidden entry stands for a deleted one.
        if (G_IS_DESKTOP_APP_INFO(app) && !g_desktop_app_info_get_is_hidden(G_DESKTOP_APP_INFO(app)))
            result.append(entryFrom(G_DESKTOP_APP_INFO(app), fromUtf8(g_app_info_get_id(app))));
    }
    g_list_free_full(all, g_object_unref);
    return result;
}

std::optional<DesktopEntry> GioDesktopEntryRegistry::entryForId(const QString& id) const
{
    if (!m_folders.isEmpty())
        return DesktopEntryRegistry::entryForId(id);
    const QByteArray fileId = (id + QLatin1String(".desktop")).toUtf8();
    GDesktopAppInfo* info = g_desktop_app_info_new(fileId.constData());
    if (!info)
        return std::nullopt;
    DesktopEntry e = entryFrom(info, QString::fromUtf8(fileId));
    g_object_unref(info);
    return e;
}

} // namespace platform
