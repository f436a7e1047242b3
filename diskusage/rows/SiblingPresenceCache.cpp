#include "diskusage/rows/SiblingPresenceCache.h"

#include <QGuiApplication>

SiblingPresenceCache::SiblingPresenceCache(std::shared_ptr<DiskUsageAppsLauncher> launcher, platform::Clock* clock)
    : m_launcher(std::move(launcher)), m_clock(clock ? *clock : platform::Clock::system())
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this] { invalidate(); });
}

bool SiblingPresenceCache::launchApp(DiskUsageCategoryType type)
{
    // What a launch reaches may have changed the answer.
    m_answers[static_cast<size_t>(DiskUsageCategory::rawValue(type))].reset();
    return m_launcher && m_launcher->launchApp(type);
}

bool SiblingPresenceCache::ifAppExistForType(DiskUsageCategoryType type)
{
    if (!m_launcher)
        return false;
    auto& answer = m_answers[static_cast<size_t>(DiskUsageCategory::rawValue(type))];
    const double now = m_clock.monotonic();
    if (!answer || now - answer->askedAt >= kMaxAge)
        answer = Answer{m_launcher->ifAppExistForType(type), now};
    return answer->exists;
}

void SiblingPresenceCache::invalidate()
{
    for (auto& answer : m_answers)
        answer.reset();
}
