#include "diskaccess/sequence/PrivacyPolicyConsentPresenter.h"

// The consent window's buttons hide one overload of their base; that is the shared windows'
// matter, not this file's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#include "windows/consent/ZTPrivacyPolicyPresenterImpl.h"

using namespace windows;

#pragma GCC diagnostic pop

namespace diskaccess {

PrivacyPolicyConsentPresenter::PrivacyPolicyConsentPresenter(const ConsentConfigurator& configurator)
{
    ZTPrivacyPolicyWC::Configurator shared;
    shared.privacyPolicyURL = configurator.privacyPolicyURL;
    shared.termsAndConditionsURL = configurator.termsAndConditionsURL;
    m_presenter = std::make_unique<ZTPrivacyPolicyPresenterImpl>(shared);
}

PrivacyPolicyConsentPresenter::~PrivacyPolicyConsentPresenter() = default;

void PrivacyPolicyConsentPresenter::show(std::function<void(bool accepted)> completion)
{
    m_presenter->setCompletion(std::move(completion));
    m_presenter->show();
}

} // namespace diskaccess
