/*
 * Shows an application's icon and lets the user drag it out as a link to that application.
 * Configuring picks the icon and the URL, a mouse press starts the drag session, and the session
 * reports back to this view as its source. Access is checked again when the drag ends, and the
 * listener is told only if it is there.
 */
#include "diskaccess/views/ZTDraggableLogoView.h"

#include "alerts/alert/AlertApplicationIcon.h"
#include "diskaccess/poll/DiskAccessCheck.h"
#include "diskaccess/views/ZTDraggableLogoViewListener.h"
#include "platform/desktop/Workspace.h"

#include <QCoreApplication>
#include <QPointer>

using namespace alerts;

namespace diskaccess {

// Only the bundle is set here; the icon waits for configure(), and the URL for configure(),
// setDragUrl() or the first drag.
ZTDraggableLogoView::ZTDraggableLogoView(const ui::Rect& frame)
    : ui::ImageView(frame), m_bundle(platform::Bundle::main())
{
    setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
}

QUrl ZTDraggableLogoView::desktopEntryUrl(const platform::Bundle& bundle)
{
    const QString identifier = bundle.bundleIdentifier();
    // The workspace is asked only when there is an identifier and an application object; otherwise
    // the bundle folder is used.
    if (!identifier.isEmpty() && QCoreApplication::instance()) {
        const QUrl entry = platform::Workspace::shared().urlForApplicationWithBundleIdentifier(identifier);
        if (entry.isValid() && !entry.isEmpty())
            return entry;
    }
    return QUrl::fromLocalFile(bundle.bundlePath());
}

void ZTDraggableLogoView::configure(const platform::Bundle& bundle)
{
    m_bundle = bundle;
    ui::Image icon;
    const QString iconFile = bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleIconFile")).toString();
    if (!iconFile.isEmpty())
        icon = ui::Image::named(iconFile, bundle.resourcePath());
    if (!icon.isValid())
        icon = AlertApplicationIcon::image();
    setImage(icon);
    m_dragUrl = desktopEntryUrl(bundle);
}

void ZTDraggableLogoView::resetCursorRects()
{
    ui::ImageView::resetCursorRects();
    addCursorRect(bounds(), ui::Cursor::openHand());
}

void ZTDraggableLogoView::mouseDown(const ui::Event& event)
{
    ui::ImageView::mouseDown(event);
    startDrag();
}

unsigned ZTDraggableLogoView::startDrag()
{
    // Covers a drag before configure() and a URL that was set to empty.
    if (m_dragUrl.isEmpty())
        m_dragUrl = desktopEntryUrl(m_bundle);
    ui::DraggingItem item;
    item.urls = {m_dragUrl};
    item.image = image().toQImage(backingScaleFactor(), bounds().size);
    // The view passes itself as the source too, so the session's callbacks arrive in the two
    // methods below.
    return ui::DragSession::run(this, item, *this);
}

void ZTDraggableLogoView::draggingSessionWillBegin()
{
    if (m_listener)
        m_listener->logoDragDidBegin();
}

void ZTDraggableLogoView::draggingSessionEnded(unsigned)
{
    // What the target did does not matter: only whether access is there now.
    if (!DiskAccessCheck::shared()->hasAccess(DiskAccessCheck::kMainThreadLimit))
        return;
    if (m_listener)
        m_listener->logoDragDidEndWithAccess();
}

} // namespace diskaccess
