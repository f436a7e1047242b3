#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "controls/views/ZTEventAnnouncerViewDelegate.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "preferences/toolbar/SignedIconsToolBarItem.h"
#include "preferences/toolbar/SignedIconsToolBarItemState.h"
#include "preferences/toolbar/SignedIconsToolBarItemStateConfigurator.h"
#include "preferences/toolbar/SignedIconsToolBarItemView.h"

namespace preferences {

class SignedIconsToolBarItemViewControllerDelegate;

// One toolbar item on screen: restyles its view from the configurator whenever the item, the
// look or one of the state flags changes, and turns the view's events into those flags.
class SignedIconsToolBarItemViewController : public QObject {
    Q_OBJECT
public:
    SignedIconsToolBarItemViewController();
    ~SignedIconsToolBarItemViewController() override;

    // The item's view; the caller's view hierarchy takes it over.
    SignedIconsToolBarItemView* view() const { return m_view; }
    ui::ImageView* imageView() const { return m_imageView; }
    ui::TextField* titleLabel() const { return m_titleLabel; }

    void setDelegate(SignedIconsToolBarItemViewControllerDelegate* delegate) { m_delegate = delegate; }
    const std::optional<SignedIconsToolBarItem>& item() const { return m_item; }
    void setItem(std::optional<SignedIconsToolBarItem> item);
    const std::shared_ptr<SignedIconsToolBarItemStateConfigurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::shared_ptr<SignedIconsToolBarItemStateConfigurator> configurator);
    const SignedIconsToolBarItemState& state() const { return m_state; }
    // Restyles only when the state changed.
    void setState(const SignedIconsToolBarItemState& state);
    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString& identifier) { m_identifier = identifier; }
    // How many times the item was restyled (each restyle redraws it).
    int appearanceUpdates() const { return m_appearanceUpdates; }
    // The width the item needs for its title and insets.
    double naturalWidth() const;
    double naturalHeight() const;

    virtual void updateAppearance();

    // The view's events.
    void isInKeyWindowChanged();
    void isHoveredChanged();
    void isPressedChanged();
    void shouldSelect();

private:
    class EventForwarder;
    void layoutContent();

    QPointer<SignedIconsToolBarItemView> m_view;
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::TextField> m_titleLabel;
    std::shared_ptr<EventForwarder> m_forwarder;
    SignedIconsToolBarItemViewControllerDelegate* m_delegate = nullptr;
    std::optional<SignedIconsToolBarItem> m_item;
    std::shared_ptr<SignedIconsToolBarItemStateConfigurator> m_configurator;
    SignedIconsToolBarItemState m_state;
    QString m_identifier;
    ui::EdgeInsets m_insets;
    ui::Size m_iconSize{32, 32};
    double m_iconTitleOffset = 3;
    int m_appearanceUpdates = 0;
};

} // namespace preferences
