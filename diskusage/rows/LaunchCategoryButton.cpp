#include "diskusage/rows/LaunchCategoryButton.h"

#include <algorithm>

#include "controls/views/NSUnsmoothableTextFieldCell.h"

LaunchCategoryButton::LaunchCategoryButton(const ui::Rect& frame, Origin origin)
    : HoverCustomButton(frame, origin),
      m_stackView(new ui::StackView(ui::Rect(0, 0, 100, 100))),
      m_textField(new ui::TextField(ui::Rect(0, 0, 100, 100))),
      m_imageView(new ui::ImageView(ui::Rect(0, 0, 100, 100)))
{
}

void LaunchCategoryButton::awakeFromNib()
{
    HoverCustomButton::awakeFromNib();
    m_stackView->setAlignment(ui::StackAlignment::CenterY);
    m_stackView->setOrientation(ui::UserInterfaceLayoutOrientation::Horizontal);
    m_stackView->setDistribution(ui::StackDistribution::EqualSpacing);
    m_stackView->setSpacing(10);
    m_imageView->setImageScaling(ui::ImageScaling::None);
    m_imageView->setFrameSize(ui::Size(22, 22));
    addSubview(m_stackView);
    m_textField->setStringValue(QString());
    m_textField->setWantsLayer(true);
    m_textField->setBordered(false);
    m_textField->setEditable(false);
    m_textField->setDrawsBackground(false);
    m_textField->setAlignment(ui::TextAlignment::Center);
    m_textField->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    m_stackView->addArrangedSubview(m_textField);
    setNeedsLayout();
}

void LaunchCategoryButton::layout()
{
    HoverCustomButton::layout();
    // The title's stack sits in the middle, one point high, at least 25 points from the left.
    const ui::Size title = m_textField->intrinsicContentSize();
    const double width = std::min(std::max(0.0, title.width), std::max(0.0, bounds().size.width - 50));
    const double height = std::max(0.0, title.height);
    const double x = std::max(25.0, bounds().midX() - width / 2);
    m_stackView->setFrame(ui::Rect(x, bounds().midY() - height / 2 + 1, width, height));
    m_textField->setFrame(ui::Rect(0, 0, width, height));
}

void LaunchCategoryButton::mouseDown(const ui::Event& event)
{
    m_pressTracking = true;
    HoverCustomButton::mouseDown(event);
}

void LaunchCategoryButton::mouseUp(const ui::Event& event)
{
    HoverCustomButton::mouseUp(event);
    // The press is over wherever it ended.
    if (!m_pressTracking)
        return;
    m_pressTracking = false;
    if (auto* d = delegate())
        d->launchCategoryButtonWasClicked();
}
