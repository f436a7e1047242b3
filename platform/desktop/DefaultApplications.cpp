#include "platform/desktop/DefaultApplications.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#undef signals
#include <glib.h>

namespace platform {

namespace {

// What one folder's lists say of each type.
struct Tweaks {
    QStringList additions;
    QStringList removals;
    QStringList defaults;
};

void expand(QStringList& list, const QStringList& more, const QStringList& blocked)
{
    for (const QString& id : more)
        if (!blocked.contains(id) && !list.contains(id))
            list << id;
}

QString withoutSuffix(QString id)
{
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

QStringList keyList(GKeyFile* file, const char* group, const char* key)
{
    QStringList out;
    gsize n = 0;
    char** values = g_key_file_get_string_list(file, group, key, &n, nullptr);
    for (gsize i = 0; i < n; ++i)
        out << QString::fromUtf8(values[i]);
    g_strfreev(values);
    return out;
}

QStringList keysOf(GKeyFile* file, const char* group)
{
    QStringList out;
    gsize n = 0;
    char** keys = g_key_file_get_keys(file, group, &n, nullptr);
    for (gsize i = 0; i < n; ++i)
        out << QString::fromUtf8(keys[i]);
    g_strfreev(keys);
    return out;
}

// One list file. Only a folder's plain lists may add or remove associations; a desktop's own
// list and defaults.list name defaults alone.
void readList(const QString& path, const char* addedGroup, bool tweaksPermitted,
    const std::function<QString(const QString&)>& unalias, QHash<QString, Tweaks>& tweaks)
{
    GKeyFile* file = g_key_file_new();
    if (g_key_file_load_from_file(file, QFile::encodeName(path).constData(), G_KEY_FILE_NONE, nullptr)) {
        if (tweaksPermitted) {
            for (const QString& type : keysOf(file, addedGroup)) {
                Tweaks& t = tweaks[unalias(type)];
                expand(t.additions, keyList(file, addedGroup, type.toUtf8().constData()), t.removals);
            }
            for (const QString& type : keysOf(file, "Removed Associations")) {
                Tweaks& t = tweaks[unalias(type)];
                expand(t.removals, keyList(file, "Removed Associations", type.toUtf8().constData()), t.additions);
            }
        }
        for (const QString& type : keysOf(file, "Default Applications")) {
            Tweaks& t = tweaks[unalias(type)];
            expand(t.defaults, keyList(file, "Default Applications", type.toUtf8().constData()), {});
        }
    }
    g_key_file_free(file);
}

// "<child> <parent>" or "<alias> <type>" lines of the shared MIME folders.
QList<QPair<QString, QString>> pairs(const QStringList& folders, const QString& name)
{
    QList<QPair<QString, QString>> out;
    for (const QString& folder : folders) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() == 2 && !line.startsWith('#'))
                out.append({QString::fromUtf8(words[0]), QString::fromUtf8(words[1])});
        }
    }
    return out;
}

} // namespace

DefaultApplications::DefaultApplications(
    QList<Folder> lists, QStringList mime, QStringList desktops, const DesktopEntryRegistry& installed)
    : m_lists(std::move(lists)), m_mime(std::move(mime)), m_desktops(std::move(desktops)), m_installed(installed)
{
}

QList<DefaultApplications::Folder> DefaultApplications::systemListFolders()
{
    QList<Folder> out;
    for (const QString& path : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        out.append({path, true});
    for (const QString& path : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        out.append({path, false});
    return out;
}

QStringList DefaultApplications::systemMimeFolders()
{
    QStringList out;
    for (const QString& path : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        out << QDir(path).filePath(QStringLiteral("mime"));
    return out;
}

QStringList DefaultApplications::currentDesktops()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString DefaultApplications::unaliased(const QString& type) const
{
    for (const auto& [alias, canonical] : pairs(m_mime, QStringLiteral("aliases")))
        if (alias == type)
            return canonical;
    return type;
}

QStringList DefaultApplications::parentsOf(const QString& type) const
{
    QStringList out;
    for (const auto& [child, parent] : pairs(m_mime, QStringLiteral("subclasses")))
        if (child == type && !out.contains(parent))
            out << parent;
    return out;
}

QString DefaultApplications::forContentType(const QString& contentType) const
{
    if (contentType.isEmpty())
        return {};
    // The type, then its parents, each once.
    QStringList types{unaliased(contentType)};
    for (qsizetype i = 0; i < types.size(); ++i)
        for (const QString& parent : parentsOf(types.at(i)))
            if (!types.contains(parent))
                types << parent;

    const auto unalias = [this](const QString& t) { return unaliased(t); };
    QList<QHash<QString, Tweaks>> tweaks;
    QList<QSet<QString>> ids; // each applications folder's own ids; none for a config folder
    for (const Folder& folder : m_lists) {
        QHash<QString, Tweaks> mine;
        const QDir dir(folder.path);
        for (const QString& desktop : m_desktops)
            readList(dir.filePath(desktop + QStringLiteral("-mimeapps.list")), "Added Associations", false, unalias, mine);
        readList(dir.filePath(QStringLiteral("mimeapps.list")), "Added Associations", true, unalias, mine);
        QSet<QString> own;
        if (!folder.config) {
            readList(dir.filePath(QStringLiteral("defaults.list")), "Added Associations", false, unalias, mine);
            readList(dir.filePath(QStringLiteral("mimeinfo.cache")), "MIME Cache", true, unalias, mine);
            for (const auto& pair : XdgDesktopEntryRegistry::fileIds({folder.path}))
                own.insert(pair.first + QStringLiteral(".desktop"));
        }
        tweaks << mine;
        ids << own;
    }
    // An association of a folder names its own file: one that a folder before it also holds is
    // that folder's.
    const auto masked = [&](qsizetype folder, const QString& id) {
        for (qsizetype i = 0; i < folder; ++i)
            if (ids.at(i).contains(id))
                return true;
        return false;
    };

    QStringList blocked;
    for (const QString& type : types) {
        QStringList results;
        for (const auto& mine : tweaks)
            expand(results, mine.value(type).defaults, {});
        for (qsizetype i = 0; i < tweaks.size(); ++i) {
            const Tweaks t = tweaks.at(i).value(type);
            for (const QString& id : t.additions)
                if (!masked(i, id) && !blocked.contains(id) && !results.contains(id))
                    results << id;
            for (const QString& id : t.removals)
                if (!masked(i, id) && !blocked.contains(id) && !results.contains(id))
                    blocked << id;
        }
        for (const QString& id : results)
            if (m_installed.entryForId(withoutSuffix(id)))
                return withoutSuffix(id);
    }
    return {};
}

} // namespace platform
