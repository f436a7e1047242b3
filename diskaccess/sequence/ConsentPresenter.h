#pragma once

#include <functional>
#include <memory>

#include "windows/consent/ZTPrivacyPolicyWC.h"

namespace diskaccess {

using ConsentConfigurator = ZTPrivacyPolicyWC::Configurator;

// The legal consent window, shown free-standing; it closes itself before it calls back with the
// user's decision (true = accepted). Tests stand in for it.
class ConsentPresenter {
public:
    virtual ~ConsentPresenter() = default;
    virtual void show(std::function<void(bool accepted)> completion) = 0;
};

using ConsentPresenterFactory = std::function<std::unique_ptr<ConsentPresenter>(const ConsentConfigurator&)>;

} // namespace diskaccess
