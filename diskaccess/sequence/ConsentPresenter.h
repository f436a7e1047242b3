#pragma once

#include <QUrl>

#include <functional>
#include <memory>

namespace diskaccess {

// What the legal consent window needs.
struct ConsentConfigurator {
    QUrl privacyPolicyURL;
    QUrl termsAndConditionsURL;
};

// The legal consent window, shown free-standing; it closes itself before it calls back with the
// user's decision (true = accepted). The application wires the shared windows' consent window.
class ConsentPresenter {
public:
    virtual ~ConsentPresenter() = default;
    virtual void show(std::function<void(bool accepted)> completion) = 0;
};

using ConsentPresenterFactory = std::function<std::unique_ptr<ConsentPresenter>(const ConsentConfigurator&)>;

} // namespace diskaccess
