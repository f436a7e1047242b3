#pragma once

#include <QPointF>

#include <memory>

namespace promo {

class HTMLControllerHandler;
class NewsDialogWCDelegate;

// What the news manager drives of the news window; the window controller is the real one.
class NewsDialogPresenter {
public:
    virtual ~NewsDialogPresenter() = default;
    virtual void setBehaviorType(int type) = 0;
    virtual void setDelegate(NewsDialogWCDelegate* delegate) = 0; // not owned
    virtual void setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler> handler) = 0;
    virtual void setBaseWindowLevel(int level) = 0;
    virtual void notifyThatNowCanShowAutomatically() = 0;
    virtual void showAutomatically() = 0;
    virtual void showWindowAutomatically() = 0;
    virtual void showAtPosition(QPointF position, QPointF anchor) = 0;
    virtual void showWithPositionAccordingToSavedState() = 0;
    virtual void hideItself() = 0;
    virtual bool visible() const = 0;
};

} // namespace promo
