#include "app/processes/ProcessListSource.h"

#include "memory/processes/ProcessesManager.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"

namespace {

class SystemProcessListSource final : public ProcessListSource {
public:
    void fetch(std::function<void(std::vector<ProcessRow>)> completion) override
    {
        ProcessesManager::sharedManager().getTopProcessSortedBy(
            ProcessesManager::BySize, [completion = std::move(completion)](std::vector<ProcessRow> rows) mutable {
                platform::dispatch::main().async(
                    [completion = std::move(completion), rows = std::move(rows)]() mutable {
                        completion(std::move(rows));
                    });
            });
    }
};

} // namespace

std::shared_ptr<ProcessListSource> ProcessListSource::system()
{
    return std::make_shared<SystemProcessListSource>();
}
