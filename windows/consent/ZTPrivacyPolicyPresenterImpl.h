#pragma once

#include <memory>

#include "windows/consent/ZTPrivacyPolicyPresenter.h"
#include "windows/consent/ZTPrivacyPolicyWC.h"

namespace windows {

// Owns the legal consent window; on a decision it closes the window, ends it as a sheet (or
// asks for it to be closed) and calls the completion once per decision.
class ZTPrivacyPolicyPresenterImpl : public ZTPrivacyPolicyPresenter, private ZTPrivacyPolicyWCDelegate {
public:
    explicit ZTPrivacyPolicyPresenterImpl(const ZTPrivacyPolicyWC::Configurator& configurator);
    ~ZTPrivacyPolicyPresenterImpl() override;

    const std::function<void(bool)>& completion() const override { return m_completion; }
    void setCompletion(std::function<void(bool)> completion) override { m_completion = std::move(completion); }
    ZTPrivacyPolicyWC& windowController() override { return *m_privacyPolicyWC; }
    void show() override;

private:
    void privacyPolicyWindowUserDidDecisionTo(bool decision, ZTPrivacyPolicyWC& wc) override;

    std::unique_ptr<ZTPrivacyPolicyWC> m_privacyPolicyWC;
    std::function<void(bool)> m_completion;
};

} // namespace windows
