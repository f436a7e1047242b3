/*
 * Draws the process rows from a model it can only read, and turns mouse and keyboard input into
 * callbacks. A selection travels out through `onSelect` and comes back as a changed model and a
 * redraw. The scroll offset is the one piece of list state kept here: drawing, hit testing, key
 * scrolling and the accessibility frames all subtract or add it, so they have to agree on it and
 * on the fixed row height.
 */
#include "app/processes/ProcessTableView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/panel/PanelPalette.h"
#include "app/processes/ProcessTableModel.h"
#include "app/processes/ProcessTableRowElement.h"
#include "platform/core/FileManager.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

using namespace memory;
using namespace styles;
using namespace preferences;

namespace app {

// The model is kept by reference and has to outlive the view.
ProcessTableView::ProcessTableView(const ProcessTableModel& model, const ui::Rect& frame)
    : ui::View(frame), m_model(model)
{
    setAccessibilityLabel(PanelWindowLocalizable::heavyApplications());
}

// Defined here because destroying the row elements needs their complete type, which the header
// only declares.
ProcessTableView::~ProcessTableView() = default;

std::optional<std::vector<ui::AccessibilityElement*>> ProcessTableView::accessibilityChildren() const
{
    const int rows = int(m_model.rows().size());
    // Shrinking destroys the elements past the end, so pointers handed out earlier for those rows
    // are no longer valid. The remaining elements keep their addresses, and growing adds null
    // slots that the loop fills.
    m_rowElements.resize(size_t(rows));
    std::vector<ui::AccessibilityElement*> children;
    for (int i = 0; i < rows; ++i) {
        if (!m_rowElements[size_t(i)])
            m_rowElements[size_t(i)] = std::make_unique<ProcessTableRowElement>(*this, i);
        children.push_back(m_rowElements[size_t(i)].get());
    }
    return children;
}

int ProcessTableView::rowAtPoint(ui::Point point) const
{
    // Tested before the offset is added: with an offset of 52, a point at y = -5 above the view
    // would otherwise land on row 1.
    if (point.y < 0 || point.y >= bounds().size.height)
        return -1;
    // At y = 30 with an offset of 40, 70 / 26 gives row 2.
    const int row = int((point.y + m_scrollOffset) / kRowHeight);
    return row < int(m_model.rows().size()) ? row : -1;
}

double ProcessTableView::contentHeight() const
{
    return kRowHeight * double(m_model.rows().size());
}

void ProcessTableView::setScrollOffset(double offset)
{
    // Ten rows need 260, so a view 130 high scrolls by at most 130. Three rows need 78, and
    // without the lower bound the limit would be negative, which `std::clamp` does not allow.
    const double most = std::max(0.0, contentHeight() - bounds().size.height);
    const double clamped = std::clamp(offset, 0.0, most);
    if (clamped == m_scrollOffset)
        return;
    m_scrollOffset = clamped;
    setNeedsDisplay();
}

void ProcessTableView::keyDown(const ui::Event& event)
{
    const int rows = int(m_model.rows().size());
    const int selected = m_model.selectedRow();
    // Only these four modifiers count; other flags in the event do not stop a key from working.
    const unsigned held
        = event.modifierFlags() & (ui::ModifierShift | ui::ModifierControl | ui::ModifierOption | ui::ModifierCommand);
    const int key = event.keyCode();
    const bool menuKey
        = (key == ui::keycode::ContextualMenu && !held) || (key == ui::keycode::F10 && held == ui::ModifierShift);
    if (menuKey) {
        // The menu opens at the middle of the selected row: for row 2 without scrolling, y is 2.5
        // * 26 = 65. The key is consumed even when nothing is selected.
        if (selected >= 0 && onContextMenu)
            onContextMenu(selected, ui::Point(bounds().size.width / 2, (selected + 0.5) * kRowHeight - m_scrollOffset));
        return;
    }
    // Modified keys, and all keys on an empty list, go on to the base class. The cases below can
    // therefore rely on at least one row.
    if (held || rows == 0) {
        ui::View::keyDown(event);
        return;
    }
    int row = -1;
    switch (key) {
    case ui::keycode::DownArrow:
        // Without a selection, Down starts at the first row and Up at the last. At either end the
        // selection stays put and does not wrap.
        row = selected < 0 ? 0 : std::min(rows - 1, selected + 1);
        break;
    case ui::keycode::UpArrow:
        row = selected < 0 ? rows - 1 : std::max(0, selected - 1);
        break;
    case ui::keycode::Home:
        row = 0;
        break;
    case ui::keycode::End:
        row = rows - 1;
        break;
    case ui::keycode::Return:
    case ui::keycode::KeypadEnter:
        // Key repeats are ignored, so holding Return opens the application once.
        if (selected >= 0 && onDoubleClick && !event.isARepeat())
            onDoubleClick(selected);
        return;
    default:
        ui::View::keyDown(event);
        return;
    }
    if (onSelect)
        onSelect(row);
    // The row comes into view.
    const double top = row * kRowHeight;
    // Scrolls no further than needed. Row 6 spans 156 to 182; in an unscrolled view 130 high the
    // offset becomes 182 - 130 = 52, which puts the row at the bottom edge.
    if (top < m_scrollOffset)
        setScrollOffset(top);
    else if (top + kRowHeight > m_scrollOffset + bounds().size.height)
        setScrollOffset(top + kRowHeight - bounds().size.height);
}

void ProcessTableView::scrollWheel(const ui::Event& event)
{
    const double before = m_scrollOffset;
    // A wheel without pixel deltas reports notches: one notch moves a row.
    const double step = event.hasPreciseScrollingDeltas() ? 1.0 : kRowHeight;
    setScrollOffset(m_scrollOffset - event.scrollingDeltaY() * step);
    // At its end the wheel moves what holds the table (a short screen's scrolled panel).
    if (m_scrollOffset == before)
        ui::View::scrollWheel(event);
}

QIcon ProcessTableView::iconFromFile(const QString& path)
{
    // Read here, without blocking and only from a plain file of an icon's size: an entry may name
    // a FIFO, a device or a huge file, and this runs while the panel draws.
    const auto bytes = platform::FileManager::readData(path, kMaxIconFileBytes);
    QPixmap pixmap;
    // A failed read and data that is no image both give a null icon, which `iconFor` replaces with
    // the generic one.
    if (!bytes || !pixmap.loadFromData(bytes.value()))
        return {};
    return QIcon(pixmap);
}

QIcon ProcessTableView::iconFor(const QString& path)
{
    // Icons are looked up once per path and kept as long as the view lives, so repeated drawing
    // does not read desktop entries again. The fallback is cached too, and rows without a path
    // share the entry of the empty key.
    auto it = m_icons.constFind(path);
    if (it != m_icons.constEnd())
        return *it;
    QIcon icon;
    if (!path.isEmpty()) {
        if (const auto entry = platform::XdgDesktopEntryRegistry::readFile(path); entry && !entry->iconName.isEmpty()) {
            // An icon name that is an absolute path is read as a file; any other is looked up in
            // the icon theme.
            if (entry->iconName.startsWith(QLatin1Char('/')))
                icon = iconFromFile(entry->iconName);
            else
                icon = QIcon::fromTheme(entry->iconName);
        }
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    m_icons.insert(path, icon);
    return icon;
}

void ProcessTableView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    QPainter& p = context->painter();
    p.save();
    // Rows cut by the top or bottom edge would otherwise paint outside the view.
    p.setClipRect(QRectF(0, 0, bounds().size.width, bounds().size.height));
    p.setRenderHint(QPainter::Antialiasing);
    const double w = bounds().size.width;
    const QFont font = FigmaTextStyle(FigmaTextStyle::caption).font().qfont();
    // Inside a scroll view the parent chain passes plain widgets: take the window's look.
    const ui::Appearance look
        = window() && window()->contentView() ? window()->contentView()->effectiveAppearance() : effectiveAppearance();
    const QColor text = PanelPalette::color(FigmaColor::text_1).resolved(look).toQColor();
    const bool key = window() && window()->isKeyWindow();
    const QColor selection
        = PanelPalette::color(key ? FigmaColor::row_click : FigmaColor::row_unfocus).resolved(look).toQColor();
    p.setFont(font);
    // The absolute value is needed because a flipped painter has a negative vertical scale: a
    // pixel ratio of 2 with a factor of -1 still gives 2. The result never falls below 1.
    const double scale = std::max({1.0, p.device()->devicePixelRatioF() * std::abs(p.worldTransform().m22()),
        window() ? window()->backingScaleFactor() : 1.0});
    const auto& rows = m_model.rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const QRectF r(0, i * kRowHeight - m_scrollOffset, w, kRowHeight);
        // Rows outside the view are skipped, which also puts off loading their icons until they
        // scroll in.
        if (r.bottom() < 0 || r.top() > bounds().size.height)
            continue;
        if (i == m_model.selectedRow()) {
            QPainterPath path;
            path.addRoundedRect(r, 5, 5);
            p.fillPath(path, selection);
        }
        const ProcessRow& row = rows[size_t(i)];
        const QIcon icon = iconFor(row.url);
        const QRect iconRect(int(r.left()) + 8, int(r.top() + (kRowHeight - 18) / 2), 18, 18);
        // An icon can be non-null and still have no picture to offer, so its sizes are checked as
        // well.
        if (!icon.isNull() && !icon.availableSizes().isEmpty()) {
            // The theme is asked for the pixels the screen shows, not for points scaled up.
            p.drawPixmap(iconRect, icon.pixmap(iconRect.size(), scale));
        } else {
            // No icon anywhere: a tile with the name's first letter.
            QPainterPath tile;
            tile.addRoundedRect(QRectF(iconRect), 4, 4);
            QColor fill = text;
            fill.setAlphaF(0.12);
            p.fillPath(tile, fill);
            const QString name = ProcessTableModel::displayName(row);
            p.setPen(text);
            p.drawText(QRectF(iconRect), Qt::AlignCenter, name.left(1).toUpper());
        }
        p.setPen(text);
        const QString size = ProcessTableModel::sizeText(row);
        const double sizeWidth = p.fontMetrics().horizontalAdvance(size) + 2;
        p.drawText(QRectF(w - 8 - sizeWidth, r.top(), sizeWidth, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, size);
        // In a table 268 wide with a size column of 52, the name gets 268 - 34 - 52 - 16 = 166 and
        // ends at 200. The size starts at 208, which leaves a gap of 8. In a very narrow table the
        // width stops at 0.
        const QRectF nameRect(34, r.top(), std::max(0.0, w - 34 - sizeWidth - 16), kRowHeight);
        const QString name
            = p.fontMetrics().elidedText(ProcessTableModel::displayName(row), Qt::ElideRight, int(nameRect.width()));
        p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    p.restore();
}

void ProcessTableView::mouseDown(const ui::Event& event)
{
    const int row = rowAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
    // A click below the rows reports -1, which clears the selection. On a double click the row is
    // selected before it is opened.
    if (onSelect)
        onSelect(row);
    if (event.clickCount() >= 2 && row >= 0 && onDoubleClick)
        onDoubleClick(row);
}

void ProcessTableView::rightMouseDown(const ui::Event& event)
{
    const ui::Point where = convertPointFromView(event.locationInWindow(), nullptr);
    // The row is passed on without being selected, and -1 is reported too, so the receiver decides
    // what a click on empty space does.
    if (onContextMenu)
        onContextMenu(rowAtPoint(where), where);
}

} // namespace app
