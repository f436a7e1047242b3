#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "platform/ui/views/Geometry.h"
#include "platform/ui/views/View.h"

namespace controls {

// Watches a mask view's frame and reports it in its owner's coordinates, once at once and then
// at every move or resize.
class ZTMaskViewObserver : public QObject {
    Q_OBJECT
public:
    ZTMaskViewObserver() = default;
    ~ZTMaskViewObserver() override;

    ui::View* maskView() const { return m_maskView.data(); }
    void setMaskView(ui::View* view);
    std::function<void(const ui::Rect&)> onMaskFrameChanged;
    ui::View* ownerView() const { return m_ownerView.data(); }
    void setOwnerView(ui::View* view) { m_ownerView = view; }

    // The mask view's frame in the owner's coordinates, when both are placed.
    void report();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<ui::View> m_maskView;
    QPointer<ui::View> m_ownerView;
};

} // namespace controls
