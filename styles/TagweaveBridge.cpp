/*
 * Applies whole text styles to a tag by splitting them into paragraph, font, colour and kern
 * steps, each of which rewrites part of that tag's stored style. The entry points differ in which
 * steps they run, and a step left out keeps what the tag had before. Callers with raw numbers go
 * through a table lookup first. attributesFor reads the stored styles back, and copy carries them
 * to a new bridge.
 */
#include "styles/TagweaveBridge.h"

#include "foundation/logging/ZTAssert.h"
#include "styles/TextStyleData.h"

using namespace foundation;

namespace styles {

void TagweaveBridge::setStrikethrough(const QString& tag)
{
    update(tag, [](const TagStyle& s) { return s.strikethroughStyle(ui::UnderlineSingle); });
}

ui::TextAttributes TagweaveBridge::attributesFor(const std::optional<QString>& tag) const
{
    const QString name = tag.value_or(DefaultTag());
    if (name.isEmpty())
        return defaultStyle().attributes;
    // A name that has no style gives empty attributes, not the default style's.
    auto it = styles().find(name);
    return it != styles().end() ? it->second.attributes : ui::TextAttributes();
}

// The styles bring their combined kern along, but the parts it was made of stay behind, so setKern
// on the copy sets the kern from the new value alone unless setFont has stored an interpolation
// there first.
std::shared_ptr<TagweaveBridge> TagweaveBridge::copy() const
{
    auto bridge = std::make_shared<TagweaveBridge>();
    bridge->setDefaultStyle(defaultStyle());
    bridge->setStyles(styles());
    return bridge;
}

void TagweaveBridge::applyParagraphStep(
    FigmaTextStyle style, ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, const QString& tag)
{
    setParagraphStyle(TextStyleData::paragraphStyle(alignment, style.styleParameters().lineHeight, lineBreakMode), tag);
}

TagweaveBridge& TagweaveBridge::apply(const QString& tag, FigmaTextStyle style, FigmaColor color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, std::optional<float> kern)
{
    applyParagraphStep(style, alignment, lineBreakMode, tag);
    // Kern could also precede the font: setFont adds its correction to the stored kern, and
    // setKern adds the stored correction to its own value.
    applyFontStep(style, tag);
    setForegroundColor(color.color(), tag);
    applyKernStep(style, kern, std::nullopt, tag);
    return *this;
}

TagweaveBridge& TagweaveBridge::link(const QUrl& url, const QString& tag)
{
    setLink(url, tag);
    return *this;
}

void TagweaveBridge::bridgedApplyWithFigmaStyle(
    long long style, long long color, ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, const QString& tag)
{
    auto s = FigmaTextStyle::fromRawValue(style);
    auto c = FigmaColor::fromRawValue(color);
    ZTAssert::shared().assertWithCondition(s && c,
        QStringLiteral("bridgedApplyWithFigmaStyle: style %1 or colour %2 "
                       "is not in its table")
            .arg(style)
            .arg(color));
    // Style and colour are checked apart, so with an unknown colour the font and kern are still
    // applied, and with an unknown style the colour is still set.
    if (s) {
        applyParagraphStep(*s, alignment, lineBreakMode, tag);
        applyFontStep(*s, tag);
    }
    if (c)
        setForegroundColor(c->color(), tag);
    if (s)
        applyKernStep(*s, std::nullopt, std::nullopt, tag);
}

void TagweaveBridge::bridgedApplyWithFigmaStyle(long long style, long long color, const QString& tag)
{
    auto s = FigmaTextStyle::fromRawValue(style);
    auto c = FigmaColor::fromRawValue(color);
    ZTAssert::shared().assertWithCondition(s && c,
        QStringLiteral("bridgedApplyWithFigmaStyle: style %1 or colour %2 "
                       "is not in its table")
            .arg(style)
            .arg(color));
    if (s) {
        applyFontStep(*s, tag);
        applyKernStep(*s, std::nullopt, std::nullopt, tag);
    }
    if (c)
        setForegroundColor(c->color(), tag);
}

void TagweaveBridge::applyFigmaStyleForTag(FigmaTextStyle style, FigmaColor color, const QString& tag)
{
    applyFontStep(style, tag);
    applyKernStep(style, std::nullopt, std::nullopt, tag);
    setForegroundColor(color.color(), tag);
}

void TagweaveBridge::applyFigmaStyleForTagKeepingColor(
    FigmaTextStyle style, std::optional<FigmaColor> color, const QString& tag)
{
    applyFontStep(style, tag);
    applyKernStep(style, std::nullopt, std::nullopt, tag);
    // Without a colour the tag keeps the one it had, since update starts from its current style.
    if (color)
        setForegroundColor(color->color(), tag);
}

} // namespace styles
