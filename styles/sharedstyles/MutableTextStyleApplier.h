#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "platform/ui/text/ParagraphStyle.h"
#include "styles/sharedstyles/FigmaColor.h"
#include "styles/sharedstyles/FigmaTextStyle.h"

namespace styles {

namespace ZTFigmaStyles {

// A shared-window text styler that can be reconfigured one tag at a time.
class MutableTextStyleApplier {
public:
    virtual ~MutableTextStyleApplier() = default;
    virtual MutableTextStyleApplier& apply(const QString& tag, const FigmaTextStyle& style, const FigmaColor& color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail, std::optional<float> kern = std::nullopt)
        = 0;
    virtual MutableTextStyleApplier& link(const QUrl& url, const QString& tag) = 0;
};

} // namespace ZTFigmaStyles

} // namespace styles
