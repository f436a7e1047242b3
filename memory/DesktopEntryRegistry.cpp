/*
 * Answers which installed application belongs to a desktop id or to a program path. The first
 * lookup after construction or reload scans the applications folders under the mutex and fills
 * three indexes; later lookups read just those. For each entry file, parseEntry yields an
 * application or nothing, and loadLocked files the result by id, by program path and by program
 * name. The two program indexes hold ids, which lead back to the entry in m_byId.
 */
#include "memory/DesktopEntryRegistry.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// Programs that run other programs: their name says nothing about the application.
bool isLauncherProgram(const QString& name)
{
    static const QStringList names = {"sh", "bash", "dash", "zsh", "env", "python", "python3", "perl",
                                      "java", "flatpak", "snap", "gjs", "node", "electron", "wine"};
    // The prefix catches versioned interpreters that the list does not name, such as python3.11.
    return names.contains(name) || name.startsWith(QLatin1String("python"));
}

// For example, env LANG=C "gimp" %U gives gimp: env and the assignment are passed over and the
// quotes are removed. An empty string comes back when no word is left, and parseEntry then skips
// it.
QString firstProgram(const QString& exec)
{
    // Exec keys are shell-like; the first word that is not a variable assignment is the program.
    const QStringList words = exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString w : words) {
        // The size check keeps a lone quote character from counting as both the opening and the
        // closing quote.
        if (w.startsWith(QLatin1Char('"')) && w.endsWith(QLatin1Char('"')) && w.size() > 1)
            w = w.mid(1, w.size() - 2);
        if (w == QLatin1String("env") || w.contains(QLatin1Char('=')))
            continue;
        return w;
    }
    return {};
}

} // namespace

DesktopEntryRegistry::DesktopEntryRegistry(QStringList dataDirs) : m_dataDirs(std::move(dataDirs)) {}

// Besides its arguments the result depends on the current locale and on the program search path.
// An entry with NoDisplay is still returned, with the flag set, whereas Hidden rejects it. An
// entry without Exec and TryExec is returned with no executables.
std::optional<DesktopApplication> DesktopEntryRegistry::parseEntry(const QString& desktopId, const QString& path,
                                                                   const QByteArray& contents)
{
    DesktopApplication app;
    app.desktopId = desktopId;
    app.path = path;
    const QString locale = QLocale().name();              // "de_DE"
    // "de_DE" gives "de", so a translation offered for the language alone can be used too.
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    QString name, localizedName, exec, tryExec, type;
    bool hidden = false;
    bool inMain = false;
    for (const QByteArray& raw : contents.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, have Name and Exec keys of their own, which
            // would overwrite the application's if they were read.
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMain)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // The full locale wins in either order of lines: its key always assigns, while the
        // language key assigns just when nothing localized was found yet. With de_DE, Name[de]
        // followed by Name[de_DE] ends with the second, and so does the reverse order.
        if (key == QLatin1String("Name")) name = value;
        else if (key == QStringLiteral("Name[%1]").arg(locale)) localizedName = value;
        else if (key == QStringLiteral("Name[%1]").arg(language) && localizedName.isEmpty()) localizedName = value;
        else if (key == QLatin1String("Exec")) exec = value;
        else if (key == QLatin1String("TryExec")) tryExec = value;
        else if (key == QLatin1String("Type")) type = value;
        else if (key == QLatin1String("NoDisplay")) app.noDisplay = value == QLatin1String("true");
        else if (key == QLatin1String("Hidden")) hidden = value == QLatin1String("true");
    }
    // The plain Name is required even when a localized one was found.
    if (hidden || type != QLatin1String("Application") || name.isEmpty())
        return std::nullopt;
    app.name = localizedName.isEmpty() ? name : localizedName;
    for (const QString& program : {firstProgram(exec), tryExec}) {
        if (program.isEmpty())
            continue;
        QString resolved = program.startsWith(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
        // A program that is not found keeps its bare name, so the entry can still be matched by
        // program name.
        if (resolved.isEmpty())
            resolved = program;
        if (!app.executables.contains(resolved))
            app.executables << resolved;
    }
    return app;
}

// Just forgets the indexes; the next lookup pays for the new scan. All three are cleared together
// because the program indexes refer to ids in m_byId.
void DesktopEntryRegistry::reload()
{
    std::lock_guard lock(m_mutex);
    m_loaded = false;
    m_byId.clear();
    m_idByExecutable.clear();
    m_idByProgramName.clear();
}

// The caller must hold m_mutex, since this fills the shared indexes without locking.
void DesktopEntryRegistry::loadLocked()
{
    if (m_loaded)
        return;
    // Set before the scan, so a scan that finds nothing also counts as loaded and is not repeated
    // until reload.
    m_loaded = true;
    QStringList dirs = m_dataDirs;
    if (dirs.isEmpty()) {
        dirs << platform::Paths::dataHome();
        QString xdg = qEnvironmentVariable("XDG_DATA_DIRS");
        if (xdg.isEmpty())
            xdg = QStringLiteral("/usr/local/share:/usr/share");
        dirs << xdg.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    }
    for (const QString& dir : dirs) {
        const QString base = dir + QStringLiteral("/applications");
        QDirIterator it(base, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id is the path below applications/ with '/' turned into '-'.
            QString id = QDir(base).relativeFilePath(path);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (m_byId.contains(id))
                continue; // an earlier folder wins
            QFile file(path);
            // Files above 256 KiB (262144 bytes) are skipped, which bounds what is read into
            // memory for one entry.
            if (!file.open(QIODevice::ReadOnly) || file.size() > 256 * 1024)
                continue;
            auto app = parseEntry(id, path, file.readAll());
            if (!app)
                continue;
            for (const QString& exe : app->executables) {
                // A running process reports its program with links resolved, while the entry may
                // name the link. Both paths become keys; the canonical one is empty when the file
                // does not exist.
                QString canonical = QFileInfo(exe).canonicalFilePath();
                for (const QString& key : {exe, canonical})
                    if (!key.isEmpty() && !m_idByExecutable.contains(key))
                        m_idByExecutable.insert(key, id);
                const QString program = QFileInfo(exe).fileName();
                // Indexing bash or java by name would tie unrelated processes to whichever entry
                // came first.
                if (!isLauncherProgram(program) && !m_idByProgramName.contains(program))
                    m_idByProgramName.insert(program, id);
            }
            m_byId.insert(id, *app);
        }
    }
}

std::optional<DesktopApplication> DesktopEntryRegistry::applicationForDesktopId(const QString& id)
{
    std::lock_guard lock(m_mutex);
    loadLocked();
    QString key = id.endsWith(QLatin1String(".desktop")) ? id : id + QStringLiteral(".desktop");
    auto it = m_byId.constFind(key);
    if (it == m_byId.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<DesktopApplication> DesktopEntryRegistry::applicationForExecutable(const QString& executable)
{
    if (executable.isEmpty())
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    loadLocked();
    // The exact path is the stronger evidence, so it goes first. The name is the fallback:
    // /opt/tools/gimp can still find an entry that was indexed as /usr/bin/gimp.
    QString id = m_idByExecutable.value(executable);
    if (id.isEmpty())
        id = m_idByProgramName.value(QFileInfo(executable).fileName());
    if (id.isEmpty())
        return std::nullopt;
    return m_byId.value(id);
}
