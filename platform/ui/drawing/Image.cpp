/*
 * Holds a picture as bitmaps, an SVG or a drawing handler, and renders it at the size and scale a
 * context needs. Copies of an Image share one Data block, while tint, size, name and template flag
 * belong to each copy. named() finds pictures by name and folder through a process-wide cache,
 * filled by load(). draw() paints plain bitmaps directly and sends the rest through toQImage(),
 * which keeps its last rendering in the shared block. Two kinds of mutex are involved: one for the
 * table of named images and one per Data for its rendering.
 */
#include "platform/ui/drawing/Image.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <vector>

namespace ui {

struct Image::Data {
    // Bitmaps with their scale (pixels per point), smallest first.
    std::vector<std::pair<double, QImage>> bitmaps;
    std::shared_ptr<QSvgRenderer> svg;
    DrawingHandler handler;
    bool handlerFlipped = false;

    // The last rendering, reused while size, scale and tint stay the same.
    mutable QMutex cacheMutex;
    // A single slot shared by copies of the image, tinted ones included. Drawing two tints in turn
    // therefore renders afresh each time.
    mutable QImage cached;
    mutable QString cacheKey;

    // Picks the smallest bitmap that is sharp enough, or else the largest there is. With 1× and 2×
    // bitmaps, scale 1.5 and scale 3 both give the 2× one. This depends on the ascending order;
    // null means there are no bitmaps.
    const QImage* bestBitmap(double scale) const
    {
        const QImage* best = nullptr;
        for (const auto& [s, img] : bitmaps) {
            best = &img;
            if (s >= scale)
                break;
        }
        return best;
    }
};

namespace {

QString existing(const QStringList& candidates)
{
    // The first match wins, so the order of the candidates is their priority.
    for (const QString& c : candidates)
        if (QFileInfo::exists(c))
            return c;
    return {};
}

} // namespace

namespace {

// Views ask for the same pictures at every state change: each file is read once.
struct NamedImages {
    QMutex mutex;
    QHash<QString, Image> images;
};

NamedImages& namedImages()
{
    static NamedImages named;
    return named;
}

} // namespace

// Drops the renderings but keeps the loaded images, so the next draw renders again without reading
// files. Images already handed out share the same Data and are affected too. The table's mutex is
// taken before an image's; taking them the other way round elsewhere could deadlock.
void Image::discardNamedRenderings()
{
    NamedImages& named = namedImages();
    QMutexLocker lock(&named.mutex);
    for (const Image& image : std::as_const(named.images)) {
        QMutexLocker cacheLock(&image.m_data->cacheMutex);
        image.m_data->cached = QImage();
        image.m_data->cacheKey.clear();
    }
}

Image Image::named(const QString& name, const QString& folder)
{
    if (name.isEmpty() || folder.isEmpty())
        return Image();
    QMutex& mutex = namedImages().mutex;
    QHash<QString, Image>& cache = namedImages().images;
    // The line break keeps pairs apart that would otherwise join to the same text, such as "a"
    // with "bc" and "ab" with "c".
    const QString key = folder + QLatin1Char('\n') + name;
    {
        // Released before loading, so reading a file does not hold up other lookups. Two threads
        // may both load the same picture; the later insert then replaces the earlier one.
        QMutexLocker lock(&mutex);
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    Image image = load(name, folder);
    // Misses are not kept: a picture written later (an unpacked archive) must still be found.
    if (image.isValid()) {
        QMutexLocker lock(&mutex);
        cache.insert(key, image);
    }
    return image;
}

Image Image::load(const QString& name, const QString& folder)
{
    const QDir dir(folder);
    // An SVG is preferred to bitmaps, and for each kind the folder itself is searched before its
    // Images subfolder.
    const QDir images(dir.filePath(QStringLiteral("Images")));
    const QString svg = existing({dir.filePath(name + ".svg"), images.filePath(name + ".svg")});
    Image image;
    if (!svg.isEmpty()) {
        image = fromFile(svg);
    } else {
        const QString png1 = existing({dir.filePath(name + ".png"), images.filePath(name + ".png")});
        const QString png2 = existing({dir.filePath(name + "@2x.png"), images.filePath(name + "@2x.png")});
        auto data = std::make_shared<Data>();
        Size size;
        QImage one, two;
        if (!png1.isEmpty())
            one.load(png1);
        if (!png2.isEmpty())
            two.load(png2);
        if (!one.isNull()) {
            data->bitmaps.emplace_back(1.0, one);
            size = Size(one.width(), one.height());
        }
        // Added after the 1× bitmap to keep the order bestBitmap() needs. The 1× file sets the
        // size in points when there is one; a lone 60 by 40 pixel @2x file gives 30 by 20.
        if (!two.isNull()) {
            data->bitmaps.emplace_back(2.0, two);
            if (one.isNull())
                size = Size(two.width() / 2.0, two.height() / 2.0);
        }
        if (data->bitmaps.empty())
            return Image();
        image.m_data = data;
        image.m_size = size;
    }
    image.m_name = name;
    image.m_template = name.endsWith(QLatin1String("Template"));
    return image;
}

Image Image::fromFile(const QString& path)
{
    Image image;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        if (!renderer->isValid())
            return Image();
        auto data = std::make_shared<Data>();
        data->svg = renderer;
        image.m_data = data;
        const QSizeF s
            = renderer->viewBoxF().size().isEmpty() ? QSizeF(renderer->defaultSize()) : renderer->viewBoxF().size();
        image.m_size = Size(s.width(), s.height());
    } else {
        QImage img(path);
        if (img.isNull())
            return Image();
        // name@2x.png holds two pixels per point.
        const double scale = QFileInfo(path).completeBaseName().endsWith(QLatin1String("@2x")) ? 2.0 : 1.0;
        image = fromQImage(img, scale);
    }
    image.m_name = QFileInfo(path).completeBaseName();
    return image;
}

Image Image::fromQImage(const QImage& qimage, double scale)
{
    if (qimage.isNull())
        return Image();
    if (!(std::isfinite(scale) && scale > 0))
        scale = 1.0;
    auto data = std::make_shared<Data>();
    data->bitmaps.emplace_back(scale, qimage.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    Image image;
    image.m_data = data;
    // Pixels divided by scale give points: 100 pixels at scale 2 are 50 points wide.
    image.m_size = Size(qimage.width() / scale, qimage.height() / scale);
    return image;
}

Image Image::withDrawingHandler(Size size, bool flipped, DrawingHandler handler)
{
    if (!handler)
        return Image();
    auto data = std::make_shared<Data>();
    data->handler = std::move(handler);
    data->handlerFlipped = flipped;
    Image image;
    image.m_data = data;
    image.m_size = size.sanitized();
    return image;
}

bool Image::isValid() const
{
    return m_data != nullptr && !m_size.isEmpty();
}

// The copy shares the pixel data, and the original stays untinted. With its colour settled, the
// copy no longer counts as a template.
Image Image::tinted(const Color& color) const
{
    Image copy = *this;
    copy.m_tint = color;
    copy.m_template = false;
    return copy;
}

QImage Image::toQImage(double scale, Size pointSize) const
{
    if (!isValid())
        return QImage();
    if (!(std::isfinite(scale) && scale > 0))
        scale = 1.0;
    const Size s = pointSize.isEmpty() ? m_size : pointSize.sanitized();
    if (s.isEmpty())
        return QImage();
    // Rounded up so that a fraction of a pixel is not cut off: 10.3 points at scale 2 need 21
    // pixels. The minimum of 1 keeps tiny sizes drawable.
    const int w = std::max(1, int(std::ceil(s.width * scale))), h = std::max(1, int(std::ceil(s.height * scale)));
    // Bounds the memory: at four bytes per pixel, the largest allowed picture already takes 1 GiB.
    if (w > 16384 || h > 16384)
        return QImage();
    const QString key
        = QStringLiteral("%1x%2@%3#%4").arg(w).arg(h).arg(scale).arg(m_tint ? m_tint->hexString() : QString());
    {
        QMutexLocker lock(&m_data->cacheMutex);
        // Handlers may draw differently each time (dynamic colours): never cached.
        if (!m_data->handler && m_data->cacheKey == key)
            return m_data->cached;
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Must come before a painter is opened on the image: it lets the code below draw in points,
    // and forImage() uses it to find the bottom edge.
    out.setDevicePixelRatio(scale);
    if (m_data->handler) {
        auto context = GraphicsContext::forImage(out, m_data->handlerFlipped);
        m_data->handler(*context, Rect(0, 0, s.width, s.height));
    } else {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF target(0, 0, s.width, s.height);
        if (m_data->svg)
            m_data->svg->render(&p, target);
        else if (const QImage* b = m_data->bestBitmap(scale))
            p.drawImage(target, *b);
    }
    if (m_tint) {
        QPainter p(&out);
        // Keeps the picture's alpha and replaces its colour, so soft edges survive: a
        // half-transparent pixel becomes the tint at half strength.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(0, 0, s.width, s.height), m_tint->toQColor());
    }
    if (!m_data->handler) {
        QMutexLocker lock(&m_data->cacheMutex);
        m_data->cacheKey = key;
        m_data->cached = out;
    }
    return out;
}

void Image::draw(GraphicsContext& context, const Rect& rect, double opacity, CompositingOperation op) const
{
    const Rect r = rect.standardized();
    // Written as a negated comparison so that a NaN opacity is rejected along with zero and
    // negative ones.
    if (!isValid() || r.isEmpty() || !(opacity > 0))
        return;
    const double scale = std::max(1.0, context.backingScale());
    QImage picture;
    // An untinted bitmap is scaled by the painter as it is drawn, with no intermediate picture.
    // The other kinds are rendered for this exact size, which keeps an SVG sharp when enlarged.
    if (!m_tint && !m_data->svg && !m_data->handler) {
        if (const QImage* b = m_data->bestBitmap(scale))
            picture = *b;
    } else {
        picture = toQImage(scale, r.size);
    }
    if (picture.isNull())
        return;
    // drawUpright() is needed because QPainter would draw the image upside down in a y-up space.
    context.drawUpright(r, [&](QPainter& p, const QRectF& target) {
        p.save();
        // Multiplied with the painter's opacity so that setAlpha() still counts: 0.5 in both
        // places gives 0.25.
        p.setOpacity(p.opacity() * std::min(1.0, opacity));
        p.setCompositionMode(toQtComposition(op));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, picture);
        p.restore();
    });
}

void Image::draw(const Rect& rect, double opacity) const
{
    if (auto* c = GraphicsContext::current())
        draw(*c, rect, opacity);
}

} // namespace ui
