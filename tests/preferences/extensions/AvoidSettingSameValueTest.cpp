/*
 * Checks that the setters of AvoidSettingSameValue leave a control alone when the value is judged
 * unchanged. For a button the text alone decides, so a new colour under the same text is dropped.
 * For a status item the count of appearanceChanged signals shows which calls went through.
 */
#include "preferences/extensions/AvoidSettingSameValue.h"
#include "platform/ui/app/StatusItemButton.h"
#include "platform/ui/controls/Button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

ui::AttributedString colored(const QString& text, const ui::Color& color)
{
    ui::TextAttributes attributes;
    attributes.foregroundColor = color;
    return ui::AttributedString(text, attributes);
}

TEST(AvoidSettingSameValue, ButtonsCompareTextAndStatusItemsTheWholeValue)
{
    ui::Button button;
    AvoidSettingSameValue::setAttributedTitle(button, colored("Free up", ui::Color::red()));
    // Same text in another colour: the call is skipped, so the title read back is still red.
    AvoidSettingSameValue::setAttributedTitle(button, colored("Free up", ui::Color::fromRGBA(0, 0, 1)));
    EXPECT_EQ(button.attributedTitle().attributesAt(0).foregroundColor, ui::Color::red());
    AvoidSettingSameValue::setAttributedTitle(button, colored("Cleaning", ui::Color::fromRGBA(0, 0, 1)));
    EXPECT_EQ(button.title(), "Cleaning");
    AvoidSettingSameValue::setAttributedAlternateTitle(button, colored("Alt", ui::Color::red()));
    AvoidSettingSameValue::setAttributedAlternateTitle(button, colored("Alt", ui::Color::fromRGBA(0, 0, 1)));
    EXPECT_EQ(button.attributedAlternateTitle().attributesAt(0).foregroundColor, ui::Color::red());

    ui::StatusItemButton item;
    QSignalSpy changes(&item, &ui::StatusItemButton::appearanceChanged);
    AvoidSettingSameValue::setTitle(item, "42%");
    AvoidSettingSameValue::setTitle(item, "42%");
    EXPECT_EQ(changes.count(), 1);
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    AvoidSettingSameValue::setImage(item, ui::Image::fromQImage(picture));
    // An image made again from the unchanged picture adds no signal; after the blue fill the count
    // goes from 2 to 3.
    AvoidSettingSameValue::setImage(item, ui::Image::fromQImage(picture));
    EXPECT_EQ(changes.count(), 2);
    picture.fill(Qt::blue);
    AvoidSettingSameValue::setImage(item, ui::Image::fromQImage(picture));
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
