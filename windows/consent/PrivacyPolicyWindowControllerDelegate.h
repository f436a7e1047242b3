#pragma once

namespace windows {

class ZTPrivacyPolicyWindowController;

// Receives the user's decision in the configurable consent window.
class PrivacyPolicyWindowControllerDelegate {
public:
    virtual ~PrivacyPolicyWindowControllerDelegate() = default;
    virtual void privacyPolicyWindowUserDidDecisionTo(bool decision, ZTPrivacyPolicyWindowController& wc) = 0;
};

} // namespace windows
