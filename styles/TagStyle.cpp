/*
 * Builds styles by copy: each setter hands a small change to one helper, which applies it to a
 * copy of the attributes, so the style it is called on stays as it was and calls can be chained.
 */
#include "styles/TagStyle.h"

namespace styles {

namespace {

// set runs once, on the copy, and the name is kept.
template <class F>
TagStyle with(const TagStyle& style, F set)
{
    TagStyle s = style;
    set(s.attributes);
    return s;
}

} // namespace

TagStyle TagStyle::font(const ui::Font& v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.font = v; });
}
TagStyle TagStyle::foregroundColor(const ui::Color& v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.foregroundColor = v; });
}
TagStyle TagStyle::backgroundColor(const ui::Color& v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.backgroundColor = v; });
}
TagStyle TagStyle::paragraphStyle(std::shared_ptr<const ui::ParagraphStyle> v) const
{
    // v is the setter's own parameter and the change runs once, so it can be moved from.
    return with(*this, [&](ui::TextAttributes& a) { a.paragraphStyle = std::move(v); });
}
TagStyle TagStyle::link(const QUrl& v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.link = v; });
}
TagStyle TagStyle::baselineOffset(float v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.baselineOffset = double(v); });
}
TagStyle TagStyle::kern(float v) const
{
    // Widening keeps the float's rounding: 0.1f becomes about 0.1000000015, so it does not equal
    // the double 0.1.
    return with(*this, [&](ui::TextAttributes& a) { a.kern = double(v); });
}
TagStyle TagStyle::underlineStyle(unsigned v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.underlineStyle = v; });
}
TagStyle TagStyle::strikethroughStyle(unsigned v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.strikethroughStyle = v; });
}
TagStyle TagStyle::shadow(const ui::Shadow& v) const
{
    return with(*this, [&](ui::TextAttributes& a) { a.shadow = v; });
}

TagStyle TagStyle::merged(const TagStyle& other) const
{
    TagStyle s = *this;
    s.attributes.merge(other.attributes);
    return s;
}

} // namespace styles
