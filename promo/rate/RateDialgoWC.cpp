/*
 * Builds the rating dialog in code on first use and shows it either when the rules allow or when
 * the user asks. Both ways tell the rules which kind of showing it is, then go through
 * pleaseShowWindowSafe(). The content view reports ratings, star clicks and closing through
 * callbacks set in loadWindow(). Services can replace the rules, the rating actions and the size
 * source; otherwise the application's shared objects serve.
 */
#include "promo/rate/RateDialgoWC.h"

#include "alerts/background/DrawingConstants.h"
#include "alerts/background/PopupWindowMainView.h"
#include "controls/windows/WindowPlacement.h"
#include "promo/PromoManager.h"
#include "promo/ShellState.h"
#include "promo/rate/RateDialogDefaults.h"
#include "promo/rate/RateDialogWindow.h"

using namespace controls;
using namespace alerts;

namespace promo {

namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 214;

} // namespace

RateDialgoWC::RateDialgoWC() : RateDialgoWC(Services()) {}

// Starts with no window; loadWindow() makes it later.
RateDialgoWC::RateDialgoWC(Services services)
    : WindowController(static_cast<ui::Window*>(nullptr)), m_services(std::move(services))
{
}

RateDialgoWC::~RateDialgoWC()
{
    // Checks that a window was loaded before touching it, and clears the delegate only if it is
    // still this controller, so a delegate set by others stays.
    if (isWindowLoaded() && window()->delegate() == this)
        window()->setDelegate(nullptr);
}

RateDialgoWC& RateDialgoWC::shared()
{
    // Created on first use and never deleted here, so the shared controller lasts until the
    // process ends.
    static auto* controller = new RateDialgoWC();
    return *controller;
}

// Rules passed in win; otherwise one own object is made on first need and kept, so later calls see
// the same instance.
RateDialogDefaults& RateDialgoWC::rules()
{
    if (m_services.rules)
        return *m_services.rules;
    if (!m_ownRules)
        m_ownRules = std::make_unique<RateDialogDefaults>();
    return *m_ownRules;
}

void RateDialgoWC::loadWindow()
{
    if (isWindowLoaded())
        return;
    auto* window = new RateDialogWindow(ui::Rect(0, 0, kWidth, kHeight));
    auto* content = new RateDialogView(ui::Rect(0, 0, kWidth, kHeight));
    // The background draws its header band at its own top, so it sits in an unflipped holder.
    auto* holder = new ui::View(content->bounds());
    holder->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    auto* background = new PopupWindowMainView(holder->bounds());
    background->setCornerRadius(popupWindowCornerRadius);
    background->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    holder->addSubview(background);
    // Placed below the content's other subviews so that the background does not cover them.
    content->addSubview(holder, ui::View::Ordering::Below, nullptr);
    RateDialogView::Actions actions;
    actions.ratedGood
        = m_services.ratedGood ? m_services.ratedGood : [] { PromoManager::GetInstance().openPageInAppStore(); };
    actions.ratedBad
        = m_services.ratedBad ? m_services.ratedBad : [] { PromoManager::GetInstance().createConcernEmail(); };
    actions.starClicked = [this] { rules().notifyRateDialogDataThatUserClickOnStar(); };
    actions.close = [this] { closeRateWindow(isWindowLoaded() ? this->window() : nullptr); };
    content->setActions(std::move(actions));
    window->setContentView(content);
    // A clear, non-opaque window lets the rounded corners of the background show.
    window->setBackgroundColor(ui::Color::clear());
    window->setOpaque(false);
    window->setDelegate(this);
    window->setObjectName(QStringLiteral("rateDialog.window"));
    window->setTarget(WindowButton::Close, this, [this](QObject*) { closeButtonPressed(); });
    m_content = content;
    setWindow(window);
    content->awakeFromNib(m_services.cleanedSize ? m_services.cleanedSize() : ShellState::shared().cleanedSize());
    windowDidLoad();
}

void RateDialgoWC::pleaseShowWindowSafe()
{
    // Called for its effect: the window has to exist before it is presented and centred.
    window();
    WindowPlacement::present(this);
    WindowPlacement::positionWindowCenterOnActiveScreen(this);
}

bool RateDialgoWC::showAutomaticallyIfNeeded()
{
    if (!rules().isNeedShowRateDialogAutomatically())
        return false;
    // Recorded before the window appears, with true for an automatic showing; showByUser() passes
    // false.
    rules().notifyRateDialogDataThatRateDialogShowedAutomatically(true);
    pleaseShowWindowSafe();
    return true;
}

bool RateDialgoWC::showByUser()
{
    // Without a rating page the dialog still comes up: a high rating then opens nothing.
    rules().notifyRateDialogDataThatRateDialogShowedAutomatically(false);
    pleaseShowWindowSafe();
    return true;
}

void RateDialgoWC::showWindowAutomaticallyIfNeeded()
{
    shared().showAutomaticallyIfNeeded();
}

void RateDialgoWC::showWindowByUser()
{
    shared().showByUser();
}

void RateDialgoWC::closeRateWindow(ui::Window* window)
{
    if (!window)
        return;
    // A sheet is detached from its parent before it closes. A null window is ignored, which lets
    // callers pass null when nothing was loaded.
    if (ui::Window* parent = window->sheetParent())
        parent->endSheet(window);
    window->close();
}

void RateDialgoWC::closeButtonPressed()
{
    closeRateWindow(isWindowLoaded() ? window() : nullptr);
}

void RateDialgoWC::windowWillClose(ui::Window& w)
{
    // Covers closing that does not come through closeRateWindow(), so the parent is not left with
    // an open sheet.
    if (ui::Window* parent = w.sheetParent())
        parent->endSheet(&w);
}

} // namespace promo
