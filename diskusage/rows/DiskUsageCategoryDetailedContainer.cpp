/*
 * Places a caption and a value on one line by hand, without constraints. setup takes the two
 * labels and the measures once, and each layout pass then works out the frames from the labels'
 * intrinsic sizes.
 */
#include "diskusage/rows/DiskUsageCategoryDetailedContainer.h"

#include <algorithm>

namespace diskusage {

void DiskUsageCategoryDetailedContainer::setup(ui::TextField* leftLabel, ui::TextField* rightLabel,
    double centerYOffset, double leadingInset, double trailingInset, double height)
{
    rightLabel->setAlignment(ui::TextAlignment::Right);
    addSubview(leftLabel);
    addSubview(rightLabel);
    m_leftLabel = leftLabel;
    m_rightLabel = rightLabel;
    m_centerYOffset = centerYOffset;
    m_leadingInset = leadingInset;
    m_trailingInset = trailingInset;
    m_height = height;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void DiskUsageCategoryDetailedContainer::layout()
{
    ui::View::layout();
    // A layout pass may come before setup has given the labels.
    if (!m_leftLabel || !m_rightLabel)
        return;
    const ui::Rect b = bounds();
    const ui::Size left = m_leftLabel->intrinsicContentSize();
    const ui::Size right = m_rightLabel->intrinsicContentSize();
    // The trailing inset is added, so a negative one moves the value inwards.
    const double rightMax = b.maxX() + m_trailingInset;
    const double leftMin = b.minX() + m_leadingInset;
    // The value keeps its width; the caption gives way.
    const double rightWidth = std::max(0.0, std::min(right.width, rightMax - leftMin - kMinimumGap));
    // With a width of 268, a leading inset of 16 and a trailing one of 0, a 60 point value leaves
    // 268 - 60 - 10 - 16 = 182 for the caption, so a 250 point caption is cut to 182.
    const double leftWidth = std::max(0.0, std::min(left.width, rightMax - rightWidth - kMinimumGap - leftMin));
    // y up: a negative offset moves the labels down.
    const double centerY = b.midY() - m_centerYOffset;
    m_leftLabel->setFrame(ui::Rect(leftMin, centerY - left.height / 2, leftWidth, left.height));
    m_rightLabel->setFrame(ui::Rect(rightMax - rightWidth, centerY - right.height / 2, rightWidth, right.height));
}

} // namespace diskusage
