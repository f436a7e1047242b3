#pragma once

#include <QString>
#include <QUrl>

#include <map>
#include <memory>

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/text/AttributedString.h"
#include "styles/TagStyle.h"

namespace styles {

// What the application's and the shared windows' text-style bridges share: styles per tag
// over the tag parser, the empty tag also styling the whole text, and a kern per tag that adds
// a correction for the system font's own tracking.
class TagweaveBridgeCore : public foundation::AttributedStringGenerator {
public:
    ~TagweaveBridgeCore() override = default;

    const TagStyle& defaultStyle() const { return m_defaultStyle; }
    void setDefaultStyle(TagStyle style) { m_defaultStyle = std::move(style); }
    const std::map<QString, TagStyle>& styles() const { return m_styles; }
    void setStyles(std::map<QString, TagStyle> styles) { m_styles = std::move(styles); }

    // For the system font at a size of the tracking table this also records the tag's
    // interpolation and re-applies its kern.
    virtual void setFont(const ui::Font& font, const QString& tag);
    virtual void setBaselineOffset(float offset, const QString& tag);
    virtual void setUnderlineStyle(unsigned style, const QString& tag);
    virtual void setShadow(const ui::Shadow& shadow, const QString& tag);
    virtual void setForegroundColor(const ui::Color& color, const QString& tag);
    virtual void setBackgroundColor(const ui::Color& color, const QString& tag);
    virtual void setDefaultParagraphStyleWithAlignment(ui::TextAlignment alignment, const QString& tag);
    virtual void setParagraphStyle(std::shared_ptr<const ui::ParagraphStyle> style, const QString& tag);
    virtual void setLink(const QUrl& link, const QString& tag);
    virtual void setCursor(const ui::Cursor& cursor, const QString& tag);
    virtual ui::AttributedString convertString(const QString& text) const override;
    virtual void setKern(float kern, const QString& tag);

    const std::map<QString, float>& kernValues() const { return m_kernValues; }
    void setKernValues(std::map<QString, float> values) { m_kernValues = std::move(values); }
    const std::map<QString, float>& interpolations() const { return m_interpolations; }
    void setInterpolations(std::map<QString, float> values) { m_interpolations = std::move(values); }

    virtual void applyKern(const QString& tag);
    // The tag's set kern plus its interpolation (each 0 when absent).
    virtual float effectiveKern(const QString& tag) const;

    // "&" becomes "&amp;", then "<" becomes "&lt;".
    static QString escape(const QString& text);
    QString prepareString(const QString& text) const override { return escape(text); }

    // Whether a font is the platform's proportional system font (the tracking table's face).
    static bool isSystemUIFont(const ui::Font& font);

protected:
    TagweaveBridgeCore() = default;
    TagweaveBridgeCore(const TagweaveBridgeCore&) = default;
    TagweaveBridgeCore& operator=(const TagweaveBridgeCore&) = default;

    // The module's class property useSystemFontInterpolation.
    virtual bool interpolationEnabled() const = 0;
    // Sets an attribute on the tag's style, and on the default style for the empty tag.
    void update(const QString& tag, const std::function<TagStyle(const TagStyle&)>& change);

private:
    TagStyle m_defaultStyle;
    std::map<QString, TagStyle> m_styles;
    std::map<QString, float> m_kernValues;
    std::map<QString, float> m_interpolations;
};

// The class properties of one bridge class (main thread only). Each Bridge gets storage of its
// own, so the two bridges keep separate settings.
template <class Bridge>
class TagweaveBridgeClassProperties {
public:
    static bool useSystemFontInterpolation() { return useSystemFontInterpolationStorage(); }
    static void setUseSystemFontInterpolation(bool on) { useSystemFontInterpolationStorage() = on; }
    static QString DefaultTag() { return defaultTagStorage(); }
    static void setDefaultTag(const QString& tag) { defaultTagStorage() = tag; }

private:
    // Function-local, so a setting made during static initialisation is never overwritten.
    static bool& useSystemFontInterpolationStorage()
    {
        static bool on = true;
        return on;
    }
    static QString& defaultTagStorage()
    {
        static QString tag;
        return tag;
    }
};

} // namespace styles
