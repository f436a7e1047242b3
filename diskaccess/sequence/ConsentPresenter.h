#pragma once

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace diskaccess {

// What the consent window links to (its look is the shared windows' default).
struct ConsentConfigurator {
    std::optional<QUrl> privacyPolicyURL;
    std::optional<QUrl> termsAndConditionsURL;
};

// The legal consent window, shown free-standing; it closes itself before it calls back with the
// user's decision (true = accepted). Tests stand in for it.
class ConsentPresenter {
public:
    virtual ~ConsentPresenter() = default;
    virtual void show(std::function<void(bool accepted)> completion) = 0;
};

using ConsentPresenterFactory = std::function<std::unique_ptr<ConsentPresenter>(const ConsentConfigurator&)>;

} // namespace diskaccess
