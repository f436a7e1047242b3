#include "styles/TagweaveBridgeCore.h"

#include <vector>

#include "styles/SystemFontTracking.h"
#include "styles/TagParser.h"
#include "styles/TextStyleData.h"

void TagweaveBridgeCore::update(const QString& tag, const std::function<TagStyle(const TagStyle&)>& change)
{
    if (tag.isEmpty())
        defaultStyle_ = change(defaultStyle_);
    auto it = styles_.find(tag);
    const TagStyle current = it != styles_.end() ? it->second : TagStyle(tag);
    styles_[tag] = change(current);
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
    interpolations_[tag] = -*tracking;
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
    const TagStyle cursorStyle(QString(), a);
    update(tag, [&](const TagStyle& s) { return s.merged(cursorStyle); });
}

void TagweaveBridgeCore::setKern(float kern, const QString& tag)
{
    kernValues_[tag] = kern;
    applyKern(tag);
}

float TagweaveBridgeCore::effectiveKern(const QString& tag) const
{
    float kern = 0;
    if (auto it = kernValues_.find(tag); it != kernValues_.end())
        kern = it->second;
    float interpolation = 0;
    if (auto it = interpolations_.find(tag); it != interpolations_.end())
        interpolation = it->second;
    return kern + interpolation;
}

void TagweaveBridgeCore::applyKern(const QString& tag)
{
    const float kern = effectiveKern(tag);
    update(tag, [&](const TagStyle& s) { return s.kern(kern); });
}

ui::AttributedString TagweaveBridgeCore::convertString(const QString& text) const
{
    std::vector<TagStyle> list;
    list.reserve(styles_.size());
    for (const auto& [name, style] : styles_)
        list.push_back(style);
    const StyledText parsed = TagParser::parse(text, list, {TagTransformer::brTransformer()},
                                               [](const TagStyle& style, const QString&) { return style; });
    return parsed.styleAll(defaultStyle_).attributedString();
}

QString TagweaveBridgeCore::escape(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return s;
}
