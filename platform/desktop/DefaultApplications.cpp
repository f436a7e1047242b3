/*
 * Finds the default application for a content type from the MIME association lists of the
 * desktop's folders. forContentType() serves cached answers or reads the lists into Tables, from
 * which answer() tries the type and then its parents. Among associations, what an earlier folder
 * says is kept over a later one. A watcher event or reload() marks the tables stale, and the next
 * lookup reads them again. Files are read outside the lock, and an epoch counter tells whether a
 * result may still be cached.
 */
#include "platform/desktop/DefaultApplications.h"

#include "platform/core/FileWatcher.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/SmallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The first mention keeps its place, so calling this for one list after another leaves the ids
    // in order of priority.
    for (const QString& id : more)
        if (!blocked.contains(id) && !list.contains(id))
            list << id;
}

QString withoutSuffix(QString id)
{
    // The lists name ids with the suffix; the installed entries are looked up without it.
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

QStringList keyList(GKeyFile* file, const char* group, const char* key)
{
    QStringList out;
    gsize n = 0;
    // A missing group or key gives null with n at 0, and g_strfreev() accepts null, so the list
    // comes out empty.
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
    const std::optional<QByteArray> bytes = SmallFile::read(path);
    if (!bytes)
        return;
    GKeyFile* file = g_key_file_new();
    if (g_key_file_load_from_data(file, bytes->constData(), gsize(bytes->size()), G_KEY_FILE_NONE, nullptr)) {
        if (tweaksPermitted) {
            for (const QString& type : keysOf(file, addedGroup)) {
                // Keyed by the unaliased type, so entries under an alias and under the type itself
                // gather in one place.
                Tweaks& t = tweaks[unalias(type)];
                expand(t.additions, keyList(file, addedGroup, type.toUtf8().constData()), t.removals);
            }
            for (const QString& type : keysOf(file, "Removed Associations")) {
                Tweaks& t = tweaks[unalias(type)];
                // The additions made so far shield an id: one that a file both adds and removes
                // stays added. Removals in turn hold back additions from files of this folder read
                // later.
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
        const std::optional<QByteArray> bytes = SmallFile::read(QDir(folder).filePath(name));
        if (!bytes)
            continue;
        for (const QByteArray& line : bytes->split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() == 2 && !line.startsWith('#'))
                out.append({QString::fromUtf8(words[0]), QString::fromUtf8(words[1])});
        }
    }
    return out;
}

} // namespace

// What the files say, read once.
struct DefaultApplications::Tables {
    QHash<QString, QString> aliases; // alias → type, the first folder's
    QHash<QString, QStringList> parents; // type → its parent types, in the order given
    QList<QHash<QString, Tweaks>> tweaks; // per list folder
    QList<QSet<QString>> ids; // each applications folder's own ids; none for a config folder

    QString unaliased(const QString& type) const { return aliases.value(type, type); }
};

DefaultApplications::DefaultApplications(
    QList<Folder> lists, QStringList mime, QStringList desktops, std::shared_ptr<const InstalledApplications> installed)
    : m_lists(std::move(lists)),
      m_mime(std::move(mime)),
      m_desktops(std::move(desktops)),
      m_installed(installed ? std::move(installed) : InstalledApplications::shared())
{
    QStringList watched;
    QSet<QString> configs;
    for (const Folder& folder : m_lists) {
        watched << folder.path;
        if (folder.config)
            configs.insert(QDir::cleanPath(QFileInfo(folder.path).absoluteFilePath())); // as events name it
    }
    watched << m_mime;
    for (const QString& folder : watched) {
        if (!QFileInfo(folder).isDir())
            continue;
        if (!m_watcher) {
            m_watcher = std::make_unique<FileWatcher>();
            // A config folder holds every program's settings: only its lists count.
            m_watcher->setHandler([this, configs](const FileEvent& event) {
                // The suffix test also covers the lists with a desktop's prefix. Events without a
                // name, or from a folder that is not a config folder, mark the tables stale
                // whatever they concern.
                if (event.name.isEmpty() || !configs.contains(event.path)
                    || event.name.endsWith(QLatin1String("mimeapps.list")))
                    m_stale = true;
            });
        }
        (void)m_watcher->addPath(folder);
    }
}

DefaultApplications::~DefaultApplications() = default;

QList<DefaultApplications::Folder> DefaultApplications::systemListFolders()
{
    // QStandardPaths returns the user's folder before the system ones, and config folders go
    // before applications folders; answer() takes this order as the priority.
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
    // Lower case, to form the names of the desktops' list files: "ubuntu:GNOME" gives ubuntu and
    // gnome, so gnome-mimeapps.list is looked for.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool DefaultApplications::isShownIn(const DesktopEntry& entry, const QStringList& desktops)
{
    const auto names = [](const QStringList& list, const QString& desktop) {
        for (const QString& name : list)
            if (name.compare(desktop, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // The first desktop that either list names decides. With ubuntu and gnome, an onlyShowIn of
    // GNOME passes at the second; an onlyShowIn of KDE alone matches neither and ends in false.
    for (const QString& desktop : desktops) {
        if (names(entry.onlyShowIn, desktop))
            return true;
        if (names(entry.notShowIn, desktop))
            return false;
    }
    return entry.onlyShowIn.isEmpty();
}

void DefaultApplications::reload()
{
    m_stale = true;
}

int DefaultApplications::loads() const
{
    std::lock_guard lock(m_mutex);
    return m_loads;
}

QString DefaultApplications::forContentType(const QString& contentType) const
{
    if (contentType.isEmpty())
        return {};
    // Asked first, outside the lock: it may read the entries.
    const int generation = m_installed->generation();
    std::shared_ptr<const Tables> tables;
    quint64 epoch = 0;
    {
        std::lock_guard lock(m_mutex);
        // Cleared before the files are read: a change during the read sets the flag again, and the
        // next call starts over.
        if (m_stale.exchange(false)) {
            m_tables.reset();
            m_answers.clear();
            ++m_epoch;
        }
        if (generation != m_installedGeneration) {
            // Only the installed entries that answer() consults have changed, not the lists, so
            // the tables stay.
            m_answers.clear();
            m_installedGeneration = generation;
            ++m_epoch;
        }
        // An empty answer is cached like any other, so a type without an application is not
        // searched for again.
        const auto known = m_answers.constFind(contentType);
        if (known != m_answers.constEnd())
            return *known;
        // The shared pointer keeps these tables alive if another thread drops m_tables, so the
        // search below needs no lock.
        tables = m_tables;
        epoch = m_epoch;
    }
    bool read = false;
    if (!tables) {
        auto fresh = std::make_shared<Tables>();
        for (const auto& [alias, canonical] : pairs(m_mime, QStringLiteral("aliases")))
            fresh->aliases.insert(alias, canonical); // the first folder's stands
        for (const auto& [child, parent] : pairs(m_mime, QStringLiteral("subclasses"))) {
            QStringList& mine = fresh->parents[child];
            if (!mine.contains(parent))
                mine << parent;
        }
        const auto unalias = [&fresh](const QString& t) { return fresh->unaliased(t); };
        for (const Folder& folder : m_lists) {
            QHash<QString, Tweaks> mine;
            const QDir dir(folder.path);
            // Order matters, as expand() keeps the first mention: a desktop's list goes before the
            // plain one, and mimeapps.list before mimeinfo.cache, so that its removals hold back
            // the cache's additions.
            for (const QString& desktop : m_desktops)
                readList(dir.filePath(desktop + QStringLiteral("-mimeapps.list")), "Added Associations", false, unalias,
                    mine);
            readList(dir.filePath(QStringLiteral("mimeapps.list")), "Added Associations", true, unalias, mine);
            QSet<QString> own;
            if (!folder.config) {
                readList(dir.filePath(QStringLiteral("defaults.list")), "Added Associations", false, unalias, mine);
                readList(dir.filePath(QStringLiteral("mimeinfo.cache")), "MIME Cache", true, unalias, mine);
                for (const auto& pair : XdgDesktopEntryRegistry::fileIds({folder.path}))
                    own.insert(pair.first + QStringLiteral(".desktop"));
            }
            // Both are appended even when empty, to keep their indexes in step with m_lists.
            fresh->tweaks << mine;
            fresh->ids << own;
        }
        tables = std::move(fresh);
        read = true;
    }
    const QString result = answer(*tables, contentType);
    std::lock_guard lock(m_mutex);
    // Kept only when nothing changed meanwhile; the next look reads again otherwise.
    if (epoch == m_epoch) {
        if (read) {
            m_tables = tables;
            ++m_loads;
        }
        m_answers.insert(contentType, result);
    }
    return result;
}

QString DefaultApplications::answer(const Tables& tables, const QString& contentType) const
{
    // The type, then its parents, each once.
    QStringList types{tables.unaliased(contentType)};
    // The list grows while it is walked, which gives a breadth-first order: a type with parents B
    // and C, where B has parent D, yields itself, B, C, D. The contains() test also ends cycles.
    for (qsizetype i = 0; i < types.size(); ++i)
        for (const QString& parent : tables.parents.value(types.at(i)))
            if (!types.contains(parent))
                types << parent;

    const auto& tweaks = tables.tweaks;
    const auto& ids = tables.ids;
    // An association of a folder names its own file: one that a folder before it also holds is
    // that folder's.
    const auto masked = [&](qsizetype folder, const QString& id) {
        // If folder 0 holds editor.desktop, folder 2 can neither add nor remove it. Config folders
        // hold no ids and so mask nothing.
        for (qsizetype i = 0; i < folder; ++i)
            if (ids.at(i).contains(id))
                return true;
        return false;
    };

    // Shared by the types, so an application removed for a type does not come back as an added
    // association of its parent.
    QStringList blocked;
    for (const QString& type : types) {
        QStringList results;
        // Defaults go in first and pass neither the mask nor the removals.
        for (const auto& mine : tweaks)
            expand(results, mine.value(type).defaults, {});
        for (qsizetype i = 0; i < tweaks.size(); ++i) {
            // A removal holds back additions of the folders after it; what an earlier folder added
            // is in results already and stays.
            const Tweaks t = tweaks.at(i).value(type);
            for (const QString& id : t.additions)
                if (!masked(i, id) && !blocked.contains(id) && !results.contains(id))
                    results << id;
            for (const QString& id : t.removals)
                if (!masked(i, id) && !blocked.contains(id) && !results.contains(id))
                    blocked << id;
        }
        for (const QString& id : results) {
            // An id that is not installed, or not shown on these desktops, is passed over; when a
            // type has none left, the next type in the list is tried.
            const auto entry = m_installed->entry(withoutSuffix(id));
            if (entry && isShownIn(*entry, m_desktops))
                return withoutSuffix(id);
        }
    }
    return {};
}

} // namespace platform
