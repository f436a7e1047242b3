#include "platform/desktop/Workspace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#undef signals
#include <gio/gdesktopappinfo.h>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWorkspace, "virelle.workspace")

namespace platform {

namespace {

QByteArray readSmallFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(64 * 1024);
}

QString readLink(const QString& path)
{
    char buf[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    QString target = QFile::decodeName(QByteArray(buf, int(n)));
    // A replaced binary reads "/usr/bin/x (deleted)".
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    return target;
}

quint64 statStartTime(const QByteArray& stat)
{
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

// "app-gnome-org.example.App-1234.scope" → candidates "gnome-org.example.App", "org.example.App".
QStringList scopeCandidates(const QByteArray& cgroup)
{
    static const QRegularExpression unitRe(QStringLiteral("^app-(.+?)(?:@[^.]*)?\\.(?:scope|service)$"));
    QStringList out;
    for (const QByteArray& line : cgroup.split('\n')) {
        const int colon = line.lastIndexOf(':');
        if (colon < 0)
            continue;
        const QString path = QString::fromUtf8(line.mid(colon + 1));
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
            const auto m = unitRe.match(*it);
            if (!m.hasMatch())
                continue;
            QString body = m.captured(1).replace(QLatin1String("\\x2d"), QLatin1String("-"));
            if (it->endsWith(QLatin1String(".scope"))) {
                // A scope ends in "-<random>".
                const int dash = body.lastIndexOf(QLatin1Char('-'));
                if (dash > 0)
                    body.truncate(dash);
            }
            out << body;
            // An optional launcher prefix ("gnome-", "kde-", "flatpak-") comes first.
            const int dash = body.indexOf(QLatin1Char('-'));
            if (dash > 0)
                out << body.mid(dash + 1);
            return out;
        }
    }
    return out;
}

QString flatpakAppId(const QString& infoPath)
{
    if (!QFileInfo::exists(infoPath))
        return {};
    QSettings info(infoPath, QSettings::IniFormat);
    return info.value(QStringLiteral("Application/name")).toString();
}

RunningApplication fromEntry(qint64 pid, const DesktopEntry& e)
{
    RunningApplication a;
    a.pid = pid;
    a.bundleIdentifier = e.id;
    a.localizedName = e.name;
    a.iconName = e.iconName;
    a.bundlePath = e.path;
    a.activationPolicy = e.noDisplay ? ApplicationActivationPolicy::Accessory : ApplicationActivationPolicy::Regular;
    return a;
}

// Programs that only start other programs: their names say nothing about the application.
bool isGenericLauncher(const QString& base)
{
    static const QStringList generic = {QStringLiteral("env"), QStringLiteral("sh"), QStringLiteral("bash"),
        QStringLiteral("flatpak"), QStringLiteral("snap"), QStringLiteral("gio"), QStringLiteral("xdg-open")};
    return generic.contains(base);
}

} // namespace

struct Workspace::Scan {
    QList<DesktopEntry> entries;
    QHash<QString, int> byId;
    QHash<QString, int> byPath; // absolute Exec/TryExec program
    QHash<QString, int> byName; // bare program name
    QHash<QString, qint64> ownPids;

    const DesktopEntry* entry(const QString& id) const
    {
        auto it = byId.constFind(id);
        return it == byId.cend() ? nullptr : &entries[*it];
    }
};

Workspace::Workspace(std::shared_ptr<const DesktopEntryRegistry> registry, QString procRoot, QObject* parent)
    : QObject(parent),
      m_registry(registry ? std::move(registry) : std::make_shared<GioDesktopEntryRegistry>()),
      m_procRoot(std::move(procRoot)),
      m_allowedSchemes{
          QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")},
      m_opener([](const QUrl& url) {
          // GIO picks the user's default handler, as the desktop's own "open" does.
          const QByteArray uri = url.toEncoded();
          GError* error = nullptr;
          const bool ok = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
          if (error)
              g_error_free(error);
          return ok;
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
        if (bus.interface()->isServiceRegistered(service) || (names.isValid() && names.value().contains(service))) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                service, QStringLiteral("/org/freedesktop/FileManager1"), service, QStringLiteral("ShowItems"));
            call << uris << QString();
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

QList<qint64> Workspace::pids() const
{
    QList<qint64> out;
    const QStringList names = QDir(m_procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& n : names) {
        bool ok = false;
        const qint64 pid = n.toLongLong(&ok);
        if (ok && pid > 0)
            out << pid;
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<RunningApplication> Workspace::classify(qint64 pid, const Scan& scan, bool includeUnmatched) const
{
    const QString dir = m_procRoot + QLatin1Char('/') + QString::number(pid);
    const QByteArray stat = readSmallFile(dir + QLatin1String("/stat"));
    const QString exe = readLink(dir + QLatin1String("/exe"));
    if (stat.isEmpty() && exe.isEmpty() && !QFileInfo::exists(dir))
        return std::nullopt;

    auto finish = [&](RunningApplication a) {
        a.startTime = statStartTime(stat);
        a.executablePath = exe;
        return a;
    };

    // 1. Our own programs, by the session-bus names they own.
    for (auto it = scan.ownPids.cbegin(); it != scan.ownPids.cend(); ++it) {
        if (it.value() != pid)
            continue;
        RunningApplication a;
        if (const DesktopEntry* e = scan.entry(it.key()))
            a = fromEntry(pid, *e);
        a.pid = pid;
        a.bundleIdentifier = it.key();
        if (a.localizedName.isEmpty())
            a.localizedName = QString::fromUtf8(readSmallFile(dir + QLatin1String("/comm"))).trimmed();
        a.activationPolicy = ApplicationActivationPolicy::Accessory;
        return finish(a);
    }
    // 2. The systemd scope the desktop started it in.
    for (const QString& id : scopeCandidates(readSmallFile(dir + QLatin1String("/cgroup"))))
        if (const DesktopEntry* e = scan.entry(id))
            return finish(fromEntry(pid, *e));
    // 3. A Flatpak instance names its application.
    const QString flatpakId = flatpakAppId(dir + QLatin1String("/root/.flatpak-info"));
    if (!flatpakId.isEmpty()) {
        RunningApplication a;
        if (const DesktopEntry* e = scan.entry(flatpakId))
            a = fromEntry(pid, *e);
        a.pid = pid;
        a.bundleIdentifier = flatpakId;
        if (a.localizedName.isEmpty())
            a.localizedName = flatpakId;
        if (a.bundlePath.isEmpty())
            a.activationPolicy = ApplicationActivationPolicy::Regular;
        return finish(a);
    }
    // 4. The executable against the entries' programs.
    QStringList programs;
    if (!exe.isEmpty())
        programs << exe;
    const QByteArray cmdline = readSmallFile(dir + QLatin1String("/cmdline"));
    const QString argv0 = QString::fromUtf8(cmdline.left(cmdline.indexOf('\0')));
    if (!argv0.isEmpty())
        programs << argv0;
    for (const QString& program : programs) {
        if (program.startsWith(QLatin1Char('/'))) {
            auto it = scan.byPath.constFind(program);
            if (it != scan.byPath.cend())
                return finish(fromEntry(pid, scan.entries[*it]));
        }
        const QString base = QFileInfo(program).fileName();
        auto it = scan.byName.constFind(base);
        if (it != scan.byName.cend())
            return finish(fromEntry(pid, scan.entries[*it]));
    }
    if (!includeUnmatched)
        return std::nullopt;
    RunningApplication a;
    a.pid = pid;
    a.localizedName = QString::fromUtf8(readSmallFile(dir + QLatin1String("/comm"))).trimmed();
    a.activationPolicy = ApplicationActivationPolicy::Prohibited;
    return finish(a);
}

namespace {

void indexEntries(
    QList<DesktopEntry> entries, QHash<QString, int>& byId, QHash<QString, int>& byPath, QHash<QString, int>& byName)
{
    for (int i = 0; i < entries.size(); ++i) {
        const DesktopEntry& e = entries[i];
        byId.insert(e.id, i);
        for (const QString& program : {e.tryExec, e.execProgram()}) {
            if (program.isEmpty())
                continue;
            const QString base = QFileInfo(program).fileName();
            if (isGenericLauncher(base))
                continue;
            if (program.startsWith(QLatin1Char('/')) && !byPath.contains(program))
                byPath.insert(program, i);
            if (!byName.contains(base))
                byName.insert(base, i);
        }
    }
}

} // namespace

Workspace::Scan Workspace::currentScan() const
{
    Scan scan;
    scan.entries = m_registry->allEntries();
    indexEntries(scan.entries, scan.byId, scan.byPath, scan.byName);
    if (m_busNamePid)
        for (const QString& name : m_ownBusNames)
            if (auto pid = m_busNamePid(name))
                scan.ownPids.insert(name, *pid);
    return scan;
}

QList<RunningApplication> Workspace::runningApplications() const
{
    const Scan scan = currentScan();
    QList<RunningApplication> out;
    for (qint64 pid : pids())
        if (auto a = classify(pid, scan, false))
            out << *a;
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
    return classify(pid, currentScan(), true);
}

QUrl Workspace::urlForApplicationWithBundleIdentifier(const QString& identifier) const
{
    if (identifier.isEmpty())
        return {};
    const auto e = m_registry->entryForId(identifier);
    return e && !e->path.isEmpty() ? QUrl::fromLocalFile(e->path) : QUrl();
}

bool Workspace::launchApplication(const QString& identifierOrPath, const QStringList& arguments)
{
    QString entryPath;
    QString program;
    if (identifierOrPath.startsWith(QLatin1Char('/'))) {
        const QFileInfo fi(identifierOrPath);
        if (fi.isDir() && fi.fileName().endsWith(QLatin1String(".app"))) {
            // A bundle folder: its executable carries the bundle's name.
            const QDir macos(fi.absoluteFilePath() + QLatin1String("/Contents/MacOS"));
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
    } else if (const auto e = m_registry->entryForId(identifierOrPath)) {
        entryPath = e->path;
    }
    if (!program.isEmpty())
        return QProcess::startDetached(program, arguments);
    if (entryPath.isEmpty()) {
        qCWarning(lcWorkspace) << "no application to launch for" << identifierOrPath;
        return false;
    }
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath).constData());
    if (!info)
        return false;
    bool ok = false;
    if (arguments.isEmpty()) {
        GError* error = nullptr;
        ok = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
        if (error) {
            qCWarning(lcWorkspace) << "launch failed:" << error->message;
            g_error_free(error);
        }
    } else {
        // Arguments go to the entry's program as they are; field codes are dropped.
        const char* exe = g_app_info_get_executable(G_APP_INFO(info));
        if (exe && *exe)
            ok = QProcess::startDetached(QString::fromUtf8(exe), arguments);
    }
    g_object_unref(info);
    return ok;
}

void Workspace::setPollInterval(int milliseconds)
{
    m_pollTimer->setInterval(milliseconds);
}

void Workspace::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Workspace::didLaunchApplication)
        || signal == QMetaMethod::fromSignal(&Workspace::didTerminateApplication)) {
        if (!m_pollTimer->isActive()) {
            // connectNotify may run on another thread; start the timer on ours.
            QMetaObject::invokeMethod(
                this,
                [this] {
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
    if (!isSignalConnected(QMetaMethod::fromSignal(&Workspace::didLaunchApplication))
        && !isSignalConnected(QMetaMethod::fromSignal(&Workspace::didTerminateApplication))) {
        m_pollTimer->stop();
        m_haveLastSeen = false;
        return;
    }
    const QList<RunningApplication> now = runningApplications();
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
