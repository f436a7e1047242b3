/*
 * Draws a launch button from a stretchable picture with a centred title over it, and reports each
 * completed press to its delegate. awakeFromNib() builds the title, layout() places it whenever
 * the size changes, and drawBackground() picks the picture from the button's current state.
 */
#include "diskusage/rows/LaunchCategoryButton.h"

#include <algorithm>

#include <QPainter>

#include "controls/views/NSUnsmoothableTextFieldCell.h"
#include "platform/ui/drawing/GraphicsContext.h"

using namespace controls;

namespace diskusage {

LaunchCategoryButton::LaunchCategoryButton(const ui::Rect& frame, Origin origin)
    : HoverCustomButton(frame, origin),
      m_stackView(new ui::StackView(ui::Rect(0, 0, 100, 100))),
      m_textField(new ui::TextField(ui::Rect(0, 0, 100, 100), ui::TextField::Kind::label)),
      m_imageView(new ui::ImageView(ui::Rect(0, 0, 100, 100)))
{
}

void LaunchCategoryButton::awakeFromNib()
{
    HoverCustomButton::awakeFromNib();
    // The base button's own border and image are turned off because drawBackground() supplies the
    // look.
    setBordered(false);
    setImagePosition(ui::ImagePosition::NoImage);
    m_stackView->setAlignment(ui::StackAlignment::CenterY);
    m_stackView->setOrientation(ui::UserInterfaceLayoutOrientation::Horizontal);
    // The title fills the room the layout gives it and no more: a title too long for the
    // button ends in an ellipsis instead of running past it.
    m_stackView->setDistribution(ui::StackDistribution::Fill);
    m_stackView->setSpacing(10);
    m_imageView->setImageScaling(ui::ImageScaling::None);
    m_imageView->setFrameSize(ui::Size(22, 22));
    addSubview(m_stackView);
    m_textField->setStringValue(QString());
    m_textField->setWantsLayer(true);
    m_textField->setBordered(false);
    m_textField->setEditable(false);
    m_textField->setSelectable(false);
    m_textField->setBezeled(false);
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
    // Keeps 25 points free on both sides: in a button 200 wide, a title of 180 is cut to 150 and
    // starts at x = 25, while one of 60 keeps its width and starts at 70.
    const double width = std::min(std::max(0.0, title.width), std::max(0.0, bounds().size.width - 50));
    const double height = std::max(0.0, title.height);
    // The lower bound of 25 matters only in buttons narrower than 50, where the width is already
    // 0.
    const double x = std::max(25.0, bounds().midX() - width / 2);
    m_stackView->setFrame(ui::Rect(x, bounds().midY() - height / 2 + 1, width, height));
    m_textField->setFrame(ui::Rect(0, 0, width, height));
}

void LaunchCategoryButton::mouseDown(const ui::Event& event)
{
    // Set before the base call, so a release handled inside it already finds the press recorded.
    m_pressTracking = true;
    HoverCustomButton::mouseDown(event);
}

void LaunchCategoryButton::mouseUp(const ui::Event& event)
{
    HoverCustomButton::mouseUp(event);
    // The press is over wherever it ended.
    if (!m_pressTracking)
        return;
    // Cleared before the delegate runs, so one press gives at most one launch even if the delegate
    // causes another release event.
    m_pressTracking = false;
    if (auto* d = delegate())
        d->launchCategoryButtonWasClicked();
}

void LaunchCategoryButton::setBackgroundImages(const ImagesSet& images)
{
    m_images = images;
    setNeedsDisplay();
}

void LaunchCategoryButton::drawBackground(const ui::Rect& rect)
{
    // The alternate picture wins over the hover one, but a missing picture falls through:
    // alternate content without its image still shows the hover image while hovered, and otherwise
    // the plain one.
    std::optional<ui::Image> image = m_images.image;
    if (showsAlternateContent() && m_images.alternativeImage)
        image = m_images.alternativeImage;
    else if (currentState() == State::Hovered && m_images.hoverImage)
        image = m_images.hoverImage;
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context || !image || image->isEmpty() || rect.size.width <= 0 || rect.size.height <= 0)
        return;
    // Rendered at the button's height; the ends are square caps of that picture.
    const double scale = 2.0;
    const ui::Size natural = image->size();
    const double height = rect.size.height;
    const double width = natural.height > 0 ? natural.width * height / natural.height : natural.width;
    const QImage picture = image->toQImage(scale, ui::Size(width, height));
    if (picture.isNull())
        return;
    // Half the target width is a limit too, so the caps never overlap: a target 20 wide gets two
    // caps of 10 and an empty middle.
    const double cap = std::min({height / 2, width / 2, rect.size.width / 2});
    // Source rectangles are in picture pixels, targets in points; this converts between them.
    const double px = picture.width() / width;
    QPainter& p = context->painter();
    const QRectF target = rect.toQt();
    p.drawImage(QRectF(target.left(), target.top(), cap, height), picture, QRectF(0, 0, cap * px, picture.height()));
    // Only the middle is stretched sideways, so the ends keep their shape at any button width.
    p.drawImage(QRectF(target.left() + cap, target.top(), target.width() - 2 * cap, height), picture,
        QRectF(cap * px, 0, picture.width() - 2 * cap * px, picture.height()));
    p.drawImage(QRectF(target.right() - cap, target.top(), cap, height), picture,
        QRectF(picture.width() - cap * px, 0, cap * px, picture.height()));
}

} // namespace diskusage
