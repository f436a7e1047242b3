/*
 * Opens URLs and files, launches applications and reports which ones are running. URL opening ends
 * in m_opener and launching in either a detached process or the desktop module, both reporting
 * success as a bool. Running applications are computed anew on each request: the process table is
 * refreshed, grouped, and matched against installed entries and the pids behind our own bus names.
 * The launch and termination signals come from comparing two such lists, taken by a timer that
 * starts with the first connection and stops itself once nobody listens.
 */
#include "platform/desktop/Workspace.h"

#include "platform/desktop/DefaultApplications.h"
#include "platform/desktop/DesktopActions.h"
#include "platform/desktop/DesktopActionsModule.h"
#include "platform/kernel/ProcessGrouping.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWorkspace, "virelle.workspace")

namespace platform {

namespace {

// Fills what the desktop entry knows, plus the pid; applicationOf() adds the start time,
// executable and root afterwards.
RunningApplication fromEntry(const kernel::ProcessEntry& process, const DesktopEntry& e)
{
    RunningApplication a;
    a.bundleIdentifier = e.id;
    a.localizedName = e.name;
    a.iconName = e.iconName;
    a.bundlePath = e.path;
    a.activationPolicy = e.noDisplay ? ActivationPolicy::Accessory : ActivationPolicy::Regular;
    a.pid = process.record.pid;
    return a;
}

} // namespace

// Members are initialised in the order the header declares them, and two steps rely on it:
// m_defaults reads m_applications, whose parameter may already be moved from, and m_root copies
// root before m_table moves it away.
Workspace::Workspace(std::shared_ptr<InstalledApplications> applications, std::filesystem::path root, QObject* parent)
    : QObject(parent),
      m_applications(applications ? std::move(applications) : InstalledApplications::shared()),
      m_defaults(std::make_unique<DefaultApplications>(DefaultApplications::systemListFolders(),
          DefaultApplications::systemMimeFolders(), DefaultApplications::currentDesktops(), m_applications)),
      m_root(root),
      m_table(std::make_unique<kernel::ProcessTable>(std::move(root))),
      m_allowedSchemes{
          QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")},
      m_opener([](const QUrl& url) {
          // The user's default handler, as the desktop's own "open" picks it.
          QString why;
          const DesktopActions* actions = DesktopActionsModule::actions(&why);
          const Status status = actions ? actions->openUri(url.toEncoded()) : Status::failure(why);
          if (!status)
              qCWarning(lcWorkspace) << "cannot open a URL of scheme" << url.scheme() << ":" << status.error();
          return status.ok();
      }),
      m_busNamePid([](const QString& name) -> std::optional<qint64> {
          QDBusConnection bus = QDBusConnection::sessionBus();
          if (!bus.isConnected() || !bus.interface()->isServiceRegistered(name))
              return std::nullopt;
          const auto reply = bus.interface()->servicePid(name);
          if (!reply.isValid())
              return std::nullopt;
          return qint64(reply.value());
      })
{
    // Lets the signals carry a RunningApplication through queued connections.
    qRegisterMetaType<RunningApplication>();
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(2000);
    connect(m_pollTimer, &QTimer::timeout, this, &Workspace::pollApplications);
}

Workspace::~Workspace() = default;

Workspace& Workspace::shared()
{
    static Workspace* instance = new Workspace;
    return *instance;
}

void Workspace::setAllowedUrlSchemes(QStringList schemes)
{
    // openURL() compares in lower case, so "HTTPS" in the caller's list must be stored as "https"
    // to match.
    for (QString& s : schemes)
        s = s.toLower();
    m_allowedSchemes = std::move(schemes);
}

void Workspace::setUrlOpener(UrlOpener opener)
{
    m_opener = std::move(opener);
}

bool Workspace::openURL(const QUrl& url)
{
    // An empty or relative URL has no scheme to match and is refused here too, before the opener
    // sees it.
    if (!url.isValid() || !m_allowedSchemes.contains(url.scheme().toLower())) {
        qCWarning(lcWorkspace) << "refused to open a URL of scheme" << url.scheme();
        return false;
    }
    return m_opener(url);
}

bool Workspace::openFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // Goes straight to the opener, so the list of allowed schemes governs openURL() and not this
    // method. The path is made absolute because a file URL has no working directory to resolve
    // against.
    return m_opener(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool Workspace::activateFileViewerSelectingURLs(const QList<QUrl>& urls)
{
    QStringList uris;
    for (const QUrl& u : urls)
        if (u.isLocalFile())
            uris << u.toString(QUrl::FullyEncoded);
    if (uris.isEmpty())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    if (bus.isConnected()) {
        const auto names = bus.interface()->activatableServiceNames();
        // A file manager that is not running is fine as long as the bus can start it for the call.
        if (bus.interface()->isServiceRegistered(service) || (names.isValid() && names.value().contains(service))) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                service, QStringLiteral("/org/freedesktop/FileManager1"), service, QStringLiteral("ShowItems"));
            call << uris << QString();
            // True means the message was queued for sending; no reply is awaited, so an error from
            // the file manager does not show up in the result.
            if (bus.send(call))
                return true;
        }
    }
    // No file manager service: open the folder of the first item.
    return m_opener(QUrl::fromLocalFile(QFileInfo(urls.first().toLocalFile()).absolutePath()));
}

void Workspace::setOwnBusNames(QStringList names)
{
    m_ownBusNames = std::move(names);
}
void Workspace::setBusNamePidResolver(BusNamePid resolver)
{
    m_busNamePid = std::move(resolver);
}

QHash<qint64, QString> Workspace::ownPids() const
{
    QHash<qint64, QString> out;
    // Names that nobody owns at the moment are skipped. When one process owns several of the
    // names, the last in the list wins, since the pid is the key.
    if (m_busNamePid)
        for (const QString& name : m_ownBusNames)
            if (auto pid = m_busNamePid(name))
                out.insert(*pid, name);
    return out;
}

RunningApplication Workspace::applicationOf(const kernel::ProcessEntry& process,
    const kernel::ProcessGrouping::Group* group, const QHash<qint64, QString>& own) const
{
    RunningApplication a;
    // Three cases in order of precedence: one of our own programs, a member of a group, or a
    // process that matches nothing. An own name wins even when the process also belongs to a
    // group.
    const QString ownName = own.value(process.record.pid);
    if (!ownName.isEmpty()) {
        // Our own programs, by the session-bus names they own.
        if (auto e = m_applications->entry(ownName))
            a = fromEntry(process, *e);
        // Set after fromEntry() so that the bus name is the identifier whatever the entry says;
        // likewise the policy below is Accessory even for an entry that is shown in menus.
        a.bundleIdentifier = ownName;
        if (a.localizedName.isEmpty())
            a.localizedName = QString::fromStdString(process.record.name);
        a.activationPolicy = ActivationPolicy::Accessory;
    } else if (group) {
        const QString id = QString::fromStdString(group->appId);
        if (auto e = m_applications->entry(id)) {
            a = fromEntry(process, *e);
        } else {
            // A Flatpak instance names its application even without an exported entry.
            a.bundleIdentifier = id;
            a.localizedName = id;
            a.activationPolicy = ActivationPolicy::Regular;
        }
    } else {
        a.localizedName = QString::fromStdString(process.record.name);
        a.activationPolicy = ActivationPolicy::Prohibited;
    }
    // Set for all three cases, as the last two branches do not go through fromEntry() every time.
    a.pid = process.record.pid;
    a.startTime = process.record.startTime;
    a.executablePath = QString::fromStdString(process.identity->executable);
    a.root = m_root;
    return a;
}

QList<RunningApplication> Workspace::runningApplications() const
{
    // Limited to the processes of the current user. The grouping refers to processes by their
    // index in this list, so both must come from the same refresh.
    const auto& processes = m_table->refresh(::getuid());
    const kernel::ProcessGrouping grouping = kernel::ProcessGrouping::of(processes, *m_applications);
    const QHash<qint64, QString> own = ownPids();
    QList<RunningApplication> out;
    // A group led by one of our own programs is passed over here and listed by the next loop
    // instead, so it does not appear twice.
    for (const auto& group : grouping.groups)
        if (!own.contains(processes[group.main].record.pid))
            out << applicationOf(processes[group.main], &group, own);
    // Each of our own processes gets an entry, even as a minor member of someone else's group.
    // Subtracting data() turns the reference into its index, which works because the loop binds to
    // the elements themselves and not to copies.
    for (const auto& process : processes)
        if (own.contains(process.record.pid))
            out << applicationOf(process, grouping.groupFor(&process - processes.data()), own);
    // Own programs were appended last; sorting by pid gives callers one order regardless of how an
    // entry was found.
    std::sort(
        out.begin(), out.end(), [](const RunningApplication& a, const RunningApplication& b) { return a.pid < b.pid; });
    return out;
}

QList<RunningApplication> Workspace::runningApplicationsWithBundleIdentifier(const QString& identifier) const
{
    QList<RunningApplication> out;
    for (const RunningApplication& a : runningApplications())
        if (a.bundleIdentifier == identifier)
            out << a;
    return out;
}

std::optional<RunningApplication> Workspace::runningApplicationForPid(qint64 pid) const
{
    // The process and its ancestors are all the grouping needs to answer for one process.
    std::vector<kernel::ProcessEntry> chain;
    // Walks from the process up through its parents. The size is tested before each push, so the
    // chain holds at most 11 entries; it ends earlier at parent 0, at a process that cannot be
    // read, or at one that is its own parent.
    for (qint64 at = pid; at > 0 && chain.size() <= 10;) {
        auto entry = m_table->read(pid_t(at));
        if (!entry)
            break;
        // The parent must be read before the entry is moved into the chain.
        at = entry->record.ppid == entry->record.pid ? 0 : entry->record.ppid;
        chain.push_back(std::move(*entry));
    }
    if (chain.empty())
        return std::nullopt;
    const kernel::ProcessGrouping grouping = kernel::ProcessGrouping::of(chain, *m_applications);
    // The requested process was pushed first, so it is index 0 in both the chain and the grouping.
    // The result describes that process itself and not the main one of its group.
    return applicationOf(chain.front(), grouping.groupFor(0), ownPids());
}

QUrl Workspace::urlForApplicationWithBundleIdentifier(const QString& identifier) const
{
    if (identifier.isEmpty())
        return {};
    const auto e = m_applications->entry(identifier);
    return e && !e->path.isEmpty() ? QUrl::fromLocalFile(e->path) : QUrl();
}

bool Workspace::launchApplication(const QString& identifierOrPath, const QStringList& arguments)
{
    // At most one of these gets filled: program is started directly, entryPath goes through the
    // desktop module, and both left empty means there is nothing to launch.
    QString entryPath;
    QString program;
    if (identifierOrPath.startsWith(QLatin1Char('/'))) {
        const QFileInfo fi(identifierOrPath);
        if (fi.isDir() && fi.fileName().endsWith(QLatin1String(".app"))) {
            // A bundle folder: its executable carries the bundle's name.
            const QDir macos(fi.absoluteFilePath() + QLatin1String("/Contents/MacOS"));
            // Only the last suffix is dropped: "/opt/My.Tool.app" looks for
            // "/opt/My.Tool.app/Contents/MacOS/My.Tool". If that is not executable, the first
            // executable file in the folder is taken.
            const QString named = macos.filePath(fi.completeBaseName());
            if (QFileInfo(named).isExecutable())
                program = named;
            else if (const QStringList files = macos.entryList(QDir::Files | QDir::Executable); !files.isEmpty())
                program = macos.filePath(files.first());
        } else if (fi.suffix() == QLatin1String("desktop")) {
            entryPath = fi.absoluteFilePath();
        } else if (fi.isFile() && fi.isExecutable()) {
            program = fi.absoluteFilePath();
        }
    } else if (const auto e = m_applications->entry(identifierOrPath)) {
        entryPath = e->path;
    }
    // Runs detached, so the program outlives us, and the argument list is passed on without a
    // shell. This way needs no desktop module.
    if (!program.isEmpty())
        return QProcess::startDetached(program, arguments);
    if (entryPath.isEmpty()) {
        qCWarning(lcWorkspace) << "no application to launch for" << identifierOrPath;
        return false;
    }
    QString why;
    const DesktopActions* actions = DesktopActionsModule::actions(&why);
    if (!actions) {
        qCWarning(lcWorkspace) << "cannot launch" << entryPath << ":" << why;
        return false;
    }
    // Without arguments the module launches the entry as a whole; with them only the entry's
    // executable is taken from it and started as a plain detached process.
    if (arguments.isEmpty()) {
        const Status status = actions->launchEntry(entryPath);
        if (!status)
            qCWarning(lcWorkspace) << "launch failed:" << status.error();
        return status.ok();
    }
    // Arguments go to the entry's program as they are; field codes are dropped.
    const QString exe = actions->entryExecutable(entryPath);
    return !exe.isEmpty() && QProcess::startDetached(exe, arguments);
}

QString Workspace::defaultApplicationForContentType(const QString& contentType) const
{
    return m_defaults->forContentType(contentType);
}

void Workspace::setPollInterval(int milliseconds)
{
    m_pollTimer->setInterval(milliseconds);
}

void Workspace::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Workspace::didLaunchApplication)
        || signal == QMetaMethod::fromSignal(&Workspace::didTerminateApplication)) {
        // Further connections while the timer runs keep the existing baseline.
        if (!m_pollTimer->isActive()) {
            // connectNotify may run on another thread; start the timer on ours.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The baseline is taken before the first tick, so applications already running
                    // at connection time are not announced as launched.
                    m_lastSeen = runningApplications();
                    m_haveLastSeen = true;
                    m_pollTimer->start();
                },
                Qt::QueuedConnection);
        }
    }
}

void Workspace::pollApplications()
{
    // Disconnecting does not stop the timer; the next tick notices that neither signal has a
    // receiver. Clearing the flag keeps the old list from being compared after a later reconnect.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Workspace::didLaunchApplication))
        && !isSignalConnected(QMetaMethod::fromSignal(&Workspace::didTerminateApplication))) {
        m_pollTimer->stop();
        m_haveLastSeen = false;
        return;
    }
    const QList<RunningApplication> now = runningApplications();
    // Without a baseline this look only records the list and emits nothing. An application that
    // starts and ends between two looks is in neither list and goes unreported; terminations are
    // emitted before launches.
    if (m_haveLastSeen) {
        for (const RunningApplication& a : m_lastSeen)
            if (!now.contains(a))
                Q_EMIT didTerminateApplication(a);
        for (const RunningApplication& a : now)
            if (!m_lastSeen.contains(a))
                Q_EMIT didLaunchApplication(a);
    }
    m_lastSeen = now;
    m_haveLastSeen = true;
}

} // namespace platform
