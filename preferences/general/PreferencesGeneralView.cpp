/*
 * Builds the tab's controls, styles them and places them from top to bottom. The constructor
 * creates the subviews first, then fills the popup and sets up the controller, since both steps
 * need the controls to exist. The controller handles the check boxes, while the view itself
 * carries the popup's choice to and from the model. Loading or updating data replaces the
 * controller and selects the stored popup entry again.
 */
#include "preferences/general/PreferencesGeneralView.h"

#include "controls/buttons/ZTCheckBox.h"
#include "controls/views/ColoredView.h"
#include "preferences/controls/ZTPopupButton.h"
#include "preferences/general/PreferencesController.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "preferences/window/PreferencesViewsFactory.h"

using namespace controls;
using namespace styles;

namespace preferences {

namespace {
constexpr double kMargin = 40;
}

// The order of the titles is part of the stored setting: the model keeps an entry's position, so 0
// is the no-text title and 4 the free size. Moving an entry would change what saved values select.
PreferencesGeneralView::PreferencesGeneralView(const PreferencesServices& services, const ui::Rect& frame)
    : View(frame),
      m_services(services.resolved()),
      m_titleSwitchTitles{PreferencesStringsLocalizable::noTextSwitchTitle(),
          PreferencesStringsLocalizable::usedinPercentsSwitchTitle(),
          PreferencesStringsLocalizable::freeinPercentsSwitchTitle(),
          PreferencesStringsLocalizable::usedSizeSwitchTitle(), PreferencesStringsLocalizable::freeSizeSwitchTitle()}
{
    m_firstCheckboxButton = PreferencesViewsFactory::makeCheckBox();
    m_secondCheckboxButton = PreferencesViewsFactory::makeCheckBox();
    m_thirdCheckboxButton = PreferencesViewsFactory::makeCheckBox();
    for (ZTCheckBox* box : {m_firstCheckboxButton.data(), m_secondCheckboxButton.data(), m_thirdCheckboxButton.data()})
        addSubview(box);
    m_separatorView = new ColoredView;
    addSubview(m_separatorView);
    m_switchTitleTextField = PreferencesViewsFactory::makeLabel();
    addSubview(m_switchTitleTextField);
    m_titleSwitchPopUpButton = new ZTPopupButton;
    addSubview(m_titleSwitchPopUpButton);
    m_titleSwitchPopUpButton->awakeFromNib();
    awakeFromNib();
}

PreferencesGeneralView::~PreferencesGeneralView() = default;

void PreferencesGeneralView::awakeFromNib()
{
    m_switchTitleTextField->setAttributedStringValue(PreferencesViewsFactory::styledText(
        PreferencesStringsLocalizable::switchTitle(), FigmaTextStyle::caption, FigmaColor::popups_text_2));
    ZTPopupButton& popup = *m_titleSwitchPopUpButton;
    // The popup is named by the label before it, as a screen reader reads the pair.
    popup.setAccessibilityLabel(PreferencesViewsFactory::nameFromLabel(PreferencesStringsLocalizable::switchTitle()));
    popup.setTarget(this, [this](QObject*) { titleSwitchChanged(); });
    popup.setBorder(FigmaColor(FigmaColor::popups_tabs_stroke_default).color(), 1.0, 4.0);
    popup.setBackgroundColor(FigmaColor(FigmaColor::popups_tabs_bg_default).color());
    // A one-letter sample is styled only to read its attributes, which then apply to the popup's
    // titles. An empty result falls back to default attributes.
    const ui::AttributedString sample
        = PreferencesViewsFactory::styledText(QStringLiteral("A"), FigmaTextStyle::body2, FigmaColor::popups_text_2);
    ui::TextAttributes attributes = sample.length() > 0 ? sample.attributesAt(0) : ui::TextAttributes();
    // The popup takes the sample's text attributes without its paragraph style.
    attributes.paragraphStyle.reset();
    popup.setTitleAttributes(attributes);
    // Clearing first leaves the popup with exactly the titles in the list, so its indexes match
    // theirs.
    popup.removeAllItems();
    for (const QString& title : m_titleSwitchTitles)
        popup.addItemWithTitle(title);
    m_separatorView->setBackgroundColor(FigmaColor(FigmaColor::preferences_separator).color());
    setUpController();
}

void PreferencesGeneralView::setUpController()
{
    // The old controller goes before the new one is built, so it has left the model's listener
    // list and two controllers never share the boxes.
    m_controller.reset();
    // The arguments are not in screen order: the constructor expects launch, notification, scan.
    // The third box therefore shows the notification and the second the scan.
    m_controller = std::make_unique<PreferencesController>(
        m_firstCheckboxButton, m_thirdCheckboxButton, m_secondCheckboxButton, m_services);
    // The range is checked on the 64-bit value before it is narrowed to int. A stored value
    // outside 0 to 4 leaves the popup's selection as it is.
    const qint64 index = m_services.model->visionIndex()->value();
    if (index >= 0 && index < m_titleSwitchTitles.size())
        m_titleSwitchPopUpButton->selectItemAtIndex(int(index));
}

void PreferencesGeneralView::titleSwitchChanged()
{
    const int index = m_titleSwitchPopUpButton->indexOfSelectedItem();
    if (index >= 0 && index < m_titleSwitchTitles.size())
        m_services.model->visionIndex()->setValue(index);
}

// The view is flipped, so y grows downwards. The boxes land at 32, 64 and 96, the separator at 136
// and the popup at 161. At a width of 620 the boxes and separator are 540 wide.
void PreferencesGeneralView::layout()
{
    const double w = bounds().width();
    double y = 32;
    for (ZTCheckBox* box :
        {m_firstCheckboxButton.data(), m_secondCheckboxButton.data(), m_thirdCheckboxButton.data()}) {
        PreferencesViewsFactory::placeCheckBox(*box, kMargin, y, w - 2 * kMargin);
        y += 32;
    }
    y += 8;
    m_separatorView->setFrame(ui::Rect(kMargin, y, w - 2 * kMargin, 1));
    y += 25;
    // The label's offset of 4 centres it on the popup: 165 + 18 / 2 and 161 + 26 / 2 both give
    // 174.
    m_switchTitleTextField->setFrame(ui::Rect(kMargin, y + 4, 120, 18));
    m_titleSwitchPopUpButton->setFrame(ui::Rect(kMargin + 124, y, 190, 26));
    View::layout();
}

} // namespace preferences
