#include "app/statusitem/MenuBarView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <memory>

#include "app/statusitem/CircularProgressImageGenerator.h"
#include "platform/core/Bundle.h"
#include "platform/ui/drawing/Image.h"
#include "styles/FigmaTextStyle.h"

using namespace styles;

namespace app {

namespace {

QFont titleFont()
{
    QFont font = FigmaTextStyle(FigmaTextStyle::nano1).font().qfont();
    // Digits and a unit: the face's shaping rules change no pixel of them, and the tables that
    // shaping loads cost about a quarter of a megabyte for each size the tray draws.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QImage namedIcon(const QString& name, int pixels)
{
    // The tray's own pictures live apart from the design assets.
    const ui::Image image
        = ui::Image::named(name, platform::Bundle::main().resourcePath() + QStringLiteral("/StatusItem"));
    if (!image.isValid())
        return QImage();
    const ui::Size points = image.size();
    const double scale = points.height > 0 ? pixels / points.height : 1.0;
    QImage picture = image.toQImage(scale, points);
    if (picture.size() != QSize(pixels, pixels)) {
        QImage square(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        QPainter p(&square);
        p.drawImage((pixels - picture.width()) / 2, (pixels - picture.height()) / 2, picture);
        picture = square;
    }
    return picture;
}

} // namespace

MenuBarView::MenuBarView(TextWidth textWidth) : m_textWidth(std::move(textWidth))
{
    if (!m_textWidth) {
        m_textWidth = cachedWidth(titleFont,
            [](const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); });
    }
    updateLayout();
}

MenuBarView::TextWidth MenuBarView::cachedWidth(
    std::function<QFont()> font, std::function<double(const QString&, const QFont&)> measure)
{
    struct Last {
        QString text;
        QFont font;
        std::optional<double> width;
    };
    return [font = std::move(font), measure = std::move(measure), last = std::make_shared<Last>()](
               const QString& text) {
        const QFont now = font();
        if (!last->width || last->text != text || last->font != now) {
            last->width = measure(text, now);
            last->text = text;
            last->font = now;
        }
        return *last->width;
    };
}

void MenuBarView::setViewState(ViewState state)
{
    if (state == m_viewState && state != ViewState::Usage)
        return;
    m_viewState = state;
    updateLayout();
}

void MenuBarView::press()
{
    if (m_action)
        m_action();
    m_highlighted = true;
    updateLayout();
}

void MenuBarView::release()
{
    m_highlighted = false;
    updateLayout();
}

void MenuBarView::updateLayout()
{
    ++m_layoutCount;
    const double w = kImageWidth;
    double width = w;
    m_textShown = false;
    auto withText = [&] {
        const double textWidth = m_textWidth(m_text);
        m_textShown = true;
        switch (m_textSizeType) {
        case TextSizeType::SizeText:
            width = textWidth <= 48.5 ? 65 : w + textWidth;
            break;
        case TextSizeType::PercentText:
            width = textWidth <= 30 ? 42 : w + textWidth;
            break;
        case TextSizeType::NoText:
            m_textShown = false;
            width = w;
            break;
        }
    };
    switch (m_viewState) {
    case ViewState::Usage:
        m_shownProgress = m_usedPercent;
        withText();
        break;
    case ViewState::Cleaning:
        withText();
        break;
    case ViewState::Initial:
        width = w;
        break;
    }
    m_barWidth = width;
    m_barWidthRounded = std::round(width);
}

QString MenuBarView::pictureKey(int pixels, bool darkTray, bool halo, bool pure) const
{
    const int percent = int(std::lround(CircularProgressImageGenerator::clampedProgress(m_shownProgress) * 100.0));
    const QString number = m_textShown ? StatusItemTitle::iconText(m_text, m_textSizeType) : QString();
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(int(m_viewState))
        .arg(pixels)
        .arg((darkTray ? 1 : 0) + (halo ? 2 : 0) + (pure ? 4 : 0))
        .arg(m_viewState == ViewState::Usage ? percent : -1)
        .arg(m_viewState == ViewState::Initial ? QString() : number)
        .arg(m_stale ? 1 : 0);
}

QImage MenuBarView::render(int pixels, bool darkTray, bool halo, bool pure) const
{
    if (!halo)
        return pure ? toPureInk(renderInk(pixels, darkTray), darkTray) : renderInk(pixels, darkTray);
    // Drawn smaller inside an outline of the opposite shade: it reads on any tray.
    const int rim = std::max(1, int(std::lround(pixels * kHaloShare)));
    const QImage drawn = renderInk(pixels - 2 * rim, darkTray);
    const QImage ink = pure && !drawn.isNull() ? toPureInk(drawn, darkTray) : drawn;
    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (ink.isNull())
        return out;
    QImage shape = ink.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&shape);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shape.rect(), darkTray ? Qt::black : Qt::white);
    }
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The shape stamped round a circle of the rim's radius: a solid outline of that width.
    constexpr int kStamps = 24;
    for (int i = 0; i < kStamps; ++i) {
        const double a = 2 * M_PI * i / kStamps;
        for (double r : {rim * 0.5, double(rim)})
            p.drawImage(QPointF(rim + r * std::cos(a), rim + r * std::sin(a)), shape);
    }
    p.drawImage(rim, rim, ink);
    return out;
}

QImage MenuBarView::toPureInk(const QImage& image, bool darkTray)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&out);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(out.rect(), darkTray ? Qt::white : Qt::black);
    return out;
}

QImage MenuBarView::renderInk(int pixels, bool darkTray) const
{
    if (m_viewState == ViewState::Initial) {
        QImage icon = namedIcon(QStringLiteral("icon_start"), pixels);
        if (darkTray && !icon.isNull())
            icon.invertPixels(QImage::InvertRgb);
        return icon;
    }
    if (m_viewState == ViewState::Cleaning) {
        QImage icon = namedIcon(QStringLiteral("icon_clear"), pixels);
        if (darkTray && !icon.isNull())
            icon.invertPixels(QImage::InvertRgb);
        return icon;
    }
    CircularProgressImageGenerator ring(darkTray);
    const QString number = m_textShown ? StatusItemTitle::iconText(m_text, m_textSizeType) : QString();
    if (!number.isEmpty())
        ring.lineWidth = 2; // a thinner ring leaves room for the number
    if (m_stale) {
        // Old figures: the ring goes grey so nobody reads it as live.
        ring.progressColor.setAlphaF(0.35);
    }
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double percent = std::round(CircularProgressImageGenerator::clampedProgress(m_shownProgress) * 100.0) / 100.0;
    ring.draw(painter, QRectF(0, 0, pixels, pixels), percent);
    if (!number.isEmpty()) {
        const double inner = pixels * (1.0 - 2.0 * ring.lineWidth / CircularProgressImageGenerator::kDesignSize);
        QFont font = titleFont();
        font.setBold(true);
        font.setPixelSize(std::max(1, int(inner * (number.size() >= 3 ? 0.52 : 0.7))));
        // Shrink until the number fits inside the ring.
        while (font.pixelSize() > 1 && QFontMetricsF(font).horizontalAdvance(number) > inner * 0.92)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        QColor textColour = ring.progressColor;
        textColour.setAlphaF(m_stale ? 0.5 : 1.0);
        painter.setPen(textColour);
        painter.drawText(QRectF(0, 0, pixels, pixels), Qt::AlignCenter, number);
    }
    return image;
}

} // namespace app
