#pragma once

#include <QObject>

#include <array>
#include <memory>
#include <optional>

#include "diskusage/model/DiskUsageAppsLauncher.h"
#include "platform/core/Clock.h"

namespace diskusage {

// Answers "is the category's application there, and what is it called" from memory, so hovering a row never looks at
// the desktop: an answer is asked again only once it is 5 s old or the application's state
// changed. Launches pass straight through. Main thread.
class SiblingPresenceCache final : public QObject, public DiskUsageAppsLauncher {
    Q_OBJECT
public:
    static constexpr double kMaxAge = 5.0;

    // `launcher` is held; `clock` must outlive the cache (null = the system clock).
    explicit SiblingPresenceCache(std::shared_ptr<DiskUsageAppsLauncher> launcher, platform::Clock* clock = nullptr);

    bool launchApp(DiskUsageCategoryType type) override;
    bool ifAppExistForType(DiskUsageCategoryType type) override;
    DiskUsageLaunchOffer launchOfferForType(DiskUsageCategoryType type) override;
    // Drops every answer; the next question asks again.
    void invalidate();

    const std::shared_ptr<DiskUsageAppsLauncher>& launcher() const { return m_launcher; }

private:
    struct Answer {
        DiskUsageLaunchOffer offer;
        double askedAt = 0;
    };
    const Answer* answer(DiskUsageCategoryType type);
    std::shared_ptr<DiskUsageAppsLauncher> m_launcher;
    platform::Clock& m_clock;
    std::array<std::optional<Answer>, 4> m_answers;
};

} // namespace diskusage
