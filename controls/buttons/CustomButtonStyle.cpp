/*
 * Holds the look of one button and hands it out in two ways. Background fields are gathered into
 * drawers built on demand and kept until a setter drops them. Text fields go out when
 * updateParagraphStyle() writes them into the two generators, so a text setter alone changes no
 * title until the next push.
 */
#include "controls/buttons/CustomButtonStyle.h"

#include "controls/buttons/CustomButtonAttributedStringGenerator.h"

namespace controls {

CustomButtonStyle::CustomButtonStyle() : m_paragraphStyle(std::make_shared<ui::ParagraphStyle>()) {}

void CustomButtonStyle::setBgFill(std::optional<ButtonPaintStyle> paint)
{
    m_bgFill = std::move(paint);
    m_cachedDrawer.reset();
}

void CustomButtonStyle::setBgBorder(std::optional<ButtonPaintStyle> paint)
{
    m_bgBorder = std::move(paint);
    m_cachedDrawer.reset();
}

void CustomButtonStyle::setAltBgFill(std::optional<ButtonPaintStyle> paint)
{
    m_altBgFill = std::move(paint);
    m_altCachedDrawer.reset();
}

void CustomButtonStyle::setAltBgBorder(std::optional<ButtonPaintStyle> paint)
{
    m_altBgBorder = std::move(paint);
    m_altCachedDrawer.reset();
}

// Radius and border width are shared by both drawers, so both caches go; the paint setters drop
// just the one they feed.
void CustomButtonStyle::setBgCornerRadius(double radius)
{
    m_bgCornerRadius = radius;
    m_cachedDrawer.reset();
    m_altCachedDrawer.reset();
}

void CustomButtonStyle::setBorderWidth(double width)
{
    m_borderWidth = width;
    m_cachedDrawer.reset();
    m_altCachedDrawer.reset();
}

std::optional<ButtonBackgroundDrawer> CustomButtonStyle::backgroundDrawer() const
{
    if (!m_bgFill && !m_bgBorder)
        return std::nullopt;
    if (!m_cachedDrawer)
        m_cachedDrawer = ButtonBackgroundDrawer{m_bgCornerRadius, m_borderWidth, m_bgFill, m_bgBorder};
    return m_cachedDrawer;
}

std::optional<ButtonBackgroundDrawer> CustomButtonStyle::alternateBackgroundDrawer() const
{
    if (!m_altBgFill && !m_altBgBorder)
        return std::nullopt;
    if (!m_altCachedDrawer)
        m_altCachedDrawer = ButtonBackgroundDrawer{m_bgCornerRadius, m_borderWidth, m_altBgFill, m_altBgBorder};
    return m_altCachedDrawer;
}

void CustomButtonStyle::updateParagraphStyle(
    CustomButtonAttributedStringGenerator& normal, CustomButtonAttributedStringGenerator& alternate)
{
    ui::ParagraphStyle& p = *m_paragraphStyle;
    // Overwritten in place, because the generators are handed this same object. The defaults come
    // first and the style's own values must follow them; a tail indent of 8 is then stored as -8.
    p = *ui::ParagraphStyle::defaultStyle();
    p.alignment = m_alignment;
    p.headIndent = m_headIndent;
    p.firstLineHeadIndent = m_headIndent;
    // Negative: measured from the trailing edge.
    p.tailIndent = -m_tailIndent;
    p.lineBreakMode = m_lineBreakMode;
    p.allowsDefaultTighteningForTruncation = m_allowsDefaultTightening;

    // With no font set, the generators keep the one from an earlier push, whereas the colours
    // below are pushed each time.
    if (m_font) {
        normal.setFont(m_font);
        alternate.setFont(m_font);
    }
    normal.setForegroundColor(m_textColor);
    alternate.setForegroundColor(m_alternateTextColor.value_or(m_textColor));
    for (CustomButtonAttributedStringGenerator* g : {&normal, &alternate}) {
        g->setBaselineOffset(m_fontBaselineOffset);
        g->setInitialBaseLineOffset(m_initialBaseLineOffset);
        g->setUnderlineStyle(m_underlineStyle);
        g->setParagraphStyle(m_paragraphStyle);
        if (m_kern)
            g->setKern(m_kern);
    }
    normal.setShadow(m_shadow);
    // Without a shadow of its own the alternate title takes the normal one; with neither set, none
    // is pushed.
    alternate.setShadow(m_alternateShadow ? m_alternateShadow : m_shadow);
}

} // namespace controls
