#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

class QPainter;
class QWidget;

namespace ui {

// What lies under a widget's children within its rectangle: what its ancestors (and the siblings
// under it) draw there and, with `withOwnDrawing`, the widget's own drawing. Drawn once and kept.
// The widget becomes opaque to the backing store, so a frame of its children (a moving segment of
// a bar) redraws its rectangle only, never the translucent views behind it: the widget paints the
// kept pixels and its children draw over them. The copy is drawn again when the widget moves or
// resizes, the scale changes, anything behind it repaints next to it (an appearance change, a
// window shown again), or the owner says its own look changed. Main thread.
class KeptBackdrop : public QObject {
public:
    explicit KeptBackdrop(QWidget* owner, bool withOwnDrawing = false);

    // Paints the kept pixels over `rect` (the owner's coordinates), replacing what is there.
    void paint(QPainter& painter, const QRect& rect);
    void invalidate() { m_valid = false; }
    // True while the kept pixels are drawn: the owner's paint pass then draws only itself.
    bool isCapturing() const { return m_capturing; }
    // How many times the pixels behind were drawn (for tests).
    int captures() const { return m_captures; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void capture();
    void watch(const QVector<QWidget*>& behind);
    // The widgets drawn under the owner, bottom first: each ancestor, then its children below the
    // next ancestor that reach into the owner's rectangle.
    QVector<QWidget*> widgetsBehind() const;
    QRect ownerRectIn(const QWidget* widget) const;

    QWidget* m_owner;
    bool m_withOwnDrawing;
    QVector<QPointer<QWidget>> m_watched;
    QImage m_image;
    QPoint m_offset; // the owner's place in its window when drawn
    bool m_valid = false;
    bool m_capturing = false;
    int m_captures = 0;
};

} // namespace ui
