#pragma once

#include <memory>
#include <optional>

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"

namespace controls {

// A title generator whose text attributes a button style sets. The paragraph style is held by
// reference: the style owns it and both of a button's generators share it.
class CustomButtonAttributedStringGenerator : public foundation::AttributedStringGenerator {
public:
    ~CustomButtonAttributedStringGenerator() override = default;

    virtual std::optional<ui::Font> font() const = 0;
    virtual void setFont(std::optional<ui::Font> font) = 0;
    virtual std::optional<ui::Color> foregroundColor() const = 0;
    virtual void setForegroundColor(std::optional<ui::Color> color) = 0;
    virtual std::optional<float> baselineOffset() const = 0;
    virtual void setBaselineOffset(std::optional<float> offset) = 0;
    virtual std::optional<float> initialBaseLineOffset() const = 0;
    virtual void setInitialBaseLineOffset(std::optional<float> offset) = 0;
    virtual std::optional<unsigned> underlineStyle() const = 0;
    virtual void setUnderlineStyle(std::optional<unsigned> style) = 0;
    virtual std::shared_ptr<ui::ParagraphStyle> paragraphStyle() const = 0;
    virtual void setParagraphStyle(std::shared_ptr<ui::ParagraphStyle> style) = 0;
    virtual std::optional<float> kern() const = 0;
    virtual void setKern(std::optional<float> kern) = 0;
    virtual std::optional<ui::Shadow> shadow() const = 0;
    virtual void setShadow(std::optional<ui::Shadow> shadow) = 0;
};

} // namespace controls
