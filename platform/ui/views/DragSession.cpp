/*
 * Packs URLs and an optional picture into a QDrag, runs it to its end and reports one operation to
 * both the source and the caller. run() turns the source's mask into Qt actions, calls the source
 * before and after the drag, and maps the result back; a test runner, when set, takes the place of
 * the real drag.
 */
#include "platform/ui/views/DragSession.h"

#include "platform/ui/views/View.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>

namespace ui {

namespace {
DragSession::Runner& runnerOverride()
{
    static DragSession::Runner runner;
    return runner;
}
} // namespace

void DragSession::setRunnerForTesting(Runner runner)
{
    runnerOverride() = std::move(runner);
}

Qt::DropActions DragSession::toQt(unsigned operations)
{
    Qt::DropActions actions;
    if (operations & DragOperationCopy)
        actions |= Qt::CopyAction;
    if (operations & DragOperationLink)
        actions |= Qt::LinkAction;
    if (operations & DragOperationMove)
        actions |= Qt::MoveAction;
    return actions;
}

unsigned DragSession::fromQt(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return DragOperationCopy;
    case Qt::LinkAction:
        return DragOperationLink;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return DragOperationMove;
    default:
        return DragOperationNone;
    }
}

unsigned DragSession::run(View* sourceView, const DraggingItem& item, DraggingSource& source)
{
    const Qt::DropActions offered = toQt(source.draggingSourceOperationMask());
    // Leaves before draggingSessionWillBegin(), so the source hears of neither start nor end.
    if (!sourceView || offered == Qt::DropActions())
        return DragOperationNone;
    // The nested event loop may delete the view and with it the drag, its child; both QPointers
    // then turn null.
    QPointer<View> view = sourceView;
    // Compared now, because source may no longer exist after the drag.
    const bool sourceIsView = dynamic_cast<View*>(&source) == sourceView;

    QPointer<QDrag> drag = new QDrag(sourceView);
    auto* mime = new QMimeData;
    mime->setUrls(item.urls);
    drag->setMimeData(mime);
    if (!item.image.isNull()) {
        const QPixmap pixmap = QPixmap::fromImage(item.image);
        drag->setPixmap(pixmap);
        drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    }

    source.draggingSessionWillBegin();
    Qt::DropAction taken = Qt::IgnoreAction;
    if (runnerOverride())
        taken = runnerOverride()(*drag, offered);
    else
        taken = drag->exec(offered, offered & Qt::LinkAction ? Qt::LinkAction : Qt::CopyAction);
    if (drag)
        drag->deleteLater();
    // A target may only take what was offered.
    if (!(offered & taken))
        taken = Qt::IgnoreAction;
    const unsigned operation = fromQt(taken);
    // If the source was the view and is gone, the call would reach a deleted object.
    if (!sourceIsView || view)
        source.draggingSessionEnded(operation);
    return operation;
}

} // namespace ui
