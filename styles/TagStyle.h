#pragma once

#include <QString>
#include <QUrl>

#include <memory>

#include "platform/ui/text/AttributedString.h"

namespace styles {

// The attributes a tag gives its text, under the tag's name. Setters return a new style with
// one attribute set and the others kept.
struct TagStyle {
    QString name;
    ui::TextAttributes attributes;

    TagStyle() = default;
    explicit TagStyle(QString tagName, ui::TextAttributes attrs = {})
        : name(std::move(tagName)), attributes(std::move(attrs))
    {
    }

    TagStyle font(const ui::Font& value) const;
    TagStyle foregroundColor(const ui::Color& value) const;
    TagStyle backgroundColor(const ui::Color& value) const;
    TagStyle paragraphStyle(std::shared_ptr<const ui::ParagraphStyle> value) const;
    TagStyle link(const QUrl& value) const;
    TagStyle baselineOffset(float value) const;
    TagStyle kern(float value) const;
    TagStyle underlineStyle(unsigned value) const;
    TagStyle strikethroughStyle(unsigned value) const;
    TagStyle shadow(const ui::Shadow& value) const;
    // This style's name and attributes, with other's attributes replacing those of the same key.
    TagStyle merged(const TagStyle& other) const;

    friend bool operator==(const TagStyle& a, const TagStyle& b)
    {
        return a.name == b.name && a.attributes == b.attributes;
    }
};

} // namespace styles
