/*
 * Declares the controller that owns the row of segments, the selected index and the sliding
 * selection. The constructor loads the nib, so the outlets are connected before a client uses the
 * object. After that, set the gap and insets, install segments, and select by index or by press.
 * The listener is told only after a move has ended.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/buttons/SegmentedContainerView.h"
#include "controls/buttons/ZTSegmentView.h"
#include "controls/buttons/ZTSegmentedViewControllerListener.h"
#include "controls/views/ColoredView.h"

namespace ui {
class Constraint;
}

namespace controls {

// The segmented control's view: an outlined background, a selection view that slides under the
// selected segment, and the row of segments. Its view comes from the nib
// "ZTSegmentedViewController".
class ZTSegmentedViewController : public QObject {
    Q_OBJECT
public:
    static QString nibName() { return QStringLiteral("ZTSegmentedViewController"); }

    ZTSegmentedViewController();
    ~ZTSegmentedViewController() override;

    // Belongs to this controller until it gets a parent, after which that parent's tree destroys
    // it; null once destroyed.
    ui::View* view() const { return m_view.data(); }

    // Outlets, connected by the nib.
    QPointer<SegmentedContainerView> stackView;
    QPointer<ColoredView> backgroundView;
    QPointer<ColoredView> selectionView;
    // Together with selectionViewLeading, the constraint moveSelection changes to slide and resize
    // the selection.
    std::shared_ptr<ui::Constraint> selectionViewWidth;
    std::shared_ptr<ui::Constraint> selectionViewLeading;
    // This and selectionViewBottom hold the vertical content inset.
    std::shared_ptr<ui::Constraint> selectionViewTop;
    std::shared_ptr<ui::Constraint> selectionViewBottom;
    std::shared_ptr<ui::Constraint> stackLeading;
    std::shared_ptr<ui::Constraint> stackTrailing;
    QPointer<ui::View> rootView;

    // The wanted radii; updateCornerRadii applies them limited to the current sizes.
    double backgroundCornerRadius = 0;
    double selectionCornerRadius = 0;
    // Not owned, and may be null; whoever sets it must clear it before going away.
    ZTSegmentedViewControllerListener* listener = nullptr; // the owning controller

    bool isAnimatingSelection() const { return m_isAnimatingSelection; }
    std::int64_t selectionChangeID() const { return m_selectionChangeID; }
    double interItemGap() const { return m_interItemGap; }
    void setInterItemGap(double gap);
    double contentInsetX() const { return m_contentInsetX; }
    void setContentInsetX(double inset);
    double contentInsetY() const { return m_contentInsetY; }
    void setContentInsetY(double inset);
    const std::vector<ZTSegmentView*>& segments() const { return m_segments; }
    int selectedSegmentIndex() const { return m_selectedSegmentIndex; }

    // The views are placed in the stack and deleted when the next call replaces them.
    void installSegments(const std::vector<ZTSegmentView*>& views, bool equalWidths, int selectedIndex);
    void updateSegmentStates(int index);
    void selectSegment(int index, bool animated, bool notify);
    void segmentPressed(ZTSegmentView* view);
    // Moves only the selection view to the selected index; it changes no segment state and
    // notifies nobody by itself.
    void moveSelection(bool animated, std::function<void()> completion);

    void viewDidLoad();
    void viewDidLayout();
    void viewDidAppear();
    void updateCornerRadii();

private:
    void changeSelection(int index, bool animated, bool notify);
    void finishSelectionChange(std::int64_t changeID, bool notify);
    void updateSpacing();

    QPointer<ui::View> m_view;
    bool m_isAnimatingSelection = false;
    // Number of the latest change; a completion with an older number is ignored.
    std::int64_t m_selectionChangeID = 0;
    double m_interItemGap = 4.0;
    double m_contentInsetY = 0;
    double m_contentInsetX = 0;
    // Plain pointers to the views in the stack, in display order, so that a position here is the
    // segment index.
    std::vector<ZTSegmentView*> m_segments;
    // May lie outside m_segments, for example when the row is empty, so check the range before
    // indexing.
    int m_selectedSegmentIndex = 0;
};

} // namespace controls
