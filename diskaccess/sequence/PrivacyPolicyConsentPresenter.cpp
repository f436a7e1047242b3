#include "diskaccess/sequence/PrivacyPolicyConsentPresenter.h"

#include "windows/consent/ZTPrivacyPolicyPresenterImpl.h"

namespace diskaccess {

PrivacyPolicyConsentPresenter::PrivacyPolicyConsentPresenter(const ConsentConfigurator& configurator)
    : m_presenter(std::make_unique<ZTPrivacyPolicyPresenterImpl>(configurator))
{
}

PrivacyPolicyConsentPresenter::~PrivacyPolicyConsentPresenter() = default;

void PrivacyPolicyConsentPresenter::show(std::function<void(bool accepted)> completion)
{
    m_presenter->setCompletion(std::move(completion));
    m_presenter->show();
}

} // namespace diskaccess
