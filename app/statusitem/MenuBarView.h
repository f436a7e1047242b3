#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "app/statusitem/StatusItemTitle.h"

namespace app {

// The status item's picture as data: the start icon before the first reading, the cleaning
// icon during a free-up, else the ring of the used share with the title. A tray shows only a
// square icon, so the title's number is drawn inside the ring and the widths below are kept as
// the item's computed length.
class MenuBarView {
public:
    enum class ViewState { Initial = 0, Cleaning = 1, Usage = 2 };
    using TextSizeType = StatusItemTitle::TextSizeType;
    using TextWidth = std::function<double(const QString&)>;

    // `textWidth` measures the title (default: the title font, through cachedWidth).
    explicit MenuBarView(TextWidth textWidth = {});
    // A measurer that asks `measure` again only when the text or the font `font` gives changed:
    // the layout runs every second, and shaping the same title again is most of its cost.
    static TextWidth cachedWidth(
        std::function<QFont()> font, std::function<double(const QString&, const QFont&)> measure);

    ViewState viewState() const { return m_viewState; }
    // The same state again lays out only for Usage, which redraws the ring each second.
    void setViewState(ViewState state);
    // Taken at the next layout.
    void setTextSizeType(TextSizeType type) { m_textSizeType = type; }
    TextSizeType textSizeType() const { return m_textSizeType; }
    void setUsedPercent(double fraction) { m_usedPercent = fraction; }
    double usedPercent() const { return m_usedPercent; }
    void setText(const QString& text) { m_text = text; }
    QString text() const { return m_text; }
    void setStale(bool stale) { m_stale = stale; }
    bool isStale() const { return m_stale; }
    // The tray's colour behind the icon, when known: the ring's empty track is drawn to stand out
    // from it. Unknown, a typical tray of the shade asked for is assumed.
    void setBackdrop(std::optional<QColor> backdrop) { m_backdrop = backdrop; }
    std::optional<QColor> backdrop() const { return m_backdrop; }

    // Sent on a press (left or right), before the highlight.
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    void press();
    void release();
    bool isHighlighted() const { return m_highlighted; }

    void updateLayout();
    int layoutCount() const { return m_layoutCount; }
    double barWidth() const { return m_barWidth; }
    std::optional<double> barWidthRounded() const { return m_barWidthRounded; }
    // What the tray shows now: the ring drawn for the last layout's share and text.
    double shownProgress() const { return m_shownProgress; }
    bool isTextShown() const { return m_textShown; }

    // The icon, `pixels` square, for a light or dark tray. The share is drawn to the whole
    // percent, so a picture changes only when the figure the user reads changes.
    // With a halo the drawing is outlined in the opposite shade, so that it reads on a tray of
    // any colour (a host that does not say what is behind the icon).
    // Pure draws in black (white on a dark tray) instead of the design's ink, for trays of a shade
    // where the design's ink does not stand out enough.
    QImage render(int pixels, bool darkTray, bool halo = false, bool pure = false) const;
    // What the picture depends on; equal keys draw equal pictures, so a tick can skip drawing.
    QString pictureKey(int pixels, bool darkTray, bool halo = false, bool pure = false) const;
    // The outline's width as a share of the icon's side.
    static constexpr double kHaloShare = 0.07;

    static constexpr double kImageWidth = 14;
    // The unit goes into the ring only where the number keeps at least this share of its inside.
    static constexpr double kLeastUnitShare = 0.36;
    // The least contrast of the ring's empty track with what lies right behind it.
    static constexpr double kTrackContrast = 3.0;
    // The opacity of `ink` over `backdrop` that stands out from it by `contrast` (1 where even
    // the full ink falls short); never below `least`.
    static double inkOpacityFor(const QColor& ink, const QColor& backdrop, double contrast, double least = 0);

private:
    QImage renderInk(int pixels, bool darkTray, bool pure, const QColor& backdrop) const;
    // A bundled picture drawn in `ink`, its faint track raised to `trackOpacity`.
    static QImage namedIcon(const QString& name, int pixels, const QColor& ink, double trackOpacity);
    static QImage toPureInk(const QImage& image, bool darkTray);

    TextWidth m_textWidth;
    ViewState m_viewState = ViewState::Initial;
    TextSizeType m_textSizeType = TextSizeType::NoText;
    double m_usedPercent = 0;
    QString m_text;
    bool m_stale = false;
    std::optional<QColor> m_backdrop;
    bool m_highlighted = false;
    std::function<void()> m_action;
    int m_layoutCount = 0;
    double m_barWidth = kImageWidth;
    std::optional<double> m_barWidthRounded;
    double m_shownProgress = 0;
    bool m_textShown = false;
};

} // namespace app
