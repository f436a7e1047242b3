#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

// A picture in points, backed by PNGs at 1× and @2x, an SVG, a QImage or a drawing handler.
// A missing image is an empty image: size 0, draws nothing.
class Image {
public:
    using DrawingHandler = std::function<bool(GraphicsContext& context, const Rect& rect)>;

    Image() = default;
    // Looks in folder (and its "Images" subfolder) for name.svg, name.png and name@2x.png. A name
    // ending in "Template" makes a template image. Each (folder, name) is read once.
    static Image named(const QString& name, const QString& folder);
    // Drops the renderings the named pictures keep; each is drawn again when next asked for.
    static void discardNamedRenderings();
    static Image fromFile(const QString& path);
    // scale: device pixels per point of the picture.
    static Image fromQImage(const QImage& image, double scale = 1.0);
    // Drawn on demand; the handler draws into rect (origin 0,0) in an unflipped context unless
    // flipped is set.
    static Image withDrawingHandler(Size size, bool flipped, DrawingHandler handler);

    bool isValid() const;
    bool isEmpty() const { return !isValid(); }
    QString name() const { return m_name; }
    Size size() const { return m_size; }
    void setSize(Size size) { m_size = size.sanitized(); }
    // Template images are masks: they draw in a tint colour.
    bool isTemplate() const { return m_template; }
    void setTemplate(bool isTemplate) { m_template = isTemplate; }

    // The image drawn in one colour where it has coverage (source-in), no longer a template.
    Image tinted(const Color& color) const;

    // Draws scaled into rect, upright, at the given opacity. A template image draws as is unless
    // tinted; an empty image or rect draws nothing.
    void draw(GraphicsContext& context, const Rect& rect, double opacity = 1.0,
        CompositingOperation op = CompositingOperation::SourceOver) const;
    void draw(const Rect& rect, double opacity = 1.0) const;

    // Rendered at pointSize × scale pixels (pointSize 0 = the image's size); empty image: null.
    QImage toQImage(double scale = 1.0, Size pointSize = {}) const;

private:
    static Image load(const QString& name, const QString& folder);
    struct Data;
    std::shared_ptr<const Data> m_data;
    QString m_name;
    Size m_size;
    bool m_template = false;
    std::optional<Color> m_tint;
};

} // namespace ui
