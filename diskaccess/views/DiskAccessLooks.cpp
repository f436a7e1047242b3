/*
 * Builds the default colours, fonts and tag decorations from fixed values, with no stored state.
 * The text styles handle the angle tags and the decorations handle the guillemet markers, so a
 * step text needs both to show fully styled.
 */
#include "diskaccess/views/DiskAccessLooks.h"

#include "platform/ui/text/Font.h"
#include "styles/TagweaveBridge.h"

using namespace controls;
using namespace styles;

namespace diskaccess {

ui::Color DiskAccessLooks::textColor()
{
    return ui::Color::fromRGBA8(0x2b, 0x2f, 0x36);
}

ui::Color DiskAccessLooks::secondaryTextColor()
{
    return ui::Color::fromRGBA8(0x5f, 0x66, 0x72);
}

ui::Color DiskAccessLooks::accentColor()
{
    return ui::Color::fromRGBA8(0x3d, 0x6f, 0xd9);
}

ui::Color DiskAccessLooks::windowBackgroundColor()
{
    return ui::Color::fromRGBA8(0xfb, 0xfc, 0xfe);
}

// A missing colour falls back to textColor(). With bold set, the base font is already semibold, so
// <b> and <a2> no longer stand out by weight. The style is new on each call, so a caller can alter
// it without touching another's.
std::shared_ptr<TagweaveBridge> DiskAccessLooks::textStyle(
    double size, bool bold, ui::TextAlignment alignment, std::optional<ui::Color> color)
{
    auto style = std::make_shared<TagweaveBridge>();
    const ui::Font regular = ui::Font::systemFont(size, bold ? ui::FontWeight::Semibold : ui::FontWeight::Regular);
    const ui::Font strong = ui::Font::systemFont(size, ui::FontWeight::Semibold);
    style->setFont(regular, QString());
    style->setForegroundColor(color.value_or(textColor()), QString());
    style->setDefaultParagraphStyleWithAlignment(alignment, QString());
    for (const char* tag : {"b", "a2", "step1", "step2", "step3"})
        style->setFont(
            tag == QStringLiteral("b") || tag == QStringLiteral("a2") ? strong : regular, QString::fromLatin1(tag));
    // These tags set their own colour, so they keep the accent even when the caller passes a
    // colour for the rest.
    for (const char* tag : {"a", "a1", "link", "path"}) {
        style->setFont(strong, QString::fromLatin1(tag));
        style->setForegroundColor(accentColor(), QString::fromLatin1(tag));
    }
    return style;
}

std::map<QString, ZTDecorativeTextViewTagStyle> DiskAccessLooks::decorations()
{
    // The negative insets let the background reach past the text, and the margins keep neighbours
    // clear of it.
    ZTDecorativeTextViewTagStyle chip;
    chip.backgroundColor = ui::Color::fromRGBA8(0xe8, 0xef, 0xfc);
    chip.cornerRadius = 4;
    chip.backgroundInset = ui::EdgeInsets{-1, -3, -1, -3};
    chip.leftMargin = 2;
    chip.rightMargin = 2;
    chip.hasLineBreakIntegrity = true;
    ZTDecorativeTextViewTagStyle plain;
    plain.hasLineBreakIntegrity = true;
    // The keys must match the markers in the texts, without their guillemets.
    return {{QStringLiteral("k1"), plain}, {QStringLiteral("k2"), chip}, {QStringLiteral("ar"), plain},
        {QStringLiteral("n"), plain}};
}

} // namespace diskaccess
