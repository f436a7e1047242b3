#include "platform/desktop/DesktopEntry.h"

#include "platform/desktop/DesktopEntryText.h"
#include "platform/desktop/SmallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <set>
#include <sys/stat.h>
#include <utility>

#undef signals
#include <glib.h>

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

// A program as the session finds it: a path as it is, a bare name on PATH.
bool programFound(const char* program)
{
    char* found = g_find_program_in_path(program);
    g_free(found);
    return found != nullptr;
}

// What the desktop's own loader also asks of an installed entry: the main group first, and the
// programs of TryExec and Exec there (Exec split by shell rules).
bool isLaunchable(GKeyFile* file)
{
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    char* start = g_key_file_get_start_group(file);
    const bool first = start && qstrcmp(start, group) == 0;
    g_free(start);
    if (!first)
        return false;
    bool ok = true;
    char* tryExec = g_key_file_get_string(file, group, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, nullptr);
    if (tryExec && *tryExec)
        ok = programFound(tryExec);
    g_free(tryExec);
    char* exec = ok ? g_key_file_get_string(file, group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr) : nullptr;
    if (exec && *exec) {
        int argc = 0;
        char** argv = nullptr;
        ok = g_shell_parse_argv(exec, &argc, &argv, nullptr) && argc > 0 && programFound(argv[0]);
        g_strfreev(argv);
    }
    g_free(exec);
    return ok;
}

std::optional<DesktopEntry> readEntry(const QString& path, bool installed)
{
    const std::optional<QByteArray> bytes = SmallFile::read(path);
    if (!bytes)
        return std::nullopt;
    GKeyFile* file = g_key_file_new();
    std::optional<DesktopEntry> result;
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    if (g_key_file_load_from_data(file, bytes->constData(), gsize(bytes->size()), G_KEY_FILE_NONE, nullptr)
        && g_key_file_has_group(file, group)) {
        auto text = [&](const char* key, bool localized) {
            char* v = localized ? g_key_file_get_locale_string(file, group, key, nullptr, nullptr)
                                : g_key_file_get_string(file, group, key, nullptr);
            QString out = fromUtf8(v);
            g_free(v);
            return out;
        };
        auto flag = [&](const char* key) { return bool(g_key_file_get_boolean(file, group, key, nullptr)); };
        auto list = [&](const char* key) {
            QStringList out;
            gsize n = 0;
            char** values = g_key_file_get_string_list(file, group, key, &n, nullptr);
            for (gsize i = 0; i < n; ++i)
                out << QString::fromUtf8(values[i]);
            g_strfreev(values);
            return out;
        };
        if (text(G_KEY_FILE_DESKTOP_KEY_TYPE, false) == QLatin1String("Application")
            && !flag(G_KEY_FILE_DESKTOP_KEY_HIDDEN) && (!installed || isLaunchable(file))) {
            DesktopEntry e;
            e.id = idFromFileId(QFileInfo(path).fileName());
            e.path = QFileInfo(path).absoluteFilePath();
            e.name = text(G_KEY_FILE_DESKTOP_KEY_NAME, true);
            e.iconName = text(G_KEY_FILE_DESKTOP_KEY_ICON, false);
            e.exec = text(G_KEY_FILE_DESKTOP_KEY_EXEC, false);
            e.tryExec = text(G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, false);
            e.noDisplay = flag(G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY);
            e.onlyShowIn = list(G_KEY_FILE_DESKTOP_KEY_ONLY_SHOW_IN);
            e.notShowIn = list(G_KEY_FILE_DESKTOP_KEY_NOT_SHOW_IN);
            result = e;
        }
    }
    g_key_file_free(file);
    return result;
}

// Deeper folders are not walked: no desktop nests its entries so, and a tree without end must
// not hold the index.
constexpr int kMaxDepth = 32;

using FolderKey = std::pair<dev_t, ino_t>;

// The ids below one folder, files before subfolders; a folder reached twice (a link, a bind
// mount) is walked once, by device and inode.
void collectIds(const QString& folder, const QString& prefix, int depth, std::set<FolderKey>& walked,
    QList<QPair<QString, QString>>& out, QSet<QString>& seen)
{
    struct stat st {};
    if (depth > kMaxDepth || ::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || !walked.insert({st.st_dev, st.st_ino}).second)
        return;
    const QDir dir(folder);
    const QFileInfoList items = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& item : items) {
        if (!item.fileName().endsWith(QLatin1String(".desktop")))
            continue;
        const QString id = prefix + idFromFileId(item.fileName());
        if (!seen.contains(id)) {
            seen.insert(id);
            out.append({id, dir.filePath(item.fileName())});
        }
    }
    for (const QFileInfo& item : items)
        if (!item.fileName().endsWith(QLatin1String(".desktop")) && item.isDir())
            collectIds(dir.filePath(item.fileName()), prefix + item.fileName() + QLatin1Char('-'), depth + 1, walked,
                out, seen);
}

} // namespace

QString DesktopEntry::execProgram() const
{
    // "env [options] [VAR=x]… program …" starts program.
    QStringList words = DesktopEntryText::execArguments(exec);
    if (words.isEmpty())
        return {};
    if (QFileInfo(words.first()).fileName() != QLatin1String("env"))
        return words.first();
    // -S "VAR=x program arg" gives its own words, read in place.
    const auto splice = [&words](qsizetype at, const QString& value) {
        const QStringList more = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype k = 0; k < more.size(); ++k)
            words.insert(at + k, more.at(k));
    };
    bool options = true;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString word = words.at(i);
        if (options && word == QLatin1String("--")) {
            options = false;
        } else if (options && word.startsWith(QLatin1String("--"))) {
            // The long options that take a value, as "--unset=HOME", "--unset HOME" or "--uns HOME"
            // (a prefix names the one option it begins).
            const QString name = word.section(QLatin1Char('='), 0, 0);
            const auto is = [&name](const char* option) { return QLatin1String(option).startsWith(name); };
            const bool split = is("--split-string");
            const bool valued = split || is("--unset") || is("--chdir") || is("--argv0");
            QString value = word.section(QLatin1Char('='), 1);
            if (valued && !word.contains(QLatin1Char('=')))
                value = ++i < words.size() ? words.at(i) : QString();
            if (split)
                splice(i + 1, value);
        } else if (options && word.startsWith(QLatin1Char('-')) && word.size() > 1) {
            // Short options cluster ("-iu HOME", "-uHOME"); -u, -C, -S and -a take the rest or the
            // next word.
            for (qsizetype c = 1; c < word.size(); ++c) {
                const QChar option = word.at(c);
                if (option != u'u' && option != u'C' && option != u'S' && option != u'a')
                    continue;
                QString value = word.mid(c + 1);
                if (value.isEmpty())
                    value = ++i < words.size() ? words.at(i) : QString();
                if (option == u'S')
                    splice(i + 1, value);
                break;
            }
        } else if (word == QLatin1String("-")) {
            continue; // the old spelling of -i
        } else if (!word.contains(QLatin1Char('='))) {
            return word;
        }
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

XdgDesktopEntryRegistry::XdgDesktopEntryRegistry(QStringList folders) : m_folders(std::move(folders)) {}

QStringList XdgDesktopEntryRegistry::folders() const
{
    if (!m_folders.isEmpty())
        return m_folders;
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<DesktopEntry> XdgDesktopEntryRegistry::readFile(const QString& path)
{
    // Read as a key file, without asking for the programs: a folder of given entries must not
    // depend on what is installed.
    return readEntry(path, false);
}

QList<QPair<QString, QString>> XdgDesktopEntryRegistry::fileIds(const QStringList& folders)
{
    QList<QPair<QString, QString>> out;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        // Each folder is its own tree: a folder linked into two of them counts in both.
        std::set<FolderKey> walked;
        collectIds(folder, QString(), 0, walked, out, seen);
    }
    return out;
}

std::optional<DesktopEntry> XdgDesktopEntryRegistry::read(const QString& id, const QString& path) const
{
    auto e = readEntry(path, m_folders.isEmpty());
    if (e)
        e->id = id;
    return e;
}

QList<DesktopEntry> XdgDesktopEntryRegistry::allEntries() const
{
    QList<DesktopEntry> result;
    for (const auto& [id, path] : fileIds(folders()))
        if (auto e = read(id, path))
            result.append(*e);
    return result;
}

std::optional<DesktopEntry> XdgDesktopEntryRegistry::entryForId(const QString& id) const
{
    const QString wanted = idFromFileId(id);
    for (const auto& [fileId, path] : fileIds(folders()))
        if (fileId == wanted)
            return read(fileId, path);
    return std::nullopt;
}

} // namespace platform
