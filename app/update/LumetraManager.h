/*
 * A thin front for LumetraManagerInternal that owns it and forwards update checks, held-back
 * blocks and the two hooks to it.
 */
#pragma once

#include "app/update/LumetraManagerInternal.h"

#include <memory>

namespace ui {
class MenuItem;
}

namespace app {

// The one object a host talks to for update checks.
class LumetraManager {
public:
    // Takes ownership; the pointer must not be null, since the forwarding methods dereference it
    // unchecked.
    explicit LumetraManager(std::unique_ptr<LumetraManagerInternal> internal);
    static LumetraManager& shared();

    // The reference is valid only as long as this manager lives.
    LumetraManagerInternal& internalManager() const { return *m_internal; }
    // The item starts a check the user asked for.
    void registerCheckForUpdate(ui::MenuItem& item);
    void addPostUpdateWithBlock(DelayedPerformer::Block block) { m_internal->addPostUpdateWithBlock(std::move(block)); }
    const std::function<void()>& proxyCheckFoUpdatesBlock() const { return m_internal->proxyCheckFoUpdatesBlock; }
    void setProxyCheckFoUpdatesBlock(std::function<void()> block)
    {
        m_internal->proxyCheckFoUpdatesBlock = std::move(block);
    }
    // Passes true, so a stored "remind later" time doesn't hold this check back. Use the variant
    // below with false to respect it.
    void checkForUpdatesInBackground() { m_internal->checkForUpdatesInBackground(true); }
    void checkForUpdatesInBackgroundWithIgnoreRemindLaterDelay(bool ignore)
    {
        m_internal->checkForUpdatesInBackground(ignore);
    }
    const LumetraManagerInternal::FeedOverride& feedURLOverride() const { return m_internal->feedURLOverride; }
    void setFeedURLOverride(LumetraManagerInternal::FeedOverride f) { m_internal->feedURLOverride = std::move(f); }

private:
    std::unique_ptr<LumetraManagerInternal> m_internal;
};

} // namespace app
