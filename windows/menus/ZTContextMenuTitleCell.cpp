/*
 * Measures and paints one menu row: a check mark column, the title, and at the right edge either
 * the shortcut text or a sub-menu arrow. configure() copies what it needs out of the item, so
 * drawing works from the cell's own fields and a changed item shows only after another
 * configure(). The tracking area feeds the hover flag, and each change of it asks for a redraw.
 * Measuring and drawing share the constants and text attributes below, which must stay in step or
 * rows get clipped.
 */
#include "windows/menus/ZTContextMenuTitleCell.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/TrackingArea.h"

#include <cmath>

namespace windows {

namespace {

// The title starts after this column whether or not the row is marked, which keeps all titles
// aligned.
constexpr double kMarkWidth = 24;
constexpr double kGap = 24;
constexpr double kTrailing = 12;

ui::TextAttributes titleAttributes(bool enabled)
{
    ui::TextAttributes a;
    a.font = ui::Font::systemFont(13);
    a.foregroundColor
        = enabled ? ui::Color::fromRGBA(0.11, 0.11, 0.16, 1) : ui::Color::fromRGBA(0.11, 0.11, 0.16, 0.35);
    return a;
}

ui::TextAttributes shortcutAttributes()
{
    ui::TextAttributes a;
    a.font = ui::Font::systemFont(12);
    a.foregroundColor = ui::Color::fromRGBA(0.35, 0.36, 0.45, 1);
    return a;
}

// Builds the prefix in a fixed order whatever the order of the bits: Option and Command give
// "Alt+Ctrl+". Caps Lock has no text here, so a shortcut that needs it shows no sign of it.
QString modifierText(std::uint64_t flags)
{
    QString text;
    // The keys as this desktop names them: Command is Ctrl, Option is Alt, Control is Meta.
    if (flags & ui::ModifierControl)
        text += QStringLiteral("Meta+");
    if (flags & ui::ModifierOption)
        text += QStringLiteral("Alt+");
    if (flags & ui::ModifierShift)
        text += QStringLiteral("Shift+");
    if (flags & ui::ModifierCommand)
        text += QStringLiteral("Ctrl+");
    return text;
}

} // namespace

ZTContextMenuTitleCell::ZTContextMenuTitleCell(const ui::Rect& frame) : View(frame) {}

double ZTContextMenuTitleCell::preferredWidth(const QString& title, const QString& shortcut)
{
    // Measuring with the enabled style also fits disabled rows, since the two differ in colour
    // alone.
    const double titleWidth = ui::AttributedString(title, titleAttributes(true)).size().width;
    const double keyWidth = shortcut.isEmpty() ? 0 : ui::AttributedString(shortcut, shortcutAttributes()).size().width;
    // Rounds up so that a fraction of a point doesn't cut the text. A title of 80.2 with a key of
    // 30.5 gives 24 + 80.2 + 24 + 30.5 + 12 = 170.7, so 171; without a shortcut it is 116.2, so
    // 117.
    return std::ceil(kMarkWidth + titleWidth + (shortcut.isEmpty() ? 0 : kGap + keyWidth) + kTrailing);
}

void ZTContextMenuTitleCell::configure(const ZTContextMenuDisplayItem& item, bool isAlternative)
{
    const ZTCellConfigurationItem c = item.cellConfiguration();
    // An item without an alternative title keeps its normal one in the alternative state, so the
    // row doesn't go blank.
    m_title = isAlternative && !c.alternativeTitle.isEmpty() ? c.alternativeTitle : c.title;
    // Cleared first, because a cell configured again for an item without a shortcut would
    // otherwise keep the old text.
    m_shortcut.clear();
    if (const auto s = item.shortcut())
        m_shortcut = modifierText(s->modifierFlags) + s->keyChar.toUpper();
    m_selected = c.isSelected;
    m_arrow = c.showsSubMenuArrow;
    m_enabled = item.isSelectable();
    setNeedsDisplay();
}

void ZTContextMenuTitleCell::updateTrackingAreas()
{
    // Loops over a copy, since removing an area changes the view's own list.
    for (const auto& area : std::vector<std::shared_ptr<ui::TrackingArea>>(trackingAreas()))
        removeTrackingArea(area);
    // ActiveAlways is needed because the menu's window refuses key status, and hover has to work
    // without it.
    addTrackingArea(std::make_shared<ui::TrackingArea>(bounds(),
        ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveAlways | ui::TrackingArea::InVisibleRect,
        this));
}

void ZTContextMenuTitleCell::mouseEntered(const ui::Event&)
{
    m_hovered = true;
    setNeedsDisplay();
}

void ZTContextMenuTitleCell::mouseExited(const ui::Event&)
{
    m_hovered = false;
    setNeedsDisplay();
}

void ZTContextMenuTitleCell::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // The hover flag is also kept for disabled rows; only the highlight is held back.
    if (m_hovered && m_enabled) {
        context->setFillColor(ui::Color::fromRGBA(0.36, 0.42, 0.96, 0.14));
        context->fillPath(ui::BezierPath::roundedRect(b.insetBy(4, 1), 5, 5));
    }
    const ui::AttributedString title(m_title, titleAttributes(m_enabled));
    const ui::Size ts = title.size();
    // Centres the text on whole points: a row of 24 with text 16 high gives 4. The check mark uses
    // the same y because it has the same font.
    const double y = std::round((b.height() - ts.height) / 2);
    if (m_selected) {
        const ui::AttributedString mark(QStringLiteral("\u2713"), titleAttributes(m_enabled));
        mark.drawAtPoint(*context, ui::Point(8, y));
    }
    title.drawAtPoint(*context, ui::Point(kMarkWidth, y));
    QString trailing = m_shortcut;
    // The shortcut and the arrow share one place and the shortcut wins, so a row with both shows
    // no arrow.
    if (trailing.isEmpty() && m_arrow)
        trailing = QStringLiteral("\u203A");
    if (!trailing.isEmpty()) {
        const ui::AttributedString key(trailing, shortcutAttributes());
        const ui::Size ks = key.size();
        // Aligned to the right edge: in a row 169 wide, a key 30 wide starts at 169 - 12 - 30 =
        // 127.
        key.drawAtPoint(
            *context, ui::Point(b.width() - kTrailing - ks.width, std::round((b.height() - ks.height) / 2)));
    }
}

} // namespace windows
