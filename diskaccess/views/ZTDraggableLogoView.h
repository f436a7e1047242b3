#pragma once

#include <QUrl>

#include "platform/core/Bundle.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/views/DragSession.h"

namespace diskaccess {

class ZTDraggableLogoViewListener;

// The application's icon as a drag source: a drag carries the file URL of our desktop entry
// (else of the bundle folder), offers the link operation only and shows the open hand. When a
// drag ends and access is granted, the listener hears of it.
class ZTDraggableLogoView : public ui::ImageView, public ui::DraggingSource {
    Q_OBJECT
public:
    explicit ZTDraggableLogoView(const ui::Rect& frame = ui::Rect(0, 0, 64, 64));

    ZTDraggableLogoViewListener* listener() const { return m_listener; }
    void setListener(ZTDraggableLogoViewListener* listener) { m_listener = listener; } // not owned

    const platform::Bundle& bundle() const { return m_bundle; }
    // Stores the bundle, shows its icon (else the application's own) and finds its desktop entry.
    void configure(const platform::Bundle& bundle);
    // What a drag carries.
    QUrl dragUrl() const { return m_dragUrl; }
    void setDragUrl(const QUrl& url) { m_dragUrl = url; }

    // Starts a drag now (mouse-down does it); answers the operation the target took.
    unsigned startDrag();

    void resetCursorRects() override;
    bool acceptsFirstMouse(const ui::Event*) const override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }
    void mouseDown(const ui::Event& event) override;

    unsigned draggingSourceOperationMask() const override { return ui::DragOperationLink; }
    void draggingSessionWillBegin() override;
    void draggingSessionEnded(unsigned operation) override;

    // The desktop entry of the bundle's identifier, else the bundle folder, as a file URL.
    static QUrl desktopEntryUrl(const platform::Bundle& bundle);

private:
    ZTDraggableLogoViewListener* m_listener = nullptr;
    platform::Bundle m_bundle;
    QUrl m_dragUrl;
};

} // namespace diskaccess
