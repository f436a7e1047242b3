#pragma once

#include <QString>

#include <functional>

namespace platform {
class UserDefaults;
}

namespace preferences {

class LoginItemService;
class PreferencesModel;

// What the preferences tabs read and write; tests give stand-ins. Null members are the
// application's own (the shared settings model, launch-at-login manager and store, the
// application's alert).
struct PreferencesServices {
    using AlertPresenter
        = std::function<void(const QString& message, const QString& informative, const QString& button)>;

    PreferencesModel* model = nullptr;
    LoginItemService* loginItems = nullptr;
    platform::UserDefaults* defaults = nullptr;
    // Shows a modal alert with one button and returns once it is answered.
    AlertPresenter showAlert;

    // Every member filled in.
    PreferencesServices resolved() const;
};

} // namespace preferences
