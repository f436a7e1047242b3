#pragma once

#include <memory>

#include "diskaccess/sequence/ConsentPresenter.h"

namespace windows {
class ZTPrivacyPolicyPresenterImpl;
}

namespace diskaccess {

// The shared windows' consent window behind the sequence's consent step.
class PrivacyPolicyConsentPresenter final : public ConsentPresenter {
public:
    explicit PrivacyPolicyConsentPresenter(const ConsentConfigurator& configurator);
    ~PrivacyPolicyConsentPresenter() override;
    void show(std::function<void(bool accepted)> completion) override;

private:
    std::unique_ptr<windows::ZTPrivacyPolicyPresenterImpl> m_presenter;
};

} // namespace diskaccess
