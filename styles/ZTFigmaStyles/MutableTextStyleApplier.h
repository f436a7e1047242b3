/*
 * Declares the interface through which styles and links are set per tag; both calls return a
 * styler reference, so they can be chained.
 */
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "platform/ui/ParagraphStyle.h"
#include "styles/ZTFigmaStyles/FigmaColor.h"
#include "styles/ZTFigmaStyles/FigmaTextStyle.h"

namespace ZTFigmaStyles {

// A shared-window text styler that can be reconfigured one tag at a time.
class MutableTextStyleApplier {
public:
    virtual ~MutableTextStyleApplier() = default;
    // Default arguments of a virtual function come from the static type at the call, so overriders
    // should repeat these same values.
    virtual MutableTextStyleApplier& apply(const QString& tag, const FigmaTextStyle& style, const FigmaColor& color,
                                           ui::TextAlignment alignment = ui::TextAlignment::Left,
                                           ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail,
                                           std::optional<float> kern = std::nullopt) = 0;
    virtual MutableTextStyleApplier& link(const QUrl& url, const QString& tag) = 0;
};

} // namespace ZTFigmaStyles
