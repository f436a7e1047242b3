#pragma once

#include <memory>
#include <optional>

namespace app {

// How busy the processors were over the last interval, 0 to 1; none when it cannot be told.
class CpuSampler {
public:
    virtual ~CpuSampler() = default;
    virtual std::optional<double> sample() = 0;

    // Over the memory engine's shared sampler.
    static std::shared_ptr<CpuSampler> system();
};

} // namespace app
