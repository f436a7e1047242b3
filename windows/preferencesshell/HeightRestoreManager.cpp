/*
 * Saves a view's height when a live resize ends, reports it on request and can wipe what was
 * saved. The manager registers itself as the view's delegate, so the end of a resize leads to a
 * write under a key built from the prefix and the current content's identifier. Without a content
 * set through setSubview() nothing is written or found.
 */
#include "windows/preferencesshell/HeightRestoreManager.h"

#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/layout/Constraint.h"

namespace windows {

// The store and the queue are kept as references, so ones passed in must outlive the manager.
HeightRestoreManager::HeightRestoreManager(ui::View* parentView, HeightRestoreView* heightRestoreView,
    std::shared_ptr<ui::Constraint> heightConstraint, const QString& defaultPrefix,
    std::shared_ptr<ui::Constraint> bottomOptionalConstraint, platform::UserDefaults* store,
    platform::dispatch::Queue* queue)
    : m_parentView(parentView),
      m_heightRestoreView(heightRestoreView),
      m_heightConstraint(std::move(heightConstraint)),
      m_bottomOptionalConstraint(std::move(bottomOptionalConstraint)),
      m_defaultPrefix(defaultPrefix),
      m_store(store ? *store : platform::UserDefaults::standard()),
      m_queue(queue ? *queue : platform::dispatch::main())
{
    if (m_heightRestoreView)
        m_heightRestoreView->setDelegate(this);
}

HeightRestoreManager::~HeightRestoreManager()
{
    *m_alive = false;
    // The view may be gone already or may have been given another delegate since; that later
    // registration must stay.
    if (m_heightRestoreView && m_heightRestoreView->delegate() == this)
        m_heightRestoreView->setDelegate(nullptr);
}

QString HeightRestoreManager::keyFor(const QString& identifier) const
{
    if (m_defaultPrefix.isEmpty() || identifier.isEmpty())
        return QString();
    // Prefix "Main" and identifier "Rules" give "Main-Rules".
    return m_defaultPrefix + QLatin1Char('-') + identifier;
}

std::optional<double> HeightRestoreManager::storedHeight() const
{
    if (!m_subview)
        return std::nullopt;
    const QString key = keyFor(m_subview->HeightRestoreIdentifier());
    // The presence check tells a missing height from a stored 0.
    if (key.isEmpty() || !m_store.dictionaryRepresentation().contains(key))
        return std::nullopt;
    return m_store.doubleForKey(key);
}

void HeightRestoreManager::heightRestoreViewDidEndLiveResize(HeightRestoreView&)
{
    if (!m_subview || !m_heightRestoreView)
        return;
    const QString key = keyFor(m_subview->HeightRestoreIdentifier());
    if (key.isEmpty())
        return;
    m_store.setDouble(m_heightRestoreView->bounds().height(), key);
    m_store.synchronize();
}

void HeightRestoreManager::reset()
{
    // Without a prefix every setting of the application would match.
    if (!m_defaultPrefix.isEmpty()) {
        const QString prefix = m_defaultPrefix + QLatin1Char('-');
        // The loop walks its own copy of the settings, so removing keys from the store does not
        // disturb the iteration.
        const QVariantMap all = m_store.dictionaryRepresentation();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key().startsWith(prefix))
                m_store.removeObject(it.key());
        m_store.synchronize();
    }
    if (m_bottomOptionalConstraint) {
        m_bottomOptionalConstraint->setActive(true);
        std::weak_ptr<bool> alive = m_alive;
        // The task holds the constraint itself and not the manager; the weak pointer expires with
        // the manager, and a late task then does nothing.
        auto constraint = m_bottomOptionalConstraint;
        m_queue.after(0.1, [alive, constraint] {
            if (!alive.expired())
                constraint->setActive(false);
        });
    }
}

} // namespace windows
