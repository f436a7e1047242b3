#pragma once

namespace windows {

class ZTPrivacyPolicyWC;

// Receives the user's decision in the legal consent window.
class ZTPrivacyPolicyWCDelegate {
public:
    virtual ~ZTPrivacyPolicyWCDelegate() = default;
    virtual void privacyPolicyWindowUserDidDecisionTo(bool decision, ZTPrivacyPolicyWC& wc) = 0;
};

} // namespace windows
