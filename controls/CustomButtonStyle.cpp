/*
 * Holds a button's look and turns it into background drawers and title attributes. Drawers are
 * built on request and cached, and each background setter drops the caches it affects. The text
 * side has no cache: updateParagraphStyle() rewrites one shared paragraph style and pushes the
 * attributes into both generators on every call, so text setters take effect only at the next
 * push.
 */
#include "controls/CustomButtonStyle.h"

#include "controls/CustomButtonAttributedStringGenerator.h"

CustomButtonStyle::CustomButtonStyle() : paragraphStyle_(std::make_shared<ui::ParagraphStyle>()) {}

void CustomButtonStyle::setBgFill(std::optional<ButtonPaintStyle> paint)
{
    bgFill_ = std::move(paint);
    cachedDrawer_.reset();
}

void CustomButtonStyle::setBgBorder(std::optional<ButtonPaintStyle> paint)
{
    bgBorder_ = std::move(paint);
    cachedDrawer_.reset();
}

void CustomButtonStyle::setAltBgFill(std::optional<ButtonPaintStyle> paint)
{
    altBgFill_ = std::move(paint);
    altCachedDrawer_.reset();
}

void CustomButtonStyle::setAltBgBorder(std::optional<ButtonPaintStyle> paint)
{
    altBgBorder_ = std::move(paint);
    altCachedDrawer_.reset();
}

void CustomButtonStyle::setBgCornerRadius(double radius)
{
    bgCornerRadius_ = radius;
    // The radius feeds both drawers, so both caches have to go.
    cachedDrawer_.reset();
    altCachedDrawer_.reset();
}

void CustomButtonStyle::setBorderWidth(double width)
{
    borderWidth_ = width;
    cachedDrawer_.reset();
    altCachedDrawer_.reset();
}

std::optional<ButtonBackgroundDrawer> CustomButtonStyle::backgroundDrawer() const
{
    // Checked ahead of the cache, so the result depends on the paints set now.
    if (!bgFill_ && !bgBorder_)
        return std::nullopt;
    if (!cachedDrawer_)
        cachedDrawer_ = ButtonBackgroundDrawer{bgCornerRadius_, borderWidth_, bgFill_, bgBorder_};
    return cachedDrawer_;
}

std::optional<ButtonBackgroundDrawer> CustomButtonStyle::alternateBackgroundDrawer() const
{
    // There is no fallback to the normal paints here, unlike for the title's colour and shadow.
    if (!altBgFill_ && !altBgBorder_)
        return std::nullopt;
    if (!altCachedDrawer_)
        altCachedDrawer_ = ButtonBackgroundDrawer{bgCornerRadius_, borderWidth_, altBgFill_, altBgBorder_};
    return altCachedDrawer_;
}

void CustomButtonStyle::updateParagraphStyle(CustomButtonAttributedStringGenerator& normal,
                                             CustomButtonAttributedStringGenerator& alternate)
{
    ui::ParagraphStyle& p = *paragraphStyle_;
    // Assigns into the existing object instead of replacing it, so holders of the shared pointer
    // see the new values. Starting from the defaults leaves nothing over from the last push.
    p = *ui::ParagraphStyle::defaultStyle();
    p.alignment = alignment_;
    p.headIndent = headIndent_;
    // Same as the other lines, so the first line is neither indented further nor hanging.
    p.firstLineHeadIndent = headIndent_;
    // Negative: measured from the trailing edge.
    p.tailIndent = -tailIndent_;
    p.lineBreakMode = lineBreakMode_;
    p.allowsDefaultTighteningForTruncation = allowsDefaultTightening_;

    // With no font set, the generators keep the one they had.
    if (font_) {
        normal.setFont(font_);
        alternate.setFont(font_);
    }
    normal.setForegroundColor(textColor_);
    // The alternate title takes the normal colour unless it has its own.
    alternate.setForegroundColor(alternateTextColor_.value_or(textColor_));
    for (CustomButtonAttributedStringGenerator* g : {&normal, &alternate}) {
        g->setBaselineOffset(fontBaselineOffset_);
        g->setInitialBaseLineOffset(initialBaseLineOffset_);
        g->setUnderlineStyle(underlineStyle_);
        g->setParagraphStyle(paragraphStyle_);
        if (kern_)
            g->setKern(kern_);
    }
    // Pushed even when empty, so clearing the shadow reaches the generators too, unlike clearing
    // the font or kerning.
    normal.setShadow(shadow_);
    alternate.setShadow(alternateShadow_ ? alternateShadow_ : shadow_);
}
