#pragma once

namespace promo {

class AbstractNewsManager;

// Decides whether news may show by themselves, and hears that they were shown.
class AbstractNewsManagerDelegate {
public:
    virtual ~AbstractNewsManagerDelegate() = default;
    virtual bool canNewsBeAutoShown(AbstractNewsManager& manager) = 0;
    virtual void newsWereShown(AbstractNewsManager& manager) = 0;
};

} // namespace promo
