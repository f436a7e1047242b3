/*
 * Adapts a memory purge manager to the PurgeEngine interface. A purge picks the manager, refuses
 * while that manager is busy, and otherwise installs a new forwarder as its delegate and starts
 * it. Progress then runs from the manager through the forwarder to the caller's function, while
 * the end arrives by the completion alone.
 */
#include "app/controller/PurgeEngine.h"

#include "memory/purge/PurgeManager.h"
#include "memory/purge/PurgeManagerDelegate.h"

using namespace memory;

namespace app {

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
    // Left empty because the caller learns of the end from the completion given to
    // purgeWithCompletion.
    void onPurgeManagerEndPurge() override {}
};

class SystemPurgeEngine final : public PurgeEngine {
public:
    explicit SystemPurgeEngine(std::shared_ptr<PurgeManager> own = nullptr, bool fillBoundsFigures = true)
        : m_own(std::move(own)), m_fillBoundsFigures(fillBoundsFigures)
    {
    }
    bool purge(std::function<void(float)> progress, std::function<void()> completion) override
    {
        // Without a manager of its own the engine works on the shared one, so a purge started
        // elsewhere on that one also makes this return false.
        PurgeManager& manager = m_own ? *m_own : PurgeManager::GetInstance();
        if (manager.isPurging())
            return false;
        auto forwarder = std::make_shared<ProgressForwarder>();
        forwarder->progress = std::move(progress);
        // The delegate goes in before the start, so that the first progress value already finds
        // it.
        manager.setDelegate(forwarder);
        manager.purgeWithCompletion(std::move(completion));
        return true;
    }
    std::optional<qint64> lastReleasedBytes() const override
    {
        if (!m_fillBoundsFigures)
            return std::nullopt;
        const PurgeReport report = (m_own ? *m_own : PurgeManager::GetInstance()).lastReport();
        return qint64(report.releasedBytes());
    }

private:
    std::shared_ptr<PurgeManager> m_own;
    bool m_fillBoundsFigures;
};

} // namespace

std::shared_ptr<PurgeEngine> PurgeEngine::system()
{
    return std::make_shared<SystemPurgeEngine>();
}

std::shared_ptr<PurgeEngine> PurgeEngine::over(std::shared_ptr<PurgeManager> manager, bool figuresOfThisMachine)
{
    return std::make_shared<SystemPurgeEngine>(std::move(manager), figuresOfThisMachine);
}

} // namespace app
