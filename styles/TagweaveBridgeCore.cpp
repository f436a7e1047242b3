/*
 * Keeps one style per tag and a default style, and turns tagged text into an attributed string
 * with them. The setters here go through update, which changes one attribute and keeps the rest.
 * Kern is made of two parts: the requested value and the correction taken from the system font's
 * tracking are stored apart, and applyKern writes their sum to the style. convertString passes the
 * styles to the parser and lays the default style under the result.
 */
#include "styles/TagweaveBridgeCore.h"

#include <vector>

#include "styles/SystemFontTracking.h"
#include "styles/TagParser.h"
#include "styles/TextStyleData.h"

namespace styles {

// change can run twice for an empty tag, so it must not use up what it captures.
void TagweaveBridgeCore::update(const QString& tag, const std::function<TagStyle(const TagStyle&)>& change)
{
    if (tag.isEmpty())
        m_defaultStyle = change(m_defaultStyle);
    auto it = m_styles.find(tag);
    // A new tag starts from an empty style that already bears its name, which the later lookup by
    // name depends on.
    const TagStyle current = it != m_styles.end() ? it->second : TagStyle(tag);
    m_styles[tag] = change(current);
}

bool TagweaveBridgeCore::isSystemUIFont(const ui::Font& font)
{
    return font.isSystemFont() && font.familyName() == ui::Font::systemFamily();
}

void TagweaveBridgeCore::setFont(const ui::Font& font, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.font(font); });
    if (!interpolationEnabled())
        return;
    if (font.familyName().isEmpty() || !isSystemUIFont(font))
        return;
    auto tracking = SystemFontTracking::value(font.pointSize());
    if (!tracking)
        return;
    // The tracking is stored with its sign reversed: at 17 points, -0.43 gives a correction of
    // 0.43. Sizes without a row never get here.
    m_interpolations[tag] = -*tracking;
    applyKern(tag);
}

void TagweaveBridgeCore::setBaselineOffset(float offset, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.baselineOffset(offset); });
}

void TagweaveBridgeCore::setUnderlineStyle(unsigned style, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.underlineStyle(style); });
}

void TagweaveBridgeCore::setShadow(const ui::Shadow& shadow, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.shadow(shadow); });
}

void TagweaveBridgeCore::setForegroundColor(const ui::Color& color, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.foregroundColor(color); });
}

void TagweaveBridgeCore::setBackgroundColor(const ui::Color& color, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.backgroundColor(color); });
}

void TagweaveBridgeCore::setDefaultParagraphStyleWithAlignment(ui::TextAlignment alignment, const QString& tag)
{
    // The default paragraph style is shared, so the alignment is set on a copy.
    auto style = std::make_shared<ui::ParagraphStyle>(*ui::ParagraphStyle::defaultStyle());
    style->alignment = alignment;
    std::shared_ptr<const ui::ParagraphStyle> shared = style;
    update(tag, [&](const TagStyle& s) { return s.paragraphStyle(shared); });
}

void TagweaveBridgeCore::setParagraphStyle(std::shared_ptr<const ui::ParagraphStyle> style, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.paragraphStyle(style); });
}

void TagweaveBridgeCore::setLink(const QUrl& link, const QString& tag)
{
    update(tag, [&](const TagStyle& s) { return s.link(link); });
}

void TagweaveBridgeCore::setCursor(const ui::Cursor& cursor, const QString& tag)
{
    ui::TextAttributes a;
    a.cursor = cursor;
    // The temporary style needs no name, as merged keeps that of the tag's style.
    const TagStyle cursorStyle(QString(), a);
    update(tag, [&](const TagStyle& s) { return s.merged(cursorStyle); });
}

void TagweaveBridgeCore::setKern(float kern, const QString& tag)
{
    m_kernValues[tag] = kern;
    applyKern(tag);
}

float TagweaveBridgeCore::effectiveKern(const QString& tag) const
{
    float kern = 0;
    if (auto it = m_kernValues.find(tag); it != m_kernValues.end())
        kern = it->second;
    float interpolation = 0;
    if (auto it = m_interpolations.find(tag); it != m_interpolations.end())
        interpolation = it->second;
    return kern + interpolation;
}

void TagweaveBridgeCore::applyKern(const QString& tag)
{
    // The sum is built from the stored parts and not from the style's current kern, so repeated
    // calls do not add up: kern 0.5 with correction 0.43 gives 0.93 each time.
    const float kern = effectiveKern(tag);
    update(tag, [&](const TagStyle& s) { return s.kern(kern); });
}

ui::AttributedString TagweaveBridgeCore::convertString(const QString& text) const
{
    std::vector<TagStyle> list;
    list.reserve(m_styles.size());
    for (const auto& [name, style] : m_styles)
        list.push_back(style);
    const StyledText parsed = TagParser::parse(
        text, list, {TagTransformer::brTransformer()}, [](const TagStyle& style, const QString&) { return style; });
    return parsed.styleAll(m_defaultStyle).attributedString();
}

QString TagweaveBridgeCore::escape(const QString& text)
{
    QString s = text;
    // The ampersand goes first; in the other order "<" would become "&lt;" and then "&amp;lt;",
    // which the parser turns back into "&lt;" only. A '>' needs no change, as on its own it is
    // plain text to the parser.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return s;
}

} // namespace styles
