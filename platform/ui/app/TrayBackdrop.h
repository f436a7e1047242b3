#pragma once

#include <QColor>
#include <QRect>

#include <optional>

namespace ui {

// What the tray an icon sits in looks like, so the icon can be drawn to stand out from it.
class TrayBackdrop {
public:
    // The foreground colour the X11 system-tray manager asks its icons for
    // ("_NET_SYSTEM_TRAY_COLORS" on the manager's window), when it sets one.
    static std::optional<QColor> managerForeground();
    // The colour behind an embedded icon: the corners of its slot on the screen, where the
    // round icon leaves the tray's own pixels. None when they disagree (something lies over
    // the slot) or the slot is not on a screen.
    static std::optional<QColor> behindSlot(const QRect& slot);

    // Relative luminance and the contrast ratio of two opaque colours (WCAG 2).
    static double luminance(const QColor& color);
    static double contrast(const QColor& a, const QColor& b);
};

} // namespace ui
