/*
 * Offers to copy the running bundle into the user's Applications folder and carries the copy out.
 * The checks, the question, the removal of an older copy, the copying and the change of the menu
 * entry run in that order, and a refusal or failure before the copy stands ends the sequence with
 * no path. Dialogs and changes to files go through the functions in Services, which
 * systemServices() fills with the real ones. Static helpers recognise an install below a prefix,
 * stop running copies through /proc and rewrite the desktop entry.
 */
#include "app/delegate/MoveToApplicationsOffer.h"

#include "alerts/alert/ZTAlert.h"
#include "platform/core/Bundle.h"
#include "platform/core/FileManager.h"
#include "platform/core/Paths.h"
#include "platform/core/UserDefaults.h"
#include "platform/desktop/DesktopEntryWriter.h"
#include "platform/desktop/Trash.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/Button.h"
#include "preferences/extensions/PathStringExtension.h"
#include "preferences/strings/AlertsStringsPaleteLocalizable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace alerts;
using namespace preferences;

namespace app {

Q_LOGGING_CATEGORY(lcMoveOffer, "virelle.moveoffer")

namespace {

// Makes the path absolute and removes "..", doubled and trailing slashes. Symbolic links are not
// resolved.
QString cleaned(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Finds the processes by the program file they run, not by their name, so a renamed process is
// still found.
QList<pid_t> processesInside(const QString& bundlePath)
{
    QList<pid_t> found;
    const QString bundle = cleaned(bundlePath);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        // Entries such as /proc/sys are not processes. This process is left out because the caller
        // sends SIGTERM to all that are returned.
        if (!number || pid == ::getpid())
            continue;
        struct stat st {};
        const QByteArray dir = QFile::encodeName(QStringLiteral("/proc/") + entry);
        // A process can end between the listing and this call; stat then fails and the entry is
        // skipped. Other users' processes are skipped too.
        if (::stat(dir.constData(), &st) != 0 || st.st_uid != ::getuid())
            continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget();
        if (PathStringExtension::isParentPathForPath(bundle, exe))
            found << pid;
    }
    return found;
}

} // namespace

MoveToApplicationsOffer::MoveToApplicationsOffer(Services services) : m_services(std::move(services)) {}

MoveToApplicationsOffer::Services MoveToApplicationsOffer::systemServices()
{
    Services s;
    const platform::Bundle bundle = platform::Bundle::main();
    s.bundlePath = bundle.bundlePath();
    s.appName = bundle.infoValue(QStringLiteral("CFBundleName")).toString();
    // Without a CFBundleName the folder name serves, less its last suffix: "Virelle.app" gives
    // "Virelle".
    if (s.appName.isEmpty())
        s.appName = QFileInfo(s.bundlePath).completeBaseName();
    // Packages install below /usr and /opt; those count as installed as much as ~/Applications.
    s.applicationFolders = {QDir(platform::Paths::home()).filePath(QStringLiteral("Applications")),
        QStringLiteral("/Applications"), QStringLiteral("/opt"), QStringLiteral("/usr")};
    // So is an install into any other prefix (~/.local, say): its entry and link lead to it there.
    if (const auto installed = installedPrefixFolder(s.bundlePath))
        s.applicationFolders << *installed;
    // The reason for a missing folder is only logged here; copyAppToApplications() then ends
    // without a message to the user.
    s.userApplicationsFolder = []() -> std::optional<QString> {
        const auto folder = platform::Paths::userApplications();
        if (!folder) {
            qCWarning(lcMoveOffer) << "no Applications folder:" << folder.error();
            return std::nullopt;
        }
        return folder.value();
    };
    s.store = &platform::UserDefaults::standard();
    // A passing offer, not a window to come back to: out of the task bar and the pager.
    const auto transient = [](ZTAlert& alert) {
        if (ui::Window* window = alert.window())
            window->setWindowRole(ui::WindowRole::Attached);
    };
    s.ask = [transient](const Question& q) {
        auto alert = ZTAlert::make();
        transient(*alert);
        alert->setMessageText(q.message);
        alert->setInformativeText(q.informative);
        alert->addButtons(q.buttons);
        alert->setShowsSuppressionButton(q.showsSuppression);
        Answer answer;
        answer.response = alert->runModal();
        const ui::Button* box = alert->suppressionButton();
        // The tick counts only when the question showed the box; a missing button reads as not
        // ticked.
        answer.suppress = q.showsSuppression && box && box->state() == ui::ControlStateValue::On;
        return answer;
    };
    s.tell = [transient](const QString& message, const QString& informative) {
        auto alert = ZTAlert::make();
        transient(*alert);
        alert->setMessageText(message);
        alert->setInformativeText(informative);
        alert->runModal();
    };
    s.bundleIdentifierAt = [](const QString& path) { return platform::Bundle::withPath(path).bundleIdentifier(); };
    s.terminateAppAt = &MoveToApplicationsOffer::terminateAppByPathIfRunning;
    s.trash = [](const QString& path, QString* error) {
        const platform::Status status = platform::Trash::trashItem(path);
        if (!status && error)
            *error = status.error();
        return bool(status);
    };
    s.copy = [](const QString& from, const QString& to, QString* error) {
        const platform::Status status = platform::FileManager::copyItem(from, to);
        if (!status && error)
            *error = status.error();
        return bool(status);
    };
    const QString identifier = bundle.bundleIdentifier();
    // The identifier is captured by value, since the function is called long after this one has
    // returned.
    s.repointEntries = [identifier](const QString& from, const QString& to) { repointUserEntry(identifier, from, to); };
    return s;
}

// Takes "~/.local/lib/virelle/X.app" as an example: the parent must be named "virelle" and its
// parent "lib", and "~/.local/bin/virelle" must resolve to the program inside the bundle. The
// result is then "~/.local/lib/virelle", not the prefix itself.
std::optional<QString> MoveToApplicationsOffer::installedPrefixFolder(const QString& bundlePath)
{
    if (bundlePath.isEmpty())
        return std::nullopt;
    const QDir bundle(cleaned(bundlePath));
    QDir folder = bundle;
    if (!folder.cdUp() || folder.dirName() != QLatin1String("virelle"))
        return std::nullopt;
    QDir lib = folder;
    // The last cdUp() moves `lib` from the lib folder to the prefix, which is where bin is looked
    // up below.
    if (!lib.cdUp() || lib.dirName() != QLatin1String("lib") || !lib.cdUp())
        return std::nullopt;
    const QString program = QFileInfo(bundle.filePath(QStringLiteral("Contents/MacOS/Virelle"))).canonicalFilePath();
    const QString link = QFileInfo(lib.filePath(QStringLiteral("bin/virelle"))).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file. Without the first test, a missing program
    // and a missing link would compare equal and pass as an install.
    if (program.isEmpty() || link != program)
        return std::nullopt;
    return folder.path();
}

bool MoveToApplicationsOffer::isInApplicationsFolder() const
{
    // Both paths are cleaned first, so a relative bundle path or one with ".." is compared in its
    // absolute form.
    for (const QString& folder : m_services.applicationFolders)
        if (PathStringExtension::isParentPathForPath(cleaned(folder), cleaned(m_services.bundlePath)))
            return true;
    return false;
}

// Returns a path only when the copy was made in this call. An application already installed, a
// suppressed offer, a refusal and a failure all give none, so the caller has nothing to launch.
std::optional<QString> MoveToApplicationsOffer::copyAppToApplications()
{
    if (m_services.bundlePath.isEmpty() || isInApplicationsFolder())
        return std::nullopt;
    const QString key = QString::fromLatin1(kSuppressKey);
    // Without a store the user's choice is neither read nor kept, and the question is asked each
    // time.
    if (m_services.store && m_services.store->boolForKey(key))
        return std::nullopt;

    using Strings = AlertsStringsPaleteLocalizable;
    Question question;
    question.message = Strings::appDelegateCopyAppToAppsMessage(m_services.appName);
    question.informative = Strings::appDelegateCopyAppToAppsInformative();
    question.buttons = {Strings::appDelegateCopyAppToAppsMoveBtn(), Strings::appDelegateCopyAppToAppsDontMoveBtn()};
    question.showsSuppression = true;
    qCInfo(lcMoveOffer) << "offering to copy" << m_services.bundlePath << "into the Applications folder";
    const Answer answer = m_services.ask(question);
    // Saved before the response is looked at, so a ticked box counts whichever button was pressed.
    if (answer.suppress && m_services.store)
        m_services.store->setBool(true, key);
    // 1000 is the first button, the one that moves; every other response leaves things as they
    // are.
    if (answer.response != 1000)
        return std::nullopt;

    const auto folder = m_services.userApplicationsFolder ? m_services.userApplicationsFolder() : std::nullopt;
    if (!folder)
        return std::nullopt;
    // The copy keeps the bundle's folder name. Cleaning matters here, because fileName() of a path
    // that ends in a slash is empty.
    const QString destination = QDir(*folder).filePath(QFileInfo(cleaned(m_services.bundlePath)).fileName());
    const QString failed = Strings::appDelegateCopyAppToAppsCantRemoveItemMessage(m_services.appName);

    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice
    // that the name is taken.
    if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink()) {
        // Only our own application is replaced; anything else of that name stays.
        const QString ours = m_services.bundleIdentifierAt(m_services.bundlePath);
        const QString theirs = m_services.bundleIdentifierAt(destination);
        // An empty identifier of our own never matches; otherwise two items without identifiers
        // would count as the same application.
        if (ours.isEmpty() || theirs != ours) {
            qCWarning(lcMoveOffer) << destination << "is another application; it stays";
            m_services.tell(failed, QStringLiteral("\u201c%1\u201d is another application.").arg(destination));
            return std::nullopt;
        }
        // The old copy is asked to quit while its files are still in place, before they go to the
        // Trash.
        if (m_services.terminateAppAt)
            m_services.terminateAppAt(destination);
        QString error;
        // If the old item cannot be moved away, the sequence stops before copying, so nothing is
        // written over it.
        if (!m_services.trash(destination, &error)) {
            qCWarning(lcMoveOffer) << "cannot move" << destination << "to the Trash:" << error;
            m_services.tell(failed, error);
            return std::nullopt;
        }
    }
    QString error;
    if (!m_services.copy(m_services.bundlePath, destination, &error)) {
        qCWarning(lcMoveOffer) << "cannot copy the application to" << destination << ":" << error;
        m_services.tell(failed, error);
        return std::nullopt;
    }
    // Done only after the copy succeeded, so the entry is not pointed at a program that was never
    // written. The function returns nothing, and the new path is returned whatever became of the
    // entry.
    if (m_services.repointEntries)
        m_services.repointEntries(m_services.bundlePath, destination);
    return destination;
}

void MoveToApplicationsOffer::repointUserEntry(
    const QString& bundleIdentifier, const QString& fromBundle, const QString& toBundle)
{
    // The identifier becomes a file name; a slash in it would lead to another folder.
    if (bundleIdentifier.isEmpty() || bundleIdentifier.contains(u'/'))
        return;
    const QString entry
        = QDir(platform::Paths::dataHome()).filePath(QStringLiteral("applications/%1.desktop").arg(bundleIdentifier));
    const QString from = platform::Bundle::withPath(fromBundle).executablePath();
    const QString to = platform::Bundle::withPath(toBundle).executablePath();
    if (from.isEmpty() || to.isEmpty())
        return;
    // Three outcomes: an error is logged as a warning, true means the entry was rewritten, and
    // false passes silently.
    const auto moved = platform::DesktopEntryWriter::repoint(entry, from, to);
    if (!moved)
        qCWarning(lcMoveOffer) << "the menu entry" << entry << "still starts the old copy:" << moved.error();
    else if (moved.value())
        qCInfo(lcMoveOffer) << "the menu entry" << entry << "now starts" << to;
}

// Sends SIGTERM once and waits about three seconds at most, blocking the calling thread. A process
// that ignores the signal is not killed, and the caller is not told.
void MoveToApplicationsOffer::terminateAppByPathIfRunning(const QString& bundlePath)
{
    const QList<pid_t> pids = processesInside(bundlePath);
    for (pid_t pid : pids)
        ::kill(pid, SIGTERM);
    QElapsedTimer waited;
    waited.start();
    // Looks at /proc afresh every 50 ms, so a process of the bundle that started after the signals
    // is waited for as well, though not signalled. With nothing found at first there is no wait.
    while (!pids.isEmpty() && waited.elapsed() < 3000 && !processesInside(bundlePath).isEmpty())
        QThread::msleep(50);
}

} // namespace app
