#include "app/statusitem/MenuBarView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/statusitem/CircularProgressImageGenerator.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/TrayBackdrop.h"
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

// The bundled pictures draw their track at this opacity.
constexpr double kBundledTrackOpacity = 0.2;

QColor blend(const QColor& ink, const QColor& backdrop, double opacity)
{
    const auto mix = [&](int a, int b) { return int(std::lround(a * opacity + b * (1 - opacity))); };
    return QColor(mix(ink.red(), backdrop.red()), mix(ink.green(), backdrop.green()), mix(ink.blue(), backdrop.blue()));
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
    return
        [font = std::move(font), measure = std::move(measure), last = std::make_shared<Last>()](const QString& text) {
            const QFont now = font();
            if (!last->width || last->text != text || last->font != now) {
                last->width = measure(text, now);
                last->text = text;
                last->font = now;
            }
            return *last->width;
        };
}

double MenuBarView::inkOpacityFor(const QColor& ink, const QColor& backdrop, double contrast, double least)
{
    // A little over the mark: the stroke's pixels are rounded to whole channel values.
    const double target = contrast + 0.05;
    for (int step = int(std::ceil(std::clamp(least, 0.0, 1.0) * 255)); step <= 255; ++step) {
        const double opacity = step / 255.0;
        if (ui::TrayBackdrop::contrast(blend(ink, backdrop, opacity), backdrop) >= target)
            return opacity;
    }
    return 1;
}

QImage MenuBarView::namedIcon(const QString& name, int pixels, const QColor& ink, double trackOpacity)
{
    // The tray's own pictures live apart from the design assets.
    const ui::Image image
        = ui::Image::named(name, platform::Bundle::main().resourcePath() + QStringLiteral("/StatusItem"));
    if (!image.isValid())
        return QImage();
    const ui::Size points = image.size();
    const double scale = points.height > 0 ? pixels / points.height : 1.0;
    QImage drawn = image.toQImage(scale, points);
    // Pixels from here on: drawn at its pixel ratio the picture would land at its point size,
    // a corner of the square.
    drawn.setDevicePixelRatio(1.0);
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.drawImage((pixels - drawn.width()) / 2, (pixels - drawn.height()) / 2, drawn);
    }
    // One ink for the whole picture, the faint track raised so that it stands out from the tray;
    // what was drawn stronger keeps its order above it.
    const double faint = kBundledTrackOpacity;
    const double track = std::max(faint, trackOpacity);
    for (int y = 0; y < pixels; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < pixels; ++x) {
            const double a = qAlpha(line[x]) / 255.0;
            const double raised = a <= faint ? a / faint * track : track + (a - faint) / (1 - faint) * (1 - track);
            const double alpha = raised * ink.alphaF();
            line[x] = qRgba(int(std::lround(ink.red() * alpha)), int(std::lround(ink.green() * alpha)),
                int(std::lround(ink.blue() * alpha)), int(std::lround(alpha * 255)));
        }
    }
    return picture;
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
    const QString number = m_textShown
        ? StatusItemTitle::iconText(m_text, m_textSizeType) + StatusItemTitle::iconUnit(m_text, m_textSizeType)
        : QString();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(int(m_viewState))
        .arg(pixels)
        .arg((darkTray ? 1 : 0) + (halo ? 2 : 0) + (pure ? 4 : 0))
        .arg(m_viewState == ViewState::Usage ? percent : -1)
        .arg(m_viewState == ViewState::Initial ? QString() : number)
        .arg(m_stale ? 1 : 0)
        .arg(m_backdrop && !halo ? m_backdrop->name() : QString());
}

QImage MenuBarView::render(int pixels, bool darkTray, bool halo, bool pure) const
{
    if (!halo) {
        const QColor backdrop = m_backdrop.value_or(darkTray ? QColor(0x20, 0x20, 0x20) : QColor(0xee, 0xee, 0xee));
        const QImage ink = renderInk(pixels, darkTray, pure, backdrop);
        return pure ? toPureInk(ink, darkTray) : ink;
    }
    // Drawn smaller inside an outline of the opposite shade: it reads on any tray.
    const int rim = std::max(1, int(std::lround(pixels * kHaloShare)));
    const QImage drawn = renderInk(pixels - 2 * rim, darkTray, pure, darkTray ? Qt::black : Qt::white);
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

QImage MenuBarView::renderInk(int pixels, bool darkTray, bool pure, const QColor& backdrop) const
{
    CircularProgressImageGenerator ring(darkTray);
    const QColor ink = pure ? QColor(darkTray ? Qt::white : Qt::black) : ring.progressColor;
    // The empty track in the ink, as faint as the design has it where that stands out from the
    // tray, stronger where not: the fill level reads against it.
    const double track = inkOpacityFor(ink, backdrop, kTrackContrast, ring.backgroundRingColor.alphaF());
    if (m_viewState == ViewState::Initial)
        return namedIcon(QStringLiteral("icon_start"), pixels, ink, track);
    if (m_viewState == ViewState::Cleaning)
        return namedIcon(QStringLiteral("icon_clear"), pixels, ink, track);
    ring.backgroundRingColor = ink;
    ring.backgroundRingColor.setAlphaF(float(track));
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
        // The largest face at which `label` fits inside the ring.
        const auto fitted = [&](const QString& label) {
            QFont font = titleFont();
            font.setBold(true);
            font.setPixelSize(std::max(1, int(inner * (label.size() >= 3 ? 0.52 : 0.7))));
            while (font.pixelSize() > 1 && QFontMetricsF(font).horizontalAdvance(label) > inner * 0.92)
                font.setPixelSize(font.pixelSize() - 1);
            return font;
        };
        // With its unit where that leaves the number big enough to read, so a size is not taken
        // for a percent.
        QString label = number + StatusItemTitle::iconUnit(m_text, m_textSizeType);
        QFont font = fitted(label);
        if (label != number && font.pixelSize() < inner * kLeastUnitShare) {
            label = number;
            font = fitted(label);
        }
        painter.setFont(font);
        QColor textColour = ring.progressColor;
        textColour.setAlphaF(m_stale ? 0.5 : 1.0);
        painter.setPen(textColour);
        painter.drawText(QRectF(0, 0, pixels, pixels), Qt::AlignCenter, label);
    }
    return image;
}

} // namespace app
