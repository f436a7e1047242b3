#pragma once

#include <functional>

namespace windows {

class ZTPrivacyPolicyWC;

// What the start-up sequence keeps of the legal consent window.
class ZTPrivacyPolicyPresenter {
public:
    virtual ~ZTPrivacyPolicyPresenter() = default;
    virtual const std::function<void(bool)>& completion() const = 0;
    virtual void setCompletion(std::function<void(bool)> completion) = 0;
    virtual ZTPrivacyPolicyWC& windowController() = 0;
    // Shows the window movable by its background.
    virtual void show() = 0;
};

} // namespace windows
