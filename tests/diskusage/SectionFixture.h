/*
 * Supplies the fakes and the fixture for testing a disk usage section without a desktop, a real
 * search or real time. The section asks ScriptedManager for searches, and results made by result()
 * travel back through deliver() to the finder it registered. CountingLauncher and
 * MemoryStateHandler record what the section asks or stores. DrivenClock holds animations still
 * until settle() advances them and lays out the host, so frames and heights are read after a
 * settle.
 */
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "diskusage/model/DiskUsageFileInfo.h"
#include "diskusage/model/FilesInfoFinder.h"
#include "diskusage/model/SearchManagerDelegate.h"
#include "diskusage/section/DiskUsageSectionFactory.h"
#include "diskusage/section/DiskUsageSectionVC.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layers/AnimationClock.h"

namespace sectiontest {

// Stands for the searcher manager: records what the section asks and hands results over when
// the test says so.
class ScriptedManager final : public SearchManagerDelegate {
public:
    void startSearchWithDelegate(std::weak_ptr<FilesInfoFinder> finder, bool forced) override
    {
        // Held weakly, so the manager does not keep the section's finder alive. Once it is gone,
        // deliver returns false.
        m_finder = std::move(finder);
        ++fullSearches;
        lastForced = forced;
    }
    void startSearchForType(DiskUsageCategoryType type) override { singleSearches.push_back(type); }

    // Delivers a result as the manager would, on the main thread.
    bool deliver(std::shared_ptr<DiskUsageFileInfo> info)
    {
        auto finder = m_finder.lock();
        if (!finder)
            return false;
        finder->onSpotlightManagerFoundFilesInfo(std::move(info));
        return true;
    }

    int fullSearches = 0;
    bool lastForced = false;
    std::vector<DiskUsageCategoryType> singleSearches;

private:
    std::weak_ptr<FilesInfoFinder> m_finder;
};

// Counts every question that would reach the desktop.
class CountingLauncher final : public DiskUsageAppsLauncher {
public:
    bool launchApp(DiskUsageCategoryType type) override
    {
        launches.push_back(type);
        return launchSucceeds;
    }
    bool ifAppExistForType(DiskUsageCategoryType type) override
    {
        // Goes through the offer, so this question raises presenceQuestions as well.
        return launchOfferForType(type).kind == DiskUsageLaunchOffer::Kind::open;
    }
    // Every category is opened by an application named after it unless the test says otherwise.
    DiskUsageLaunchOffer launchOfferForType(DiskUsageCategoryType type) override
    {
        ++presenceQuestions;
        // An offer set for a category wins over the present flag, which lets a test treat one
        // category differently from the rest.
        if (auto it = offers.find(type); it != offers.end())
            return it->second;
        return present ? DiskUsageLaunchOffer::open(QStringLiteral("Handler %1").arg(int(type)))
                       : DiskUsageLaunchOffer();
    }
    std::map<DiskUsageCategoryType, DiskUsageLaunchOffer> offers;
    int presenceQuestions = 0;
    bool present = true;
    bool launchSucceeds = true;
    std::vector<DiskUsageCategoryType> launches;
};

class MemoryStateHandler final : public DiskUsageSectionStateHandler {
public:
    bool isDiskUsageSectionExpanded() const override { return expanded; }
    void setIsDiskUsageSectionExpanded(bool on) override
    {
        expanded = on;
        // Counts each call, including one that stores the value already held.
        ++writes;
    }
    bool expanded = true;
    int writes = 0;
};

inline std::shared_ptr<DiskUsageFileInfo> result(
    DiskUsageCategoryType type, std::uint64_t size, std::uint64_t count = 3)
{
    auto info = std::make_shared<DiskUsageFileInfo>();
    info->setFileCategory(type);
    if (type == DiskUsageCategoryType::junkFiles) {
        info->setCachesSize(size / 2);
        info->setDownloadsSize(size / 4);
        // Trash takes the remainder, so the three parts add up to size in spite of integer
        // division: 7 splits into 3, 1 and 3. The count is not used for junk files.
        info->setTrashSize(size - size / 2 - size / 4);
    } else {
        info->setSize(size);
        info->setCount(count);
    }
    return info;
}

// The animation clock moves only when the test says so.
class DrivenClock {
public:
    // The animation clock is shared by the whole process. Starting at 1000 gives each test the
    // same time, and the destructor hands the clock back, so two of these should not overlap.
    DrivenClock()
    {
        ui::AnimationClock::shared().setManual(true);
        ui::AnimationClock::shared().setTime(1000);
    }
    ~DrivenClock() { ui::AnimationClock::shared().setManual(false); }
    void advance(double seconds)
    {
        // Small steps, so every animation sees its end on a tick.
        for (double t = 0; t < seconds; t += 0.05)
            ui::AnimationClock::shared().advance(std::min(0.05, seconds - t));
        QCoreApplication::processEvents();
    }
};

// A section of the factory's looks in a host view 320 points wide, as the panel holds it.
class SectionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = std::make_shared<ScriptedManager>();
        launcher = std::make_shared<CountingLauncher>();
        section = DiskUsageSectionFactory::generateDiskUsageSection(&state, manager, launcher, loadFromStart());
        // The lambda reads usedPercent when it is called, so a test can change the figure after
        // SetUp, or empty it for an unknown share.
        section->setVolumeUsageProvider([this] { return usedPercent; });
        host = std::make_unique<ui::View>(ui::Rect(0, 0, 320, 420));
        ui::View* v = section->view();
        host->addSubview(v);
        // No bottom constraint is set, so the section's own height decides where it ends.
        ui::Constraint::activate({
            v->topAnchor().constraintEqualToAnchor(host->topAnchor()),
            v->leadingAnchor().constraintEqualToAnchor(host->leadingAnchor()),
            v->trailingAnchor().constraintEqualToAnchor(host->trailingAnchor()),
        });
        settle();
    }
    void TearDown() override
    {
        // The section goes while the host holding its view still exists. The appearance override
        // is cleared so that it does not carry over into the next test.
        section.reset();
        host.reset();
        ui::Appearance::setOverrideForTesting(std::nullopt);
    }
    // SetUp calls this, not the constructor, so an override in a derived fixture takes effect.
    virtual bool loadFromStart() const { return true; }

    void settle(double seconds = 1.0)
    {
        clock.advance(seconds);
        // Animations change constraint constants; frames follow once the layout has run.
        host->layoutSubtreeIfNeeded();
    }
    // With the default scale the sizes are 3, 1, 5 and 2 GB, 11 GB together. Duplicates keep the
    // default count of 3. The return values of deliver are not checked, so without a registered
    // finder nothing arrives.
    void deliverAll(std::uint64_t scale = 1'000'000'000)
    {
        manager->deliver(result(DiskUsageCategoryType::junkFiles, 3 * scale));
        manager->deliver(result(DiskUsageCategoryType::duplicateFiles, 1 * scale));
        manager->deliver(result(DiskUsageCategoryType::applications, 5 * scale, 41));
        manager->deliver(result(DiskUsageCategoryType::largeAndOldFiles, 2 * scale, 7));
    }
    // Gives the frame in host coordinates however deeply the view is nested.
    ui::Rect frameInHost(ui::View* v) const { return host->convertRectFromView(v->bounds(), v); }
    QImage render() const { return host->renderToImage(2.0); }
    static QString outputDir()
    {
        const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/disksection");
        QDir().mkpath(dir);
        return dir;
    }

    // Declared first, so the clock is manual before any view exists and stays so until the other
    // members are destroyed.
    DrivenClock clock;
    MemoryStateHandler state;
    std::shared_ptr<ScriptedManager> manager;
    std::shared_ptr<CountingLauncher> launcher;
    std::optional<int> usedPercent = 42;
    std::unique_ptr<DiskUsageSectionVC> section;
    std::unique_ptr<ui::View> host;
};

} // namespace sectiontest
