/*
 * Adapts the memory engine's shared CPU reading to the sampler interface, turning a NaN reading
 * into no value so that callers need not test for NaN.
 */
#include "app/controller/CpuSampler.h"

#include <cmath>

#include "memory/figures/CPUInfoManager.h"

using namespace memory;

namespace app {

namespace {

class SystemCpuSampler final : public CpuSampler {
public:
    std::optional<double> sample() override
    {
        const float usage = CPUInfoManager::sharedManager().getCPUUsage();
        if (std::isnan(usage))
            return std::nullopt;
        return double(usage);
    }
};

} // namespace

std::shared_ptr<CpuSampler> CpuSampler::system()
{
    return std::make_shared<SystemCpuSampler>();
}

} // namespace app
