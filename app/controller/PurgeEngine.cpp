#include "app/controller/PurgeEngine.h"

#include "memory/purge/PurgeManager.h"
#include "memory/purge/PurgeManagerDelegate.h"

namespace {

class ProgressForwarder final : public PurgeManagerDelegate {
public:
    std::function<void(float)> progress;
    void onPurgeManagerStartPurge() override {}
    void onPurgeManagerPurgingProgress(float value) override
    {
        if (progress)
            progress(value);
    }
    void onPurgeManagerEndPurge() override {}
};

class SystemPurgeEngine final : public PurgeEngine {
public:
    bool purge(std::function<void(float)> progress, std::function<void()> completion) override
    {
        PurgeManager& manager = PurgeManager::GetInstance();
        if (manager.isPurging())
            return false;
        auto forwarder = std::make_shared<ProgressForwarder>();
        forwarder->progress = std::move(progress);
        manager.setDelegate(forwarder);
        manager.purgeWithCompletion(std::move(completion));
        return true;
    }
};

} // namespace

std::shared_ptr<PurgeEngine> PurgeEngine::system()
{
    return std::make_shared<SystemPurgeEngine>();
}
