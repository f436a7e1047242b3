#include "diskaccess/help/GAFirstStep.h"

#include "diskaccess/help/GAHelpText.h"
#include "diskaccess/help/GAStyles.h"
#include "diskaccess/strings/GrantAccessHelpViewLocalizable.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainter>

namespace diskaccess {

namespace {
// The tinted half follows the view's size at every paint (the half at the bottom).
class FirstStepView final : public FlippedView {
public:
    using FlippedView::FlippedView;
    void drawRect(const ui::Rect&) override
    {
        if (ui::GraphicsContext* context = ui::GraphicsContext::current()) {
            const ui::Size s = bounds().size;
            context->painter().fillRect(
                QRectF(0, s.height / 2, s.width, s.height / 2), QColor::fromRgbF(0.921875f, 0.90234375f, 0.90234375f));
        }
    }
};
} // namespace

GAFirstStep::GAFirstStep() : m_view(new FirstStepView(ui::Rect(0, 0, 74, 48)))
{
    m_bgImageView = new ui::ImageView(m_view->bounds());
    m_bgImageView->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_bgImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_1help_bg")));
    m_bgImageView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_view->addSubview(m_bgImageView);
    m_titleLabel = GAHelpText::label(ui::Rect(6, 14, 62, 14),
        GAHelpText::make(GrantAccessHelpViewLocalizable::tabPrivacy(), 8, GAStyles::firstStepTitleColor(), -0.3));
    m_titleLabel->setAlignment(ui::TextAlignment::Center);
    m_titleLabel->setAutoresizingMask(ui::View::WidthSizable);
    m_view->addSubview(m_titleLabel);
}

GAFirstStep::~GAFirstStep()
{
    delete m_view.data();
}

} // namespace diskaccess
