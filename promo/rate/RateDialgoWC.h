#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/app/WindowDelegate.h"
#include "promo/rate/RateDialogView.h"

namespace promo {

class RateDialogDefaults;

// The rate dialog: asks for one to five stars. It comes up by the user's request or, as the
// rules allow, after a large free-up by hand; never while no rating page is configured, so a
// star never leads nowhere.
class RateDialgoWC : public ui::WindowController, public ui::WindowDelegate {
    Q_OBJECT
public:
    struct Services {
        RateDialogDefaults* rules = nullptr; // the standard store's rules when null
        std::function<void()> ratedGood; // the promotion manager's rating page when empty
        std::function<void()> ratedBad; // its concern mail when empty
        std::function<quint64()> cleanedSize; // the shell's total when empty
    };

    RateDialgoWC();
    explicit RateDialgoWC(Services services);
    ~RateDialgoWC() override;

    // The shared controller, made on first show.
    static RateDialgoWC& shared();
    static void showWindowAutomaticallyIfNeeded();
    static void showWindowByUser();
    static void closeRateWindow(ui::Window* window);

    // The same rules for this controller: true when it came up.
    bool showAutomaticallyIfNeeded();
    bool showByUser();
    void pleaseShowWindowSafe();
    void closeButtonPressed();
    void windowWillClose(ui::Window& window) override;

    RateDialogView* content() const { return m_content; }

protected:
    void loadWindow() override;

private:
    RateDialogDefaults& rules();

    Services m_services;
    std::unique_ptr<RateDialogDefaults> m_ownRules;
    QPointer<RateDialogView> m_content;
};

} // namespace promo
