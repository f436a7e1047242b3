#pragma once

#include <QPointer>

#include "diskaccess/views/FlippedView.h"

namespace diskaccess {

// Shows another view subtree scaled: widgets cannot be scaled in place, so the subtree is
// rendered to an image at its own size (at the screen's pixel density times the scale) and the
// image is drawn at scale × its size. The subtree is owned here and never shown by itself.
class ScaledSnapshotView : public FlippedView {
    Q_OBJECT
public:
    ScaledSnapshotView(ui::View* source, double scale);
    ~ScaledSnapshotView() override;

    ui::View* source() const { return m_source; }
    double scale() const { return m_scale; }
    // The snapshot as last drawn (null before the first paint).
    QImage snapshot();

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    QPointer<ui::View> m_source;
    double m_scale;
};

} // namespace diskaccess
