/*
 * Adapts the process manager's size-sorted query to the panel's row source and hands the answer
 * over to the main queue before the caller sees it. `system` goes through `over`, so both ways of
 * getting a source end in the same private class, which keeps references and owns neither manager
 * nor queue.
 */
#include "app/processes/ProcessListSource.h"

#include "memory/processes/ProcessesManager.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"

using namespace memory;

namespace app {

namespace {

class ManagerProcessListSource final : public ProcessListSource {
public:
    ManagerProcessListSource(ProcessesManager& manager, platform::dispatch::Queue& main)
        : m_manager(manager), m_main(main)
    {
    }
    void fetch(std::function<void(std::vector<ProcessRow>)> completion) override
    {
        // The callback captures the queue's address and not `this`, so a source destroyed while
        // the query runs is not touched when the rows arrive.
        platform::dispatch::Queue* main = &m_main;
        m_manager.getTopProcessSortedBy(
            ProcessesManager::BySize, [main, completion = std::move(completion)](std::vector<ProcessRow> rows) mutable {
                // `mutable` lets the captured rows be moved on; const captures would be copied
                // instead.
                main->async([completion = std::move(completion), rows = std::move(rows)]() mutable {
                    completion(std::move(rows));
                });
            });
    }

private:
    ProcessesManager& m_manager;
    platform::dispatch::Queue& m_main;
};

} // namespace

std::shared_ptr<ProcessListSource> ProcessListSource::system()
{
    return over(ProcessesManager::sharedManager());
}

std::shared_ptr<ProcessListSource> ProcessListSource::over(
    ProcessesManager& manager, platform::dispatch::Queue* mainQueue)
{
    return std::make_shared<ManagerProcessListSource>(manager, mainQueue ? *mainQueue : platform::dispatch::main());
}

} // namespace app
