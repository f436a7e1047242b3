#pragma once

#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/RunningApplication.h"
#include "platform/kernel/ProcessGrouping.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace platform {

class DefaultApplications;

// The desktop as one program sees it: opening URLs and files, the file manager, installed and
// running applications. Running applications are the user's own processes grouped by
// kernel::ProcessGrouping (systemd scope, Flatpak instance, executable, else the parent's
// application), one per group (its main process); our own programs are found first, by the
// session-bus names they own.
class Workspace : public QObject {
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl&)>;
    using BusNamePid = std::function<std::optional<qint64>(const QString& busName)>;

    // Default: the shared installed applications, and /proc of this system ("/").
    explicit Workspace(std::shared_ptr<InstalledApplications> applications = {}, std::filesystem::path root = "/",
        QObject* parent = nullptr);
    ~Workspace() override;

    // Created on first use on the main thread, never freed.
    static Workspace& shared();

    // --- URLs and files -------------------------------------------------------------------
    // Only these schemes are opened (default http, https, mailto, file); others are refused.
    void setAllowedUrlSchemes(QStringList schemes);
    QStringList allowedUrlSchemes() const { return m_allowedSchemes; }
    bool openURL(const QUrl& url);
    bool openFile(const QString& path);
    // Shows the items in the file manager (FileManager1.ShowItems), else opens their folder.
    bool activateFileViewerSelectingURLs(const QList<QUrl>& urls);
    // Test seam: what actually hands a URL to the desktop (default: the desktop's default handler,
    // through the desktop module; false without it).
    void setUrlOpener(UrlOpener opener);

    // --- Applications ---------------------------------------------------------------------
    // Session-bus names our own programs own; each name is also that program's identifier.
    void setOwnBusNames(QStringList names);
    void setBusNamePidResolver(BusNamePid resolver);

    // Main thread (the process table behind them is kept between calls).
    QList<RunningApplication> runningApplications() const;
    QList<RunningApplication> runningApplicationsWithBundleIdentifier(const QString& identifier) const;
    // The application process `pid` belongs to, with that process's pid, start time and
    // executable; any process: unmatched ones come back with the prohibited policy and their
    // command name.
    std::optional<RunningApplication> runningApplicationForPid(qint64 pid) const;

    // The desktop-file id of the user's default application for a content type
    // ("inode/directory": the file manager), or empty when there is none (DefaultApplications,
    // over the installed applications; the answers are kept while the lists stay as they are).
    QString defaultApplicationForContentType(const QString& contentType) const;
    // The desktop entry file of the application, or an empty URL.
    QUrl urlForApplicationWithBundleIdentifier(const QString& identifier) const;
    // By identifier, by a desktop entry or bundle folder path, or by an executable path. The
    // arguments reach the program as they are (no shell). True when a launch was started; a desktop
    // entry needs the desktop module.
    bool launchApplication(const QString& identifierOrPath, const QStringList& arguments = {});

    // Launch and termination notices: /proc is polled only while one of the signals is connected.
    void setPollInterval(int milliseconds);
    // Compares now with the last look and emits the notices (the timer calls it).
    void pollApplications();

Q_SIGNALS:
    void didLaunchApplication(const platform::RunningApplication& application);
    void didTerminateApplication(const platform::RunningApplication& application);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The pids behind our own bus names.
    QHash<qint64, QString> ownPids() const;
    RunningApplication applicationOf(const kernel::ProcessEntry& process, const kernel::ProcessGrouping::Group* group,
        const QHash<qint64, QString>& own) const;

    std::shared_ptr<InstalledApplications> m_applications;
    std::unique_ptr<DefaultApplications> m_defaults; // of this session, over m_applications
    std::filesystem::path m_root;
    std::unique_ptr<kernel::ProcessTable> m_table; // identities kept between polls
    QStringList m_allowedSchemes;
    UrlOpener m_opener;
    QStringList m_ownBusNames;
    BusNamePid m_busNamePid;
    QTimer* m_pollTimer = nullptr;
    QList<RunningApplication> m_lastSeen;
    bool m_haveLastSeen = false;
};

} // namespace platform
