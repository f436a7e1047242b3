#pragma once

namespace preferences {

// The user's consent to anonymous usage data.
class AnalyticsConsentSettings {
public:
    virtual ~AnalyticsConsentSettings() = default;
    virtual bool isAnalyticsConsentEnabled() const = 0;
    virtual void setIsAnalyticsConsentEnabled(bool enabled) = 0;
};

} // namespace preferences
