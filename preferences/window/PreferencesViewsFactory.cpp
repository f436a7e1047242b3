/*
 * Makes and measures the small controls shared by the preferences tabs. The functions keep no
 * state. Controls come back as plain pointers without a superview, so the caller has to add them
 * to a view.
 */
#include "preferences/window/PreferencesViewsFactory.h"

#include <algorithm>
#include <cmath>

#include "controls/buttons/ZTCheckBox.h"
#include "platform/ui/controls/TextField.h"
#include "styles/ImageResource.h"
#include "styles/TextStyleApplierGenerator.h"
#include "windows/views/ZTPreferencesCheckboxButtonCell.h"

using namespace controls;
using namespace styles;
using namespace windows;

namespace preferences {

ZTCheckBox* PreferencesViewsFactory::makeCheckBox()
{
    // Only a starting size; placeCheckBox can fit the box once its title is known.
    auto* box = new ZTCheckBox(ui::Rect(0, 0, 400, 20));
    auto cell = std::make_unique<ZTPreferencesCheckboxButtonCell>();
    // No layout file loads this cell, so its set-up step is called by hand.
    cell->awakeFromNib();
    cell->setTextPaddingLeft(8);
    box->setCell(std::move(cell));
    box->setButtonType(ui::ButtonType::Switch);
    box->setImagePosition(ui::ImagePosition::ImageLeft);
    box->setBordered(false);
    box->setImage(ImageResource::checkbox_0().image(), ui::ControlStateValue::Off);
    box->setImage(ImageResource::checkbox_1().image(), ui::ControlStateValue::On);
    box->setAccessibilityElement(true);
    box->setAccessibilityRole(ui::AccessibilityRole::CheckBox);
    return box;
}

ui::TextField* PreferencesViewsFactory::makeLabel()
{
    ui::TextField* label = ui::TextField::labelWithString(QString());
    label->setDrawsBackground(false);
    label->setBordered(false);
    return label;
}

ui::AttributedString PreferencesViewsFactory::styledText(const QString& text, FigmaTextStyle style, FigmaColor color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode)
{
    return TextStyleApplierGenerator::applier(style, color, alignment, lineBreakMode)->convertString(text);
}

QString PreferencesViewsFactory::nameFromLabel(const QString& label)
{
    // Trimmed on both sides of removing the colon, so "Frequency :" also gives "Frequency". Just
    // one colon goes: "A::" gives "A:".
    QString name = label.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void PreferencesViewsFactory::placeCheckBox(ui::Button& box, double x, double y, double maxWidth, double height)
{
    // Rounded up so a fraction of a point does not cut the title: 123.2 becomes 124. If the box
    // reports no width it gets maxWidth, and a negative maxWidth ends as 0.
    const double natural = std::ceil(box.intrinsicContentSize().width);
    const double width = natural > 0 ? std::min(maxWidth, natural) : maxWidth;
    box.setFrame(ui::Rect(x, y, std::max(0.0, width), height));
}

} // namespace preferences
