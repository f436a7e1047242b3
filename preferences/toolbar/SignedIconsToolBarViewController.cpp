/*
 * Keeps the list of items and the selection, and from them builds a controller and view per item
 * once the bar's view exists. Until then items, selection and item look are merely stored, and
 * view() applies them. A click travels from the item controller to itemViewControllerDidSelect, on
 * to setSelectedIndex, and from there to the delegate and the items' flags. Changes of metrics
 * only request a layout, and layoutItems then works out the frames.
 */
#include "preferences/toolbar/SignedIconsToolBarViewController.h"

#include "preferences/toolbar/SignedIconsToolBarDelegate.h"

#include <algorithm>
#include <numeric>

namespace preferences {

SignedIconsToolBarViewController::SignedIconsToolBarViewController() = default;

SignedIconsToolBarViewController::~SignedIconsToolBarViewController()
{
    if (m_view) {
        // The handler captures this, so it goes before the view does.
        m_view->setLayoutHandler({});
        delete m_view.data();
    }
}

SignedIconsToolBarView* SignedIconsToolBarViewController::view()
{
    // Tests the flag and not the pointer: a bar deleted by its hierarchy is not built again, and
    // view() then returns null. The flag is set first because reloadItems checks it.
    if (!m_viewLoaded) {
        m_viewLoaded = true;
        m_view = new SignedIconsToolBarView(ui::Rect(0, 0, 400, 70));
        m_view->setLayoutHandler([this] { layoutItems(); });
        applyColors();
        reloadItems();
    }
    return m_view;
}

void SignedIconsToolBarViewController::setDelegate(QObject* owner, SignedIconsToolBarDelegate* delegate)
{
    m_delegateOwner = owner;
    m_delegate = owner ? delegate : nullptr;
}

SignedIconsToolBarDelegate* SignedIconsToolBarViewController::liveDelegate() const
{
    // The delegate is a plain pointer, so it is handed out only while its owner lives.
    return m_delegateOwner ? m_delegate : nullptr;
}

void SignedIconsToolBarViewController::setSelectedIndex(std::optional<int> index)
{
    if (index == m_selectedIndex)
        return;
    // Stored before the callback, so a delegate that asks for selectedIndex() sees the new value.
    m_selectedIndex = index;
    QPointer<SignedIconsToolBarViewController> self(this);
    if (SignedIconsToolBarDelegate* d = liveDelegate())
        d->toolBarDidSelectItemAt(*this, index);
    // The delegate may have destroyed this toolbar during the call.
    if (!self)
        return;
    for (int i = 0; i < int(m_controllers.size()); ++i) {
        SignedIconsToolBarItemState s = m_controllers[size_t(i)]->state();
        // No index, or one that matches no item, clears the flag everywhere. Moving from 0 to 2
        // restyles items 0 and 2, as setState skips unchanged states.
        s.isSelected = index && *index == i;
        m_controllers[size_t(i)]->setState(s);
    }
}

void SignedIconsToolBarViewController::setItems(std::vector<SignedIconsToolBarItem> items)
{
    m_items = std::move(items);
    reloadItems();
}

void SignedIconsToolBarViewController::reloadItems()
{
    if (!m_viewLoaded || !m_view)
        return;
    // Destroys the old controllers together with their views. The new ones start from default
    // flags, so a disabled item is enabled again; the selection is restored from m_selectedIndex,
    // which is not adjusted to the new item count.
    m_controllers.clear();
    for (int i = 0; i < int(m_items.size()); ++i) {
        auto controller = std::make_unique<SignedIconsToolBarItemViewController>();
        controller->setItem(m_items[size_t(i)]);
        controller->setDelegate(this);
        SignedIconsToolBarItemState s = controller->state();
        s.isSelected = m_selectedIndex && *m_selectedIndex == i;
        controller->setState(s);
        // The index as decimal text, which indexOf reads back when the item reports a click.
        controller->setIdentifier(QString::number(i));
        // A later rebuild keeps the bar's look.
        if (m_itemConfigurator)
            controller->setConfigurator(m_itemConfigurator);
        m_view->addSubview(controller->view());
        m_controllers.push_back(std::move(controller));
    }
    m_view->setNeedsLayout();
}

SignedIconsToolBarItemViewController* SignedIconsToolBarViewController::itemController(int index) const
{
    // Before the view is built there are no controllers, so the result is null for any index and
    // setItem has no effect.
    if (index < 0 || index >= int(m_controllers.size()))
        return nullptr;
    return m_controllers[size_t(index)].get();
}

SignedIconsToolBarItemView* SignedIconsToolBarViewController::itemView(int index) const
{
    SignedIconsToolBarItemViewController* c = itemController(index);
    return c ? c->view() : nullptr;
}

void SignedIconsToolBarViewController::setItem(int index, bool disabled)
{
    SignedIconsToolBarItemViewController* c = itemController(index);
    if (!c)
        return;
    SignedIconsToolBarItemState s = c->state();
    s.isDisabled = disabled;
    c->setState(s);
}

void SignedIconsToolBarViewController::setItemConfigurator(
    std::shared_ptr<SignedIconsToolBarItemStateConfigurator> configurator)
{
    m_itemConfigurator = std::move(configurator);
    for (auto& c : m_controllers)
        c->setConfigurator(m_itemConfigurator);
    if (m_view)
        m_view->setNeedsLayout();
}

void SignedIconsToolBarViewController::setMinItemWidth(double width)
{
    m_minItemWidth = width;
    if (m_view)
        m_view->setNeedsLayout();
}

void SignedIconsToolBarViewController::setSpacing(double spacing)
{
    m_spacing = spacing;
    if (m_view)
        m_view->setNeedsLayout();
}

void SignedIconsToolBarViewController::setItemsInsets(const ui::EdgeInsets& insets)
{
    m_itemsInsets = insets;
    if (m_view)
        m_view->setNeedsLayout();
}

void SignedIconsToolBarViewController::setDistribution(SignedIconsToolBarDistribution distribution)
{
    m_distribution = distribution;
    if (m_view)
        m_view->setNeedsLayout();
}

void SignedIconsToolBarViewController::setFillColor(const ui::Color& color)
{
    m_fillColor = color;
    // Builds the bar if needed, so setting a colour, border or radius loads the view, unlike the
    // layout setters above.
    view();
    applyColors();
}

void SignedIconsToolBarViewController::setBorderColor(const ui::Color& color)
{
    m_borderColor = color;
    view();
    applyColors();
}

void SignedIconsToolBarViewController::setBorderWidth(double width)
{
    m_borderWidth = width;
    view();
    applyColors();
}

void SignedIconsToolBarViewController::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    view();
    applyColors();
}

void SignedIconsToolBarViewController::applyColors()
{
    if (!m_view)
        return;
    m_view->setFillColor(m_fillColor);
    m_view->setBorderColor(m_borderColor);
    m_view->setBorderWidth(m_borderWidth);
    m_view->setCornerRadius(m_cornerRadius);
}

double SignedIconsToolBarViewController::preferredHeight() const
{
    // The tallest item decides. Without controllers just the insets remain, 10 + 10 = 20 by
    // default.
    double item = 0;
    for (const auto& c : m_controllers)
        item = std::max(item, c->naturalHeight());
    return item + m_itemsInsets.top + m_itemsInsets.bottom;
}

double SignedIconsToolBarViewController::fittingWidth() const
{
    // What layoutItems needs before it squeezes the items.
    double width = 2 * m_itemsInsets.left + m_spacing * std::max(0, int(m_controllers.size()) - 1);
    // The 12 is the same allowance per item as in layoutItems. Three items of natural width 80
    // with the defaults give 20 + 20 + 3 * (112 + 12) = 412.
    for (const auto& c : m_controllers)
        width += std::max(m_minItemWidth, c->naturalWidth()) + 12;
    return width;
}

void SignedIconsToolBarViewController::layoutItems()
{
    // Also guarantees that n is at least 1 for the division below.
    if (!m_view || m_controllers.empty())
        return;
    const ui::Rect b = m_view->bounds();
    const int n = int(m_controllers.size());
    const double gaps = m_spacing * (n - 1);
    // The left inset is used for both sides.
    const double available = std::max(0.0, b.width() - 2 * m_itemsInsets.left);
    const double height = std::max(0.0, b.height() - m_itemsInsets.top - m_itemsInsets.bottom);
    std::vector<double> widths;
    for (const auto& c : m_controllers)
        widths.push_back(std::max(m_minItemWidth, c->naturalWidth()));
    double x = m_itemsInsets.left;
    if (m_distribution == SignedIconsToolBarDistribution::fill) {
        // Equal shares, whatever the titles need: a bar 400 wide with three items and the defaults
        // gives (380 - 20) / 3 = 120 each.
        std::fill(widths.begin(), widths.end(), std::max(0.0, (available - gaps) / n));
    } else {
        double needed = gaps;
        // Compares natural widths, not the minimum ones, so a bar may be too narrow for items of
        // 112 and still not switch. Three items of 80 need 20 + 3 * 92 = 296.
        for (const auto& c : m_controllers)
            needed += c->naturalWidth() + 12;
        if (available < needed)
            m_fillsProportionally = true;
        double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (m_fillsProportionally && total > 0) {
            // With those items a bar 300 wide has 280 available, less than 296, so widths of 112
            // shrink by 260 / 336 to about 86.7. As the switch stays on, a wider bar later
            // stretches the items by a scale above 1.
            const double scale = std::max(0.0, available - gaps) / total;
            for (double& w : widths)
                w *= scale;
            total = std::accumulate(widths.begin(), widths.end(), 0.0);
        }
        // Centres the row but never starts it left of the inset. At 400 wide and unscaled, (400 -
        // 336 - 20) / 2 = 22.
        x = b.minX() + std::max(m_itemsInsets.left, (b.width() - total - gaps) / 2);
    }
    for (int i = 0; i < n; ++i) {
        m_controllers[size_t(i)]->view()->setFrame(ui::Rect(x, m_itemsInsets.top, widths[size_t(i)], height));
        x += widths[size_t(i)] + m_spacing;
    }
}

std::optional<int> SignedIconsToolBarViewController::indexOf(const SignedIconsToolBarItemViewController& item) const
{
    bool ok = false;
    const int index = item.identifier().toInt(&ok, 10);
    // An empty or non-numeric identifier belongs to no item, and both callbacks then do nothing.
    if (!ok)
        return std::nullopt;
    return index;
}

void SignedIconsToolBarViewController::itemViewControllerDidSelect(SignedIconsToolBarItemViewController& item)
{
    // The index is read first, as the item may be destroyed during the call; it is not touched
    // afterwards.
    if (const auto index = indexOf(item))
        setSelectedIndex(*index);
}

void SignedIconsToolBarViewController::itemViewControllerDidClick(SignedIconsToolBarItemViewController& item)
{
    const auto index = indexOf(item);
    if (!index)
        return;
    // Reached after the selection callback of the same press, so the delegate hears of a changed
    // selection before the click.
    if (SignedIconsToolBarDelegate* d = liveDelegate())
        d->toolBarDidClickItemAt(*this, index);
}

} // namespace preferences
