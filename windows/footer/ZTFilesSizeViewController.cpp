/*
 * Builds one counter as a row of three labels chained by leading and trailing anchors, each
 * centred vertically in the root view. The constraints start with no offsets; their owner adjusts
 * the constants afterwards to set gaps, heights and minimum width.
 */
#include "windows/footer/ZTFilesSizeViewController.h"

#include "platform/ui/layout/Constraint.h"

namespace windows {

namespace {
ui::TextField* makeLabel()
{
    ui::TextField* field = ui::TextField::labelWithString(QString());
    // The labels are placed by the constraints below, which constraints derived from an
    // autoresizing mask could contradict.
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    return field;
}
} // namespace

ZTFilesSizeViewController::ZTFilesSizeViewController()
    : m_view(new ui::View(ui::Rect(0, 0, 120, 44))),
      m_sizeField(makeLabel()),
      m_sizeMetrixField(makeLabel()),
      m_stateField(makeLabel())
{
    m_view->addSubview(m_sizeField);
    m_view->addSubview(m_sizeMetrixField);
    m_view->addSubview(m_stateField);
    leftConstraints = m_sizeField->leadingAnchor().constraintEqualToAnchor(m_view->leadingAnchor());
    metrixLeadingConstraint = m_sizeMetrixField->leadingAnchor().constraintEqualToAnchor(m_sizeField->trailingAnchor());
    stateLeadingConstraint = m_stateField->leadingAnchor().constraintEqualToAnchor(m_sizeMetrixField->trailingAnchor());
    // The view must reach at least the end of the state word, but may be wider, for instance when
    // the minimum width demands it.
    rightConstraint = m_view->trailingAnchor().constraintGreaterThanOrEqualToAnchor(m_stateField->trailingAnchor());
    minWidthConstraint = m_view->widthAnchor().constraintGreaterThanOrEqualToConstant(0);
    valueCenterYPositionConstraint = m_sizeField->centerYAnchor().constraintEqualToAnchor(m_view->centerYAnchor());
    metrixCenterYPositionConstraint
        = m_sizeMetrixField->centerYAnchor().constraintEqualToAnchor(m_view->centerYAnchor());
    stateCenterYPositionConstraint = m_stateField->centerYAnchor().constraintEqualToAnchor(m_view->centerYAnchor());
    ui::Constraint::activate(
        {leftConstraints, metrixLeadingConstraint, stateLeadingConstraint, rightConstraint, minWidthConstraint,
            valueCenterYPositionConstraint, metrixCenterYPositionConstraint, stateCenterYPositionConstraint});
}

ZTFilesSizeViewController::~ZTFilesSizeViewController()
{
    // A view that sits in a superview is left to that superview. One that was never mounted, or
    // was taken out, is deleted here.
    if (m_view && !m_view->superview())
        delete m_view.data();
}

} // namespace windows
