/*
 * Draws a progress bar as a coloured view whose width constraint is animated. awakeFromNib builds
 * the fill and its constraints and has to run before setProgress can move anything; setProgress
 * turns a fraction into points, and resetProgress empties the bar for the next run.
 */
#include "diskusage/progress/FreeUpProgresssBarContainer.h"

#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layout/ConstraintAnimator.h"
#include "styles/FigmaColor.h"

using namespace controls;
using namespace styles;

namespace diskusage {

FreeUpProgresssBarContainer::FreeUpProgresssBarContainer(const ui::Rect& frame)
    : ui::View(frame), m_progressBarView(new ColoredView())
{
}

void FreeUpProgresssBarContainer::awakeFromNib()
{
    m_progressBarView->setBackgroundColor(FigmaColor(FigmaColor::button_main_process).color());
    m_progressBarView->setCornerRadius(4);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    m_progressBarView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(m_progressBarView, Ordering::Below, nullptr);
    // A plain width in points, starting at 0, not a share of the bar's width; setProgress works
    // the points out.
    m_progressBarWidthConstraint = ui::Constraint::make(m_progressBarView, ui::LayoutAttribute::Width,
        ui::LayoutRelation::Equal, nullptr, ui::LayoutAttribute::NotAnAttribute, 1, 0);
    m_progressBarWidthConstraint->setActive(true);
    ui::Constraint::activate({
        ui::Constraint::make(m_progressBarView, ui::LayoutAttribute::Height, ui::LayoutRelation::Equal, this,
            ui::LayoutAttribute::Height, 1, 0),
        ui::Constraint::make(m_progressBarView, ui::LayoutAttribute::Leading, ui::LayoutRelation::Equal, this,
            ui::LayoutAttribute::Leading, 1, 0),
        ui::Constraint::make(m_progressBarView, ui::LayoutAttribute::Bottom, ui::LayoutRelation::Equal, this,
            ui::LayoutAttribute::Bottom, 1, 0),
    });
    setWantsLayer(true);
    // Clips the fill to the bar's rounded corners.
    layer()->setMasksToBounds(true);
    layer()->setCornerRadius(m_progressBarView->cornerRadius());
}

void FreeUpProgresssBarContainer::setProgress(double progress, bool forced, std::function<void()> completion)
{
    // A late report after the end, such as 0.8 after 1.0, is dropped, and its completion is not
    // called.
    if (!forced && m_barFinishedProgress)
        return;
    // A forced 1.0 closes the bar too; 0.999 or 1.2 does not.
    if (progress == 1.0)
        m_barFinishedProgress = true;
    // Taken from the present width: 0.25 of a 200 point bar gives 50, which stays 50 until the
    // next call even if the bar is resized.
    const double width = bounds().size.width * progress;
    // The closure holds its own shared pointer, so the constraint lives as long as the closure
    // does.
    auto constraint = m_progressBarWidthConstraint;
    ui::AnimationContext::runAnimationGroup(
        [constraint, width](ui::AnimationContext& context) {
            context.setDuration(kAnimationDuration);
            if (constraint)
                constraint->animator().setConstant(width);
        },
        [completion = std::move(completion)]() {
            if (completion)
                completion();
        });
}

void FreeUpProgresssBarContainer::resetProgress()
{
    // Set directly, without the animator; the constraint is null before awakeFromNib.
    if (m_progressBarWidthConstraint)
        m_progressBarWidthConstraint->setConstant(0);
    m_barFinishedProgress = false;
}

} // namespace diskusage
