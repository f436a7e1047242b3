/*
 * Remembers the launcher's last offer per category, one slot each, and answers both questions from
 * that slot. A launch clears its category's slot, a change of application state clears them all.
 */
#include "diskusage/rows/SiblingPresenceCache.h"

#include <QGuiApplication>

namespace diskusage {

SiblingPresenceCache::SiblingPresenceCache(std::shared_ptr<DiskUsageAppsLauncher> launcher, platform::Clock* clock)
    : m_launcher(std::move(launcher)), m_clock(clock ? *clock : platform::Clock::system())
{
    // Without a QGuiApplication nothing is connected, and answers then expire by age or launch
    // alone.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this] { invalidate(); });
}

bool SiblingPresenceCache::launchApp(DiskUsageCategoryType type)
{
    // What a launch reaches may have changed the answer.
    m_answers[static_cast<size_t>(DiskUsageCategory::rawValue(type))].reset();
    return m_launcher && m_launcher->launchApp(type);
}

const SiblingPresenceCache::Answer* SiblingPresenceCache::answer(DiskUsageCategoryType type)
{
    if (!m_launcher)
        return nullptr;
    auto& answer = m_answers[static_cast<size_t>(DiskUsageCategory::rawValue(type))];
    const double now = m_clock.monotonic();
    // An answer taken at 100.0 s still serves at 104.9 s and is asked anew at 105.0 s.
    if (!answer || now - answer->askedAt >= kMaxAge)
        answer = Answer{m_launcher->launchOfferForType(type), now};
    // Points into the slot, so it holds only until that slot is reset; both callers read it at
    // once.
    return &*answer;
}

bool SiblingPresenceCache::ifAppExistForType(DiskUsageCategoryType type)
{
    const Answer* a = answer(type);
    return a && a->offer.kind == DiskUsageLaunchOffer::Kind::open;
}

DiskUsageLaunchOffer SiblingPresenceCache::launchOfferForType(DiskUsageCategoryType type)
{
    const Answer* a = answer(type);
    return a ? a->offer : DiskUsageLaunchOffer();
}

void SiblingPresenceCache::invalidate()
{
    for (auto& answer : m_answers)
        answer.reset();
}

} // namespace diskusage
