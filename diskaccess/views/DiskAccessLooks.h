#pragma once

#include <QString>

#include <map>
#include <memory>

#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/ParagraphStyle.h"

namespace styles {
class TagweaveBridge;
}

namespace diskaccess {

// The looks the disk-access screens use when a host has no design of its own: text styles that
// know the step texts' tags, and the decorations of «k1», «k2», «ar» and «n».
class DiskAccessLooks {
public:
    DiskAccessLooks() = delete;

    static ui::Color textColor();
    static ui::Color secondaryTextColor();
    static ui::Color accentColor();
    static ui::Color windowBackgroundColor();

    // The default text at `size`, with <b>, <a>, <a1>, <a2>, <link>, <path> and <step1..3> styled.
    static std::shared_ptr<styles::TagweaveBridge> textStyle(double size, bool bold = false,
        ui::TextAlignment alignment = ui::TextAlignment::Natural, std::optional<ui::Color> color = std::nullopt);
    static std::map<QString, controls::ZTDecorativeTextViewTagStyle> decorations();
};

} // namespace diskaccess
