/*
 * Tracks running steps by identifier and keeps a stored set of identifiers that failed. The
 * header's calculate() brackets each step it runs with stepStarted() and stepEnded(), while a
 * self-renewing check compares the steps running now with those seen at the check before.
 * onScanStarted() turns the stored settings into the mode that steps obey, so it must come before
 * a scan's first step. m_lock guards the running steps and m_failedIdentifiersLock the failed set;
 * no method here takes one while holding the other.
 */
#include "foundation/threads/LimitedTimePerformerManager.h"

#include "foundation/system/PathsManager.h"
#include "platform/core/Clock.h"
#include "platform/core/FileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <QFileInfo>

namespace foundation {

LimitedTimePerformerManager& LimitedTimePerformerManager::shared()
{
    static std::shared_ptr<LimitedTimePerformerManager> instance = create(Setup{});
    return *instance;
}

// startChecker() calls weak_from_this(), which yields a usable pointer only once a shared_ptr owns
// the object, so this work cannot move into the constructor.
std::shared_ptr<LimitedTimePerformerManager> LimitedTimePerformerManager::create(const Setup& setup)
{
    std::shared_ptr<LimitedTimePerformerManager> manager(new LimitedTimePerformerManager(setup));
    manager->loadFailedIdentifiers();
    manager->startChecker();
    return manager;
}

LimitedTimePerformerManager::LimitedTimePerformerManager(const Setup& setup)
    : m_performer(setup.logFolder), m_defaults(setup.defaults ? setup.defaults : &platform::UserDefaults::standard())
{
    // A queue passed in stays the caller's and must outlive the manager; m_queue is a plain
    // pointer in both cases.
    if (setup.checkerQueue) {
        m_queue = setup.checkerQueue;
    } else {
        m_ownQueue
            = std::make_unique<platform::dispatch::SerialQueue>(QStringLiteral("LimitedTimePerformerManager.checker"));
        m_queue = m_ownQueue.get();
    }
    m_failedIdentifiersURL = setup.failedIdentifiersPath.isEmpty()
        ? PathsManager::applicationFolderPathInApplicationSupport() + QStringLiteral("/SkippedIdentifiers.plist")
        : setup.failedIdentifiersPath;
}

// A key that was never stored reads as false.
bool LimitedTimePerformerManager::flag(const char* key) const
{
    const QVariant stored = m_defaults->object(QString::fromLatin1(key));
    return stored.isValid() && m_defaults->boolForKey(QString::fromLatin1(key));
}

void LimitedTimePerformerManager::setFlag(const char* key, bool on)
{
    m_defaults->setBool(on, QString::fromLatin1(key));
    m_defaults->synchronize();
}

bool LimitedTimePerformerManager::isSafe() const
{
    return flag(kIsSafeKey);
}

void LimitedTimePerformerManager::setIsSafe(bool on)
{
    setFlag(kIsSafeKey, on);
}

void LimitedTimePerformerManager::makeOnlyNextScanSafe()
{
    setFlag(kSafeOnceKey, true);
}

void LimitedTimePerformerManager::disableMakeOnlyNextScanSafe()
{
    setFlag(kSafeOnceKey, false);
}

// Fixes the mode for the whole scan: a later setIsSafe() changes only the setting until the next
// start. The one-time flag is read before it is cleared, so with the setting off and the flag on,
// this scan is safe and the next is not.
void LimitedTimePerformerManager::onScanStarted()
{
    m_lastScanStarterWithSafeOnce = flag(kSafeOnceKey);
    m_privateIsSafe.store(isSafe() || m_lastScanStarterWithSafeOnce);
    setFlag(kSafeOnceKey, false);
}

// Compares the setting with the mode of the last started scan. They differ when the setting
// changed after the start, or when the one-time flag made the scan safe.
std::optional<QString> LimitedTimePerformerManager::safeStateDescription() const
{
    const bool safe = isSafe();
    const bool current = m_privateIsSafe.load();
    if (safe)
        return current ? QStringLiteral("safe mode") : QStringLiteral("safe mode not restarted");
    if (current)
        return m_lastScanStarterWithSafeOnce ? QStringLiteral("safe mode init") : QStringLiteral("safe scan");
    return std::nullopt;
}

// Steps are tracked by identifier, not by call: starting one that is already present replaces its
// limit.
void LimitedTimePerformerManager::stepStarted(const QString& identifier, double maxTime)
{
    std::lock_guard lock(m_lock);
    m_identifiers.insert(identifier);
    m_maxTimeDict.insert(identifier, maxTime);
}

void LimitedTimePerformerManager::stepEnded(const QString& identifier)
{
    std::lock_guard lock(m_lock);
    m_identifiers.remove(identifier);
    // An identifier that starts again before the next check is then no longer a candidate there;
    // one more check must see it first.
    m_cachedIdentifiers.remove(identifier);
    m_maxTimeDict.remove(identifier);
}

void LimitedTimePerformerManager::startChecker()
{
    {
        std::lock_guard lock(m_lock);
        checkLocked();
    }
    // The pending call holds only a weak pointer, so it does not keep the manager alive, and the
    // chain ends once the manager is gone. The next check is scheduled after this one finishes, so
    // checks in a chain never overlap.
    std::weak_ptr<LimitedTimePerformerManager> weak = weak_from_this();
    m_queue->after(kCheckInterval, [weak] {
        if (auto self = weak.lock())
            self->startChecker();
    });
}

// The caller must hold m_lock. A step counts as overrun only if the previous check saw it too, and
// its time runs from the first check that saw it, not from stepStarted(). With a limit of 7 s and
// a start at 1 s, checks at 5, 10 and 15 s measure 0, 5 and 10 s, so the third reports it.
void LimitedTimePerformerManager::checkLocked()
{
    QStringList candidates;
    for (const QString& id : m_cachedIdentifiers)
        if (m_identifiers.contains(id) && !isProtectedIdentifier(id))
            candidates << id;

    const double now = m_queue->clock().now();
    QMap<QString, double> dates;
    // Known identifiers keep their date and new ones get the current time; rebuilding the map
    // drops those in neither set.
    for (const QSet<QString>* set : {&m_identifiers, &m_cachedIdentifiers})
        for (const QString& id : *set)
            dates.insert(id, m_startDates.value(id, now));
    m_startDates = dates;

    QStringList overrun;
    for (const QString& id : candidates) {
        if (m_startDates.contains(id) && m_maxTimeDict.contains(id)
            && now - m_startDates.value(id) > m_maxTimeDict.value(id))
            overrun << id;
    }
    overrun.sort();
    // Listeners are called with m_lock held, so they must not start or end a step from this call.
    m_listeners.forEach([&](LimitedTimePerformerManagerListener& l) { l.didFindOverrunIdentifiers(*this, overrun); });
    m_cachedIdentifiers = m_identifiers;
}

bool LimitedTimePerformerManager::isProtectedIdentifier(const QString& identifier) const
{
    // An empty folder is skipped because every string contains the empty string, which would
    // protect every identifier. The folder may stand anywhere in the identifier.
    for (const QString& folder : {PathsManager::systemDownloadsFolder(), PathsManager::systemDocumentsFolder(),
             PathsManager::systemDesktopFolder()})
        if (!folder.isEmpty() && identifier.contains(folder))
            return true;
    return identifier.endsWith(QLatin1String(".photoslibrary"));
}

void LimitedTimePerformerManager::addFailedIdentifier(const QString& identifier)
{
    if (isProtectedIdentifier(identifier))
        return;
    bool changed = false;
    {
        std::lock_guard lock(m_failedIdentifiersLock);
        if (!m_failedIdentifiers.contains(identifier)) {
            m_failedIdentifiers.insert(identifier);
            changed = true;
        }
    }
    // Saving waits until the lock is released, since saveFailedIdentifiers() takes the same
    // non-recursive mutex. An identifier already present causes no write.
    if (changed)
        saveFailedIdentifiers();
}

void LimitedTimePerformerManager::removeFailedIdentifier(const QString& identifier)
{
    if (isProtectedIdentifier(identifier))
        return;
    bool changed = false;
    {
        std::lock_guard lock(m_failedIdentifiersLock);
        changed = m_failedIdentifiers.remove(identifier);
    }
    if (changed)
        saveFailedIdentifiers();
}

bool LimitedTimePerformerManager::isFailedIdentifier(const QString& identifier) const
{
    std::lock_guard lock(m_failedIdentifiersLock);
    return m_failedIdentifiers.contains(identifier);
}

void LimitedTimePerformerManager::saveFailedIdentifiers()
{
    platform::FileManager::createDirectory(QFileInfo(m_failedIdentifiersURL).path(), true);
    // The set is copied under the lock and written after it, so isFailedIdentifier() does not wait
    // for the disk.
    QVariantList list;
    {
        std::lock_guard lock(m_failedIdentifiersLock);
        for (const QString& id : m_failedIdentifiers)
            list << id;
    }
    platform::PropertyList::writeFile(m_failedIdentifiersURL, list, platform::PropertyList::Format::Xml);
}

void LimitedTimePerformerManager::loadFailedIdentifiers()
{
    // An unreadable file, or one whose root is not a list, leaves the set empty; entries that are
    // not strings are skipped.
    QSet<QString> loaded;
    const auto read = platform::PropertyList::readFile(m_failedIdentifiersURL);
    if (read && read.value().typeId() == QMetaType::QVariantList) {
        for (const QVariant& v : read.value().toList())
            if (v.typeId() == QMetaType::QString)
                loaded.insert(v.toString());
    }
    std::lock_guard lock(m_failedIdentifiersLock);
    m_failedIdentifiers = loaded;
}

} // namespace foundation
