/*
 * Builds the footer's view tree, outlines its backgrounds and lays them out from left to right.
 * Construction creates the views and then runs viewDidLoad, which copies the distances into the
 * metrics that layoutViews reads on each layout pass of the root view. Showing counters moves the
 * presenters' views between two containers; with a single counter only the left container is used
 * and the right background is hidden, which layout then skips.
 */
#include "windows/footer/ZTSelectionInfoViewController.h"

#include "platform/ui/accessibility/AccessibilityRole.h"
#include "platform/ui/layout/Constraint.h"

#include "windows/footer/FilesSizeViewControllerLocalizable.h"
#include "windows/views/ViewPinning.h"
#include <algorithm>

using namespace controls;

namespace windows {

namespace {

void removeAllSubviews(ui::View* view)
{
    for (ui::View* sub : view->subviews())
        sub->removeFromSuperview();
}

} // namespace

namespace {

// The footer's root: its layout pass places the backgrounds side by side.
class ZTSelectionInfoRootView : public ui::View {
public:
    // The controller is still under construction when it is passed in, so only the reference is
    // stored here.
    ZTSelectionInfoRootView(const ui::Rect& frame, ZTSelectionInfoViewController& owner) : View(frame), m_owner(owner)
    {
    }
    void layout() override
    {
        // The frames are set before the base class runs its own pass, so that pass sees the new
        // sizes.
        m_owner.layoutViews();
        View::layout();
    }

private:
    ZTSelectionInfoViewController& m_owner;
};

// The width a counter's three fields need.
double counterWidth(ui::View* container)
{
    double width = 0;
    for (ui::View* counter : container->subviews()) {
        double w = 0;
        const auto fields = counter->subviews();
        // A negative intrinsic width counts as zero, so it cannot shrink the sum of the other
        // fields.
        for (ui::View* f : fields)
            w += std::max(0.0, f->intrinsicContentSize().width);
        // Fields side by side add up, but the widest counter decides for the container. An empty
        // container needs 0.
        width = std::max(width, w);
    }
    return width;
}

} // namespace

ZTSelectionInfoViewController::ZTSelectionInfoViewController(std::optional<ZTSelectionInfoUIConfigurator> configurator)
    : m_view(new ZTSelectionInfoRootView(ui::Rect(0, 0, 380, 48), *this)), m_configurator(std::move(configurator))
{
    m_separator = new ColoredView;
    m_leftBackground = new ZTSelectionInfoBackgroundView;
    m_rightBackground = new ZTSelectionInfoBackgroundView;
    m_leftContainerView = new ui::View;
    m_rightContainerView = new ui::View;
    m_view->addSubview(m_leftBackground);
    m_view->addSubview(m_rightBackground);
    m_view->addSubview(m_separator);
    m_leftBackground->addSubview(m_leftContainerView);
    m_rightBackground->addSubview(m_rightContainerView);
    // Comes last because it configures the separator and both backgrounds made above.
    viewDidLoad();
}

void ZTSelectionInfoViewController::layoutViews()
{
    const ui::Rect b = m_view->bounds();
    // Leaves 6 above and 6 below the backgrounds: a footer 48 high gets backgrounds 36 high at y
    // 6. Below a height of 12 they shrink to zero rather than going negative.
    const double height = std::max(0.0, b.height() - 12);
    const double y = 6;
    double x = 0;
    const auto place = [&](ui::View* background, ui::View* container, double leading, double trailing, double minWidth,
                           double extra) {
        // The content width wins over the minimum when larger. With fields of 50, a gap of 4 used
        // twice and a minimum of 60, the inner width is 60, as 58 is less; leading and trailing of
        // 8 make the background 76 wide, and with a spacing of 10 the next one starts at 86.
        const double inner = std::max({minWidth, counterWidth(container) + extra});
        background->setFrame(ui::Rect(x, y, leading + inner + trailing, height));
        container->setFrame(ui::Rect(leading, 0, inner, height));
        x += background->frame().width() + m_metrics.spacing;
    };
    // Covers the two gaps between a counter's three fields, which the sum of the field widths does
    // not include.
    const double extraLeft = m_sizeInfoDistance * 2;
    place(m_leftBackground, m_leftContainerView, m_metrics.leftCounterLeading, m_metrics.leftCounterTrailing,
        m_metrics.leftContainerMinWidth, extraLeft);
    if (!m_rightBackground->isHidden())
        place(m_rightBackground, m_rightContainerView, m_metrics.rightCounterLeading, m_metrics.rightCounterTrailing,
            m_metrics.rightContainerMinWidth, m_countInfoDistance * 2);
    m_separator->setFrame(ui::Rect(m_metrics.separatorLeading, b.height() - m_metrics.separatorTopDistance - 1,
        std::max(0.0, b.width() - m_metrics.separatorLeading), 1));
}

ZTSelectionInfoViewController::~ZTSelectionInfoViewController()
{
    // The observer is told before the view it was created with is deleted below.
    if (m_appearanceObserver)
        m_appearanceObserver->onDeinitParentController();
    if (m_view && !m_view->superview())
        delete m_view.data();
}

void ZTSelectionInfoViewController::viewDidLoad()
{
    m_appearanceObserver = std::make_unique<AppearanceObserver>(m_view);
    m_appearanceObserver->addApearanceUpdateHandlerFor(
        QStringLiteral("callOnAppearanceUpdateBlocks"), [this] { appearanceChanged(); });
    // Hidden by default, so a footer without a configurator or separator settings shows no line.
    m_separator->setHidden(true);
    if (!m_configurator)
        return;
    const ZTSelectionInfoUIConfigurator& c = *m_configurator;
    if (c.separatorConfigurator) {
        m_separator->setHidden(false);
        m_separator->setBackgroundColor(c.separatorConfigurator->color);
        m_metrics.separatorLeading = c.separatorConfigurator->leadingDistance;
        m_metrics.separatorTopDistance = c.separatorConfigurator->topDistance;
    }
    const ZTSelectionInfoUILayoutConfigurator& l = c.layoutConfigurator;
    m_metrics.spacing = l.distanceBetweenViews;
    m_metrics.leftContainerMinWidth = l.leftContainerMinWidth;
    m_metrics.rightContainerMinWidth = l.rightContainerMinWidth;
    m_metrics.leftCounterTrailing = l.leftCounterTrailingDistance;
    m_metrics.rightCounterTrailing = l.rightCounterTrailingDistance;
    m_metrics.leftCounterLeading = l.leftCounterLeading;
    m_metrics.rightCounterLeading = l.rightCounterLeading;
    m_sizeInfoDistance = l.leftContainerInfoDistance;
    m_countInfoDistance = l.rightContainerInfoDistance;

    m_callOnAppearanceUpdateBlocks.clear();
    for (ZTSelectionInfoBackgroundView* background : {m_leftBackground.data(), m_rightBackground.data()}) {
        if (!background)
            continue;
        auto layer = MultyStrokeLayer::create();
        // The block shares ownership of the layer, so the layer lives at least as long as the
        // block is kept.
        m_callOnAppearanceUpdateBlocks.push_back([layer] { layer->rebuildStrokeLayers(false); });
        layer->setBounds(background->bounds());
        layer->setLineWidth(c.borderWidth);
        layer->rebuildStrokeLayers(true);
        layer->setFillColor(c.fillColor);
        layer->rebuildStrokeLayers(true);
        layer->setCornerRadius(c.cornerRadius);
        // The stroke colours come last, so the rebuilds before this point find none and create no
        // shapes. The rebuild that follows makes them, with the width, fill and radius already in
        // place.
        layer->setStrokeColors(c.strokeColors);
        layer->rebuildStrokeLayers(true);
        // The view needs the typed pointer to fit the outlines again on each frame change;
        // setLayer gets the same object.
        background->strokeLayer = layer;
        background->setLayer(layer);
    }
    appearanceChanged();
}

void ZTSelectionInfoViewController::appearanceChanged()
{
    for (const auto& block : m_callOnAppearanceUpdateBlocks)
        block();
}

void ZTSelectionInfoViewController::showCounters(SelectionInfoMode mode, ui::View* sizeView, ui::View* countView)
{
    m_singleViewMode = mode != SelectionInfoMode::both;
    // Visibility is settled first, and this also requests the layout pass that will measure the
    // newly mounted counters.
    updateSingleViewMode();
    switch (mode) {
    case SelectionInfoMode::both:
        // Either view may still sit in the other role's place: after count mode, the count view is
        // in the left container and has to move to the right one.
        sizeView->removeFromSuperview();
        countView->removeFromSuperview();
        removeAllSubviews(m_leftContainerView);
        removeAllSubviews(m_rightContainerView);
        addPinnedSubview(m_leftContainerView, sizeView);
        addPinnedSubview(m_rightContainerView, countView);
        m_leftContainerView->setAccessibilityRole(ui::AccessibilityRole::Group);
        m_rightContainerView->setAccessibilityRole(ui::AccessibilityRole::Group);
        m_leftContainerView->setAccessibilityLabel(
            FilesSizeViewControllerLocalizable::selectedSizeAccessibilityLabel());
        m_rightContainerView->setAccessibilityLabel(
            FilesSizeViewControllerLocalizable::selectedCountAccessibilityLabel());
        m_view->setAccessibilityChildren(
            std::vector<ui::AccessibilityElement*>{m_leftContainerView.data(), m_rightContainerView.data()});
        break;
    // A single counter always goes to the left container, the count as well. Coming from both, the
    // count view leaves the right container and replaces the size view here.
    case SelectionInfoMode::count:
        countView->removeFromSuperview();
        removeAllSubviews(m_leftContainerView);
        addPinnedSubview(m_leftContainerView, countView);
        break;
    case SelectionInfoMode::size:
        sizeView->removeFromSuperview();
        removeAllSubviews(m_leftContainerView);
        addPinnedSubview(m_leftContainerView, sizeView);
        break;
    }
}

void ZTSelectionInfoViewController::updateSingleViewMode()
{
    m_rightBackground->setHidden(m_singleViewMode);
    // Without separator settings the line is left untouched, so it stays hidden as set up at load
    // instead of appearing when two counters are shown.
    if (m_configurator && m_configurator->separatorConfigurator)
        m_separator->setHidden(m_singleViewMode);
    // The right background may have appeared or gone, so the positions must be computed again.
    m_view->setNeedsLayout(true);
}

} // namespace windows
