/*
 * Builds the control's view tree and keeps the selection view aligned with the selected segment.
 * Clicks and selectSegment both end in changeSelection, which updates the segments, moves the
 * selection and, when the move completes, tells the listener. Outside an animation each layout
 * pass of the root view puts the selection back in place, so resizing needs no extra call. The
 * constraints made in buildNib are the shared state: the inset setters and moveSelection only
 * change their constants.
 */
#include "controls/buttons/ZTSegmentedViewController.h"

#include <QEvent>

#include <algorithm>

#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layout/Constraint.h"
#include "platform/ui/layout/ConstraintAnimator.h"

namespace controls {

namespace {

// The root view tells its controller of layout passes and of being shown.
class SegmentedRootView : public ui::View {
public:
    explicit SegmentedRootView(ZTSegmentedViewController* controller) : m_controller(controller) {}
    // The base pass runs first, because the controller then places the selection and fits the
    // radii from the resulting frames.
    void layout() override
    {
        ui::View::layout();
        if (m_controller)
            m_controller->viewDidLayout();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        ui::View::showEvent(event);
        if (m_controller)
            m_controller->viewDidAppear();
    }

private:
    // Weak because the view can outlive its controller once a client's view tree owns it.
    QPointer<ZTSegmentedViewController> m_controller;
};

// The nib: background under everything, the selection above it, the row of segments on top.
void buildNib(QObject* owner, std::vector<QObject*>& topLevelObjects)
{
    // The cast works because loadNib is called from the constructor's body, where the object
    // already has its final type.
    auto* vc = qobject_cast<ZTSegmentedViewController*>(owner);
    if (!vc)
        return;
    auto* root = new SegmentedRootView(vc);
    root->setFrame(ui::Rect(0, 0, 200, 28));
    auto* background = new ColoredView;
    auto* selection = new ColoredView;
    auto* stack = new SegmentedContainerView;
    for (ui::View* v : std::initializer_list<ui::View*>{background, selection, stack}) {
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(v);
    }
    vc->rootView = root;
    vc->backgroundView = background;
    vc->selectionView = selection;
    vc->stackView = stack;
    vc->selectionViewLeading = selection->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 0);
    vc->selectionViewWidth = selection->widthAnchor().constraintEqualToConstant(0);
    vc->selectionViewTop = selection->topAnchor().constraintEqualToAnchor(root->topAnchor(), 0);
    // Written from root to selection, the reverse of the top constraint, so a positive constant is
    // an inset at both edges. The stack's trailing constraint does the same.
    vc->selectionViewBottom = root->bottomAnchor().constraintEqualToAnchor(selection->bottomAnchor(), 0);
    vc->stackLeading = stack->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 0);
    vc->stackTrailing = root->trailingAnchor().constraintEqualToAnchor(stack->trailingAnchor(), 0);
    ui::Constraint::activate({
        background->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        background->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
        background->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        background->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
        vc->selectionViewLeading,
        vc->selectionViewWidth,
        vc->selectionViewTop,
        vc->selectionViewBottom,
        vc->stackLeading,
        vc->stackTrailing,
        stack->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        stack->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
    });
    topLevelObjects.push_back(root);
}

} // namespace

// The builder is registered once under the nib name and reused by later controllers. Loading it
// fills the outlets, so rootView can be read only after loadNib.
ZTSegmentedViewController::ZTSegmentedViewController()
{
    if (!ui::NibRegistry::hasNib(nibName()))
        ui::NibRegistry::registerNib(nibName(), buildNib);
    ui::NibRegistry::loadNib(nibName(), this);
    m_view = rootView;
    viewDidLoad();
}

// m_view is a QPointer: a view already destroyed by its tree reads as null and is not deleted
// again.
ZTSegmentedViewController::~ZTSegmentedViewController()
{
    // The view has no parent until a client places it; then the client's tree owns it.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

void ZTSegmentedViewController::viewDidLoad()
{
    if (m_view)
        m_view->setWantsLayer(true);
}

// Each segment draws its content inset by m_contentInsetX, so two insets already lie between
// neighbours. With a gap of 4 and an inset of 1 the spacing is 2, and 2 + 1 + 1 gives the 4 again.
// An inset above half the gap makes the spacing negative, so the segments overlap.
void ZTSegmentedViewController::updateSpacing()
{
    if (stackView)
        stackView->setSpacing(m_interItemGap - 2 * m_contentInsetX);
}

// Only stores the value; the stack takes it up when an inset setter next runs updateSpacing.
void ZTSegmentedViewController::setInterItemGap(double gap)
{
    m_interItemGap = gap;
}

void ZTSegmentedViewController::setContentInsetX(double inset)
{
    m_contentInsetX = inset;
    if (stackLeading)
        stackLeading->setConstant(inset);
    if (stackTrailing)
        stackTrailing->setConstant(inset);
    updateSpacing();
}

void ZTSegmentedViewController::setContentInsetY(double inset)
{
    m_contentInsetY = inset;
    if (selectionViewTop)
        selectionViewTop->setConstant(inset);
    if (selectionViewBottom)
        selectionViewBottom->setConstant(inset);
    updateSpacing();
}

// Replaces the whole row and sets the initial state without moving the selection or telling the
// listener; the selection is placed by viewDidLayout. An index outside the list leaves every
// segment inactive. An empty list clears the row and keeps the previous selected index.
void ZTSegmentedViewController::installSegments(
    const std::vector<ZTSegmentView*>& views, bool equalWidths, int selectedIndex)
{
    if (!stackView)
        return;
    // Works on a copy of the list, since removal changes the original. deleteLater lets a segment
    // that is still handling an event return before it is destroyed.
    for (ui::View* old : std::vector<ui::View*>(stackView->arrangedSubviews())) {
        stackView->removeArrangedSubview(old);
        old->removeFromSuperview();
        old->deleteLater();
    }
    m_segments = views;
    if (m_segments.empty())
        return;
    m_selectedSegmentIndex = selectedIndex;
    stackView->setEqualWidths(equalWidths);
    QPointer<ZTSegmentedViewController> weak(this);
    for (int i = 0; i < int(m_segments.size()); ++i) {
        ZTSegmentView* segment = m_segments[size_t(i)];
        segment->setIsActive(i == m_selectedSegmentIndex);
        segment->showTitle();
        segment->updateHover();
        segment->setAccessibilityValue(segment->isActive());
        // The weak pointer turns a press into nothing if the segment view outlives this
        // controller.
        segment->onSegmentPressed = [weak](ZTSegmentView* pressed) {
            if (weak)
                weak->segmentPressed(pressed);
        };
        stackView->addArrangedSubview(segment);
        segment->setAccessibilityIdentifier(QStringLiteral("ZTSegmentItem:") + QString::number(i));
    }
    stackView->setNeedsLayout(true);
}

void ZTSegmentedViewController::updateSegmentStates(int index)
{
    for (int i = 0; i < int(m_segments.size()); ++i) {
        ZTSegmentView* segment = m_segments[size_t(i)];
        // The flag has to be set first: showTitle, updateHover and the accessibility value all
        // read it.
        segment->setIsActive(i == index);
        segment->showTitle();
        segment->updateHover();
        segment->setAccessibilityValue(segment->isActive());
    }
}

void ZTSegmentedViewController::selectSegment(int index, bool animated, bool notify)
{
    changeSelection(index, animated, notify);
}

// A view that is not in the current row is ignored. Pressing the segment already selected runs the
// full change again and notifies the listener.
void ZTSegmentedViewController::segmentPressed(ZTSegmentView* view)
{
    auto it = std::find(m_segments.begin(), m_segments.end(), view);
    if (it == m_segments.end())
        return;
    changeSelection(int(it - m_segments.begin()), true, true);
}

// Gives each change its own number, which the completion carries back to finishSelectionChange. An
// index outside the row is accepted: no segment becomes active and the selection view stays where
// it is, but the completion still runs.
void ZTSegmentedViewController::changeSelection(int index, bool animated, bool notify)
{
    const std::int64_t changeID = ++m_selectionChangeID;
    m_selectedSegmentIndex = index;
    updateSegmentStates(index);
    // Set before the move, because moveSelection may complete at once and clear it, and because a
    // layout pass during the move must not snap the selection to its end.
    m_isAnimatingSelection = animated;
    QPointer<ZTSegmentedViewController> weak(this);
    moveSelection(animated, [weak, changeID, notify] {
        if (weak)
            weak->finishSelectionChange(changeID, notify);
    });
}

// If change 2 starts while change 1 is still moving, the completion of 1 is dropped and that of 2
// reports the index. With notify false on change 2, neither is reported.
void ZTSegmentedViewController::finishSelectionChange(std::int64_t changeID, bool notify)
{
    // Only the latest of overlapping changes ends the animation and tells the listener.
    if (changeID != m_selectionChangeID)
        return;
    m_isAnimatingSelection = false;
    if (notify && listener)
        listener->segmentedViewControllerDidSelect(m_selectedSegmentIndex);
}

// Calls the completion on every path, at once when there is nothing to move to or no animation is
// wanted. A caller without animation therefore gets its listener call before selectSegment
// returns.
void ZTSegmentedViewController::moveSelection(bool animated, std::function<void()> completion)
{
    if (m_selectedSegmentIndex < 0 || m_selectedSegmentIndex >= int(m_segments.size()) || !m_view) {
        if (completion)
            completion();
        return;
    }
    // The segments' own pass may not have run yet (a stack that was hidden lays out late).
    if (stackView)
        stackView->layoutSubtreeIfNeeded();
    ZTSegmentView* segment = m_segments[size_t(m_selectedSegmentIndex)];
    const ui::Rect frame = m_view->convertRectFromView(segment->bounds(), segment);
    // Matches the segment's own inset hover background. With an inset of 2, a segment at x 2 in
    // the root view and 60 wide puts the selection at 4 with a width of 56.
    const double leading = m_contentInsetX + frame.origin.x;
    const double width = std::max(0.0, frame.size.width - 2 * m_contentInsetX);
    if (!animated) {
        if (selectionViewLeading)
            selectionViewLeading->setConstant(leading);
        if (selectionViewWidth)
            selectionViewWidth->setConstant(width);
        if (completion)
            completion();
        return;
    }
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& context) {
            context.setDuration(0.15);
            if (selectionViewLeading)
                selectionViewLeading->animator().setConstant(leading);
            if (selectionViewWidth)
                selectionViewWidth->animator().setConstant(width);
        },
        std::move(completion));
}

// While an animation runs, the constants are left alone so that a layout pass does not cut it
// short.
void ZTSegmentedViewController::viewDidLayout()
{
    if (!m_isAnimatingSelection)
        moveSelection(false, {});
    // The radii are clamped to the laid-out sizes; before the first layout they are zero.
    updateCornerRadii();
}

void ZTSegmentedViewController::viewDidAppear()
{
    if (m_view)
        updateCornerRadii();
}

// Limits each radius to half the shorter side less half the border: a view of 100 by 28 with a
// border of 2 allows 14 - 1 = 13, so a wanted 20 becomes 13 and a wanted 6 stays. The wanted
// values are kept apart, so a radius grows back when the view does.
void ZTSegmentedViewController::updateCornerRadii()
{
    auto fit = [](ColoredView* view, double wanted) {
        if (!view)
            return;
        const ui::Size s = view->bounds().size;
        const double limit = std::max(0.0, std::min(s.width, s.height) / 2 - view->borderWidth() / 2);
        view->setCornerRadius(std::min(wanted, limit));
    };
    fit(backgroundView, backgroundCornerRadius);
    fit(selectionView, selectionCornerRadius);
}

} // namespace controls
