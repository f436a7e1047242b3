/*
 * Answers which installed application a desktop id or a program path belongs to, from three hash
 * indexes built on first use. Both lookups take the mutex, have the registry's entries read if the
 * indexes are not loaded, then search. A desktop id goes straight to the application, while a
 * program is matched by full path first and by bare file name second, each giving an id for the
 * same main index. Reloading only empties the indexes, so the next lookup pays for reading the
 * entries again.
 */
#include "memory/processes/InstalledApplications.h"

#include "platform/desktop/DesktopEntry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Programs that run other programs: their name says nothing about the application.
bool isLauncherProgram(const QString& name)
{
    static const QStringList names
        = {"sh", "bash", "dash", "zsh", "env", "perl", "java", "flatpak", "snap", "gjs", "node", "electron", "wine"};
    return names.contains(name) || name.startsWith(QLatin1String("python"));
}

QString resolved(const QString& program)
{
    // Empty and absolute programs pass through unchanged. A bare name that PATH does not hold
    // comes back as it was, so it can still be indexed by its name.
    if (program.isEmpty() || program.startsWith(QLatin1Char('/')))
        return program;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : found;
}

} // namespace

InstalledApplications::InstalledApplications(std::shared_ptr<const platform::DesktopEntryRegistry> entries)
    : m_entries(entries ? std::move(entries) : std::make_shared<platform::GioDesktopEntryRegistry>())
{
}

InstalledApplications::~InstalledApplications() = default;

void InstalledApplications::reload()
{
    std::lock_guard lock(m_mutex);
    m_loaded = false;
    m_byId.clear();
    m_idByExecutable.clear();
    m_idByProgramName.clear();
}

void InstalledApplications::loadLocked()
{
    // The caller must already hold m_mutex. It is not recursive, so locking it again here would
    // deadlock.
    if (m_loaded)
        return;
    m_loaded = true;
    for (const platform::DesktopEntry& entry : m_entries->allEntries()) {
        DesktopApplication app;
        app.desktopId = entry.id + QStringLiteral(".desktop");
        // The first entry with an id wins; a later duplicate adds nothing to any index.
        if (m_byId.contains(app.desktopId))
            continue;
        app.name = entry.name;
        app.path = entry.path;
        app.noDisplay = entry.noDisplay;
        // "env VAR=x program": the program is the first word that is not env or an assignment.
        QString program = entry.execProgram();
        if (QFileInfo(program).fileName() == QLatin1String("env")) {
            // For "env LANG=C foo %U" the words after env are "LANG=C", "foo" and "%U"; the first
            // holds a '=' and is skipped, so the program becomes "foo".
            const QStringList words = entry.exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            program.clear();
            for (const QString& w : words.mid(1))
                if (!w.contains(QLatin1Char('='))) {
                    program = w;
                    break;
                }
        }
        for (const QString& p : {resolved(program), resolved(entry.tryExec)})
            if (!p.isEmpty() && !app.executables.contains(p))
                app.executables << p;
        for (const QString& exe : app.executables) {
            // A symlinked program is indexed under the link and under its target. The canonical
            // path is empty for a file that does not exist, hence the check for an empty key.
            for (const QString& key : {exe, QFileInfo(exe).canonicalFilePath()})
                if (!key.isEmpty() && !m_idByExecutable.contains(key))
                    m_idByExecutable.insert(key, app.desktopId);
            const QString name = QFileInfo(exe).fileName();
            // If interpreter names were indexed, any script run by "bash" would be taken for
            // whichever application came first with it.
            if (!isLauncherProgram(name) && !m_idByProgramName.contains(name))
                m_idByProgramName.insert(name, app.desktopId);
        }
        m_byId.insert(app.desktopId, app);
    }
}

std::optional<DesktopApplication> InstalledApplications::applicationForDesktopId(const QString& id)
{
    std::lock_guard lock(m_mutex);
    loadLocked();
    const QString key = id.endsWith(QLatin1String(".desktop")) ? id : id + QStringLiteral(".desktop");
    auto it = m_byId.constFind(key);
    if (it == m_byId.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<DesktopApplication> InstalledApplications::applicationForExecutable(const QString& executable)
{
    if (executable.isEmpty())
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    loadLocked();
    QString id = m_idByExecutable.value(executable);
    // A program started from a path no entry names can still match: "/opt/foo/bin/foo" falls back
    // to the name "foo".
    if (id.isEmpty())
        id = m_idByProgramName.value(QFileInfo(executable).fileName());
    if (id.isEmpty())
        return std::nullopt;
    return m_byId.value(id);
}
