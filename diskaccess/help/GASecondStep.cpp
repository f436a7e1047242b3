#include "diskaccess/help/GASecondStep.h"

#include "diskaccess/help/GAHelpText.h"
#include "diskaccess/help/GAStyles.h"
#include "diskaccess/strings/GrantAccessHelpViewLocalizable.h"

namespace diskaccess {

GASecondStep::GASecondStep() : m_view(new FlippedView(ui::Rect(0, 0, 120, 56)))
{
    m_bgImageView = new ui::ImageView(m_view->bounds());
    m_bgImageView->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_bgImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_2help_bg")));
    m_bgImageView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_view->addSubview(m_bgImageView);
    // Between the lock circle at the left and the step badge at the top right; the lines stay
    // inside the callout's rounded ends.
    m_titleLabel = GAHelpText::label(ui::Rect(24, 4, 60, 48),
        GAHelpText::make(GrantAccessHelpViewLocalizable::lockDescription(), 13, GAStyles::secondStepTitleColor()));
    m_titleLabel->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    m_titleLabel->setAlignment(ui::TextAlignment::Left);
    m_titleLabel->setAutoresizingMask(ui::View::WidthSizable);
    m_view->addSubview(m_titleLabel);
}

GASecondStep::~GASecondStep()
{
    delete m_view.data();
}

} // namespace diskaccess
