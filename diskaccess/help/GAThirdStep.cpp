/*
 * Builds the small row picture for callout 3: a tinted background, a stretched image over it, then
 * the application's icon and name on top. The constructor creates the views with no title or icon,
 * setConfig() only stores the values, and update() carries them into the views. Changing the
 * config therefore needs an update() after it to become visible.
 */
#include "diskaccess/help/GAThirdStep.h"

#include "diskaccess/help/GAHelpText.h"
#include "diskaccess/help/GAStyles.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainter>

namespace diskaccess {

namespace {
class ThirdStepView final : public FlippedView {
public:
    using FlippedView::FlippedView;
    void drawRect(const ui::Rect&) override
    {
        if (ui::GraphicsContext* context = ui::GraphicsContext::current())
            context->painter().fillRect(QRectF(0, 0, bounds().size.width, bounds().size.height),
                GAStyles::thirdStepBackgroundColor().toQColor());
    }
};
} // namespace

GAThirdStep::GAThirdStep() : m_view(new ThirdStepView(ui::Rect(0, 0, 150, 86)))
{
    m_bgImageView = new ui::ImageView(m_view->bounds());
    m_bgImageView->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_bgImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_3help_bg")));
    m_bgImageView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_view->addSubview(m_bgImageView);
    // Icon and label share one centre line in the 86-high view: 33 + 20 / 2 = 43 and 35 + 16 / 2 =
    // 43. Change one frame and the other has to follow.
    m_iconImageView = new ui::ImageView(ui::Rect(18, 33, 20, 20));
    m_iconImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    m_iconImageView->setAutoresizingMask(ui::View::MinYMargin | ui::View::MaxYMargin);
    m_view->addSubview(m_iconImageView);
    m_titleLabel = GAHelpText::label(ui::Rect(44, 35, 96, 16), ui::AttributedString());
    m_titleLabel->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_titleLabel->setAutoresizingMask(ui::View::WidthSizable | ui::View::MinYMargin | ui::View::MaxYMargin);
    m_view->addSubview(m_titleLabel);
}

GAThirdStep::~GAThirdStep()
{
    // The QPointer turns null if the view was already destroyed elsewhere, and deleting null does
    // nothing.
    delete m_view.data();
}

void GAThirdStep::update()
{
    m_titleLabel->setAttributedStringValue(
        GAHelpText::make(m_config.title, 12, GAStyles::thirdStepTitleColor(), 0.15, true));
    // With no icon configured, a default image is set, which also replaces the icon of an earlier
    // update.
    m_iconImageView->setImage(m_config.iconImage.value_or(ui::Image()));
}

} // namespace diskaccess
