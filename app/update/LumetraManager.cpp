/*
 * Builds the shared update manager from the standard updater, settings and main queue, and wires a
 * menu item to the updater.
 */
#include "app/update/LumetraManager.h"

#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/update/Updater.h"
#include "platform/ui/app/MenuItem.h"

namespace app {

LumetraManager::LumetraManager(std::unique_ptr<LumetraManagerInternal> internal) : m_internal(std::move(internal)) {}

LumetraManager& LumetraManager::shared()
{
    // Created on first use and held by pointer, so no static destructor tears it down at exit.
    static LumetraManager* manager = new LumetraManager(std::make_unique<LumetraManagerInternal>(
        platform::update::Updater::shared(), platform::UserDefaults::standard(), platform::dispatch::main()));
    return *manager;
}

void LumetraManager::registerCheckForUpdate(ui::MenuItem& item)
{
    // The action captures the updater itself, not this manager.
    platform::update::Updater* updater = &m_internal->updater();
    item.setTarget(updater);
    item.setAction([updater](QObject*) { updater->checkForUpdates(); });
}

} // namespace app
