/*
 * Builds a popover's root view with one label in it, then fits the view around the styled text.
 * Set the style before calling configure, since a later style changes corners and background but
 * not text already shown.
 */
#include "diskusage/diagram/DiagramSegmentInfoPopoverVC.h"

#include <cmath>

#include "platform/ui/layers/Layer.h"

namespace diskusage {

DiagramSegmentInfoPopoverVC::DiagramSegmentInfoPopoverVC(QObject* parent)
    : QObject(parent),
      m_view(new PopoverContentViewWithColoredBackground(ui::Rect(0, 0, 120, 24))),
      m_sizeLabel(ui::TextField::labelWithString(QString()))
{
    m_view->addSubview(m_sizeLabel);
    m_view->setWantsLayer(true);
    m_view->layer()->setCornerRadius(8);
}

DiagramSegmentInfoPopoverVC::~DiagramSegmentInfoPopoverVC()
{
    // A parented view is deleted by its parent; the guarded pointer is null if that has already
    // happened.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

void DiagramSegmentInfoPopoverVC::configure(const QString& text)
{
    if (!m_style || !m_style->labelStyle)
        return;
    m_sizeLabel->setAttributedStringValue(m_style->labelStyle->convertString(text));
    // Drops the size measured for the earlier text before asking again.
    m_sizeLabel->invalidateIntrinsicContentSize();
    const ui::Size fit = m_sizeLabel->intrinsicContentSize();
    // Rounded up so the text isn't clipped: a fit of 41.2 by 14 gives a view of 62 by 24.
    const double width = std::ceil(std::max(0.0, fit.width)) + 2 * kHorizontalPadding;
    const double height = std::ceil(std::max(0.0, fit.height)) + 2 * kVerticalPadding;
    m_view->setFrameSize(ui::Size(width, height));
    m_sizeLabel->setFrame(
        ui::Rect(kHorizontalPadding, kVerticalPadding, width - 2 * kHorizontalPadding, height - 2 * kVerticalPadding));
}

void DiagramSegmentInfoPopoverVC::setStyleConfigurator(std::optional<DiagramSegmentPopoverUIConfigurator> style)
{
    m_style = std::move(style);
    // Removing the style leaves the last corners and colour in place.
    if (!m_style)
        return;
    m_view->layer()->setCornerRadius(m_style->cornerRadius);
    m_view->setBackgroundColor(m_style->backgroundColor);
}

} // namespace diskusage
