#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "platform/ui/text/ParagraphStyle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

namespace styles {

// A text styler that can be reconfigured one tag at a time.
class MutableTextStyleApplier {
public:
    virtual ~MutableTextStyleApplier() = default;
    // Paragraph style, font, colour and kern of the style on one tag; returns the applier.
    virtual MutableTextStyleApplier& apply(const QString& tag, FigmaTextStyle style, FigmaColor color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail, std::optional<float> kern = std::nullopt)
        = 0;
    virtual MutableTextStyleApplier& link(const QUrl& url, const QString& tag) = 0;
};

} // namespace styles
