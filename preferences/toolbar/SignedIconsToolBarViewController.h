#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/drawing/Color.h"
#include "preferences/toolbar/SignedIconsToolBarDistribution.h"
#include "preferences/toolbar/SignedIconsToolBarItem.h"
#include "preferences/toolbar/SignedIconsToolBarItemStateConfigurator.h"
#include "preferences/toolbar/SignedIconsToolBarItemViewController.h"
#include "preferences/toolbar/SignedIconsToolBarItemViewControllerDelegate.h"
#include "preferences/toolbar/SignedIconsToolBarView.h"

namespace preferences {

class SignedIconsToolBarDelegate;

// A row of icon-over-title items with one selection. Assigning a different selected index tells
// the delegate first, then restyles the items whose flag changed; a click on an item selects it
// and is reported as a click whether or not the selection changed. The bar's view is built the
// first time it is asked for.
class SignedIconsToolBarViewController : public QObject, public SignedIconsToolBarItemViewControllerDelegate {
    Q_OBJECT
public:
    SignedIconsToolBarViewController();
    ~SignedIconsToolBarViewController() override;

    // Builds the bar on first use; the caller's view hierarchy takes the view over.
    SignedIconsToolBarView* view();
    bool isViewLoaded() const { return m_viewLoaded; }

    // Held weakly through the QObject owner.
    void setDelegate(QObject* owner, SignedIconsToolBarDelegate* delegate);
    std::optional<int> selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(std::optional<int> index);
    const std::vector<SignedIconsToolBarItem>& items() const { return m_items; }
    void setItems(std::vector<SignedIconsToolBarItem> items);
    int itemCount() const { return int(m_controllers.size()); }
    SignedIconsToolBarItemViewController* itemController(int index) const;
    SignedIconsToolBarItemView* itemView(int index) const;
    void reloadItems();
    // Ignored for an index at or past the end.
    void setItem(int index, bool disabled);

    const std::shared_ptr<SignedIconsToolBarItemStateConfigurator>& itemConfigurator() const
    {
        return m_itemConfigurator;
    }
    void setItemConfigurator(std::shared_ptr<SignedIconsToolBarItemStateConfigurator> configurator);
    double minItemWidth() const { return m_minItemWidth; }
    void setMinItemWidth(double width);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    const ui::EdgeInsets& itemsInsets() const { return m_itemsInsets; }
    void setItemsInsets(const ui::EdgeInsets& insets);
    SignedIconsToolBarDistribution distribution() const { return m_distribution; }
    void setDistribution(SignedIconsToolBarDistribution distribution);
    // Whether a bar too narrow for its titles has switched to proportional widths (for good).
    bool fillsProportionally() const { return m_fillsProportionally; }

    const ui::Color& fillColor() const { return m_fillColor; }
    void setFillColor(const ui::Color& color);
    const ui::Color& borderColor() const { return m_borderColor; }
    void setBorderColor(const ui::Color& color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    // The height the bar needs for its items and insets.
    double preferredHeight() const;
    // The width at which the centred bar shows every title whole, in whatever face it has.
    double fittingWidth() const;

    void itemViewControllerDidSelect(SignedIconsToolBarItemViewController& item) override;
    void itemViewControllerDidClick(SignedIconsToolBarItemViewController& item) override;

private:
    std::optional<int> indexOf(const SignedIconsToolBarItemViewController& item) const;
    void applyColors();
    void layoutItems();
    SignedIconsToolBarDelegate* liveDelegate() const;

    QPointer<SignedIconsToolBarView> m_view;
    bool m_viewLoaded = false;
    QPointer<QObject> m_delegateOwner;
    SignedIconsToolBarDelegate* m_delegate = nullptr;
    std::optional<int> m_selectedIndex;
    std::vector<std::unique_ptr<SignedIconsToolBarItemViewController>> m_controllers;
    std::vector<SignedIconsToolBarItem> m_items;
    std::shared_ptr<SignedIconsToolBarItemStateConfigurator> m_itemConfigurator;
    double m_minItemWidth = 112;
    double m_spacing = 10;
    ui::EdgeInsets m_itemsInsets{10, 10, 10, 10};
    SignedIconsToolBarDistribution m_distribution = SignedIconsToolBarDistribution::center;
    bool m_fillsProportionally = false;
    ui::Color m_fillColor = ui::Color::clear();
    ui::Color m_borderColor = ui::Color::fromWhite(1.0 / 3.0);
    double m_borderWidth = 1;
    double m_cornerRadius = 5;
};

} // namespace preferences
