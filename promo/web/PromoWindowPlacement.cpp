/*
 * Computes where a promo window opens beside the main window, and turns its frame into text and
 * back for storage. A frame is stored with the visible size of its screen, and savedFrame returns
 * it only for that same size. The y axis points up, so maxY is a top edge.
 */
#include "promo/web/PromoWindowPlacement.h"

#include <QRegularExpression>

namespace promo {

namespace {

QString number(double value)
{
    // Fifteen digits bring whole sizes back exactly, which the equality test in savedFrame needs.
    return QString::number(value, 'g', 15);
}

} // namespace

ui::Point PromoWindowPlacement::placementOrigin(
    const ui::Rect& visible, const ui::Rect& main, double width, double height)
{
    // To the right with a gap of 20, tops level: a main window ending at 1000 and a width of 400
    // need a screen reaching past 1420, and x becomes 1020.
    if (visible.maxX() > main.maxX() + 20 + width)
        return ui::Point(main.maxX() + 20, main.maxY() - height);
    // No room on the right of an open main window (a panel under a tray at the right): on its
    // left, where the window leaves the main window's header and controls free.
    const bool hasMain = main.size.width > 0 && main.size.height > 0;
    if (hasMain && main.minX() - 20 - width >= visible.minX()) {
        ui::Point origin(main.minX() - 20 - width, main.maxY() - height);
        // Lowers a window that would stick out at the top: y 600 with height 300 under a limit of
        // 880 becomes 580.
        if (origin.y + height > visible.maxY())
            origin.y -= origin.y + height - visible.maxY();
        return origin;
    }
    // Neither side has room, so the window goes 20 inside the screen's right edge and may overlap
    // the main window.
    ui::Point origin(visible.maxX() - 20 - width, main.maxY() - height + 20);
    if (origin.y + height > visible.maxY())
        origin.y -= origin.y + height - visible.maxY();
    return origin;
}

QString PromoWindowPlacement::sizeText(const ui::Size& size)
{
    return QStringLiteral("{%1, %2}").arg(number(size.width), number(size.height));
}

QString PromoWindowPlacement::rectText(const ui::Rect& rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.origin.x), number(rect.origin.y), number(rect.size.width), number(rect.size.height));
}

QString PromoWindowPlacement::savedText(const ui::Size& visibleSize, const ui::Rect& frame)
{
    // Gives text such as "{1440, 875}:{{20, 100}, {400, 300}}".
    return sizeText(visibleSize) + QLatin1Char(':') + rectText(frame);
}

std::optional<ui::Size> PromoWindowPlacement::sizeFromText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\{\s*(-?[\d.eE+-]+)\s*,\s*(-?[\d.eE+-]+)\s*\}$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    bool a = false, b = false;
    const ui::Size size(m.captured(1).toDouble(&a), m.captured(2).toDouble(&b));
    if (!a || !b)
        return std::nullopt;
    return size;
}

std::optional<ui::Rect> PromoWindowPlacement::rectFromText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\{\s*(\{[^{}]*\})\s*,\s*(\{[^{}]*\})\s*\}$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The origin has the same "{a, b}" form as a size, so it is read as one, with width standing
    // for x and height for y.
    const auto origin = sizeFromText(m.captured(1));
    const auto size = sizeFromText(m.captured(2));
    if (!origin || !size)
        return std::nullopt;
    return ui::Rect(origin->width, origin->height, size->width, size->height);
}

std::optional<ui::Rect> PromoWindowPlacement::savedFrame(const QString& text, const ui::Size& visibleSize)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // Neither half contains a colon of its own, so any other count means the text is not a saved
    // frame.
    if (parts.size() != 2)
        return std::nullopt;
    const auto size = sizeFromText(parts.at(0));
    if (!size || size->width != visibleSize.width || size->height != visibleSize.height)
        return std::nullopt;
    return rectFromText(parts.at(1));
}

} // namespace promo
