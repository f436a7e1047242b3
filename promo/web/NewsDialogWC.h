/*
 * Joins the window mechanics of PromoWebWindowController to the interface the news manager drives.
 * Automatic showing runs from notifyThatNowCanShowAutomatically through showAutomatically, where
 * the delegate may refuse, to showWithPositionAccordingToSavedState and showAtPosition. Entering
 * at any later step skips the delegate's permission.
 */
#pragma once

#include "platform/core/ObserverToken.h"
#include "promo/web/NewsDialogPresenter.h"
#include "promo/web/PromoWebWindowController.h"

#include <QPointF>

namespace promo {

// The news window: shows the news manager's page at a given or remembered place; at behaviour
// type 1 it floats while the application is active.
class NewsDialogWC : public PromoWebWindowController, public NewsDialogPresenter {
    Q_OBJECT
public:
    // Names the stored frame for the base class and for resetPositionToDefault; with a changed
    // value, places saved earlier are no longer found.
    static constexpr const char* kPositionKey = "news_positionInfo";

    explicit NewsDialogWC(QObject* parent = nullptr);
    ~NewsDialogWC() override;
    static NewsDialogWC& sharedController();
    static void resetPositionToDefault();

    // NewsDialogPresenter
    void setBehaviorType(int type) override;
    // The delegate must outlive its use here or be replaced by null first. With null there is no
    // automatic showing, and the page falls back to the defaults.
    void setDelegate(NewsDialogWCDelegate* delegate) override { m_delegate = delegate; }
    // Both base classes declare this name, so the override forwards to the controller's version;
    // the qualified call keeps it from calling itself.
    void setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler> handler) override
    {
        PromoWebWindowController::setHtmlControllerHandler(std::move(handler));
    }
    void setBaseWindowLevel(int level) override;
    void notifyThatNowCanShowAutomatically() override { showAutomatically(); }
    void showAutomatically() override;
    void showWindowAutomatically() override { showWithPositionAccordingToSavedState(); }
    void showAtPosition(QPointF position, QPointF anchor) override;
    void showWithPositionAccordingToSavedState() override;
    void hideItself() override { PromoWebWindowController::hideItself(); }
    // Set by showAtPosition, while wasShown is set by showWindow; closing clears both.
    bool visible() const override { return m_visible; }

    void updateContent();
    void showWindow(QObject* sender = nullptr) override;
    bool wasShown() const { return m_wasShown; }
    int behaviorType() const { return m_behaviorType; }
    int baseWindowLevel() const { return m_baseWindowLevel; }
    int desiredWindowlevel() const { return m_desiredWindowLevel; }
    void setDesiredWindowlevel(int level);
    void setWasShown(bool shown);
    QPointF position() const { return m_position; }

protected:
    void windowDidLoad() override;
    void willClose() override;

private:
    void updateDesiredWindowLevel();
    void updateWindowLevel();
    std::optional<HTMLDownloaderContentData> newsDowloaderContentData();

    // Once showAtPosition has run, this is the window's origin, with the anchor already worked in.
    QPointF m_position;
    bool m_visible = false;
    bool m_wasShown = false;
    NewsDialogWCDelegate* m_delegate = nullptr;
    int m_behaviorType = 0;
    int m_baseWindowLevel = 0;
    int m_desiredWindowLevel = 0;
    platform::ObserverToken m_activeToken;
    platform::ObserverToken m_resignToken;
};

} // namespace promo
