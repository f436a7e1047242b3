#pragma once

#include <optional>

#include "platform/ui/drawing/Image.h"
#include "platform/ui/views/View.h"

namespace diskaccess {

// Paints a background picture stretched over its bounds (the aspect ratio is not kept).
class ZTDiskAccessBackgroundView : public ui::View {
    Q_OBJECT
public:
    using ui::View::View;

    const std::optional<ui::Image>& backgroundImage() const { return m_backgroundImage; }
    // The owner marks the view for redisplay.
    void setBackgroundImage(std::optional<ui::Image> image) { m_backgroundImage = std::move(image); }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    std::optional<ui::Image> m_backgroundImage;
};

} // namespace diskaccess
