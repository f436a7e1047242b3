#pragma once

#include <QImage>
#include <QList>
#include <QUrl>

#include <functional>

#include "platform/ui/views/Geometry.h"

class QDrag;

namespace ui {

class View;

// Drag operations a source offers and a target takes (the platform's bit values).
enum DragOperation : unsigned {
    DragOperationNone = 0,
    DragOperationCopy = 1,
    DragOperationLink = 2,
    DragOperationMove = 16,
};

// The source side of a drag: what it offers, and the start and end of each session.
class DraggingSource {
public:
    virtual ~DraggingSource() = default;
    virtual unsigned draggingSourceOperationMask() const = 0;
    virtual void draggingSessionWillBegin() {}
    // `operation` is what the target took: DragOperationNone when it refused or nothing took it.
    virtual void draggingSessionEnded(unsigned operation) {}
};

// One dragged item: file or other URLs (text/uri-list) and the picture under the pointer.
struct DraggingItem {
    QList<QUrl> urls;
    QImage image;
};

// Runs a drag from a view to its end (Qt runs it in a nested loop) and answers the operation
// taken. The source is told of the start and of the end, also when the view went away meanwhile
// (then only when the source is not that view).
class DragSession {
public:
    DragSession() = delete;

    static unsigned run(View* sourceView, const DraggingItem& item, DraggingSource& source);

    // Tests stand in for the drop target: it gets the prepared drag and the offered actions and
    // answers the action taken (Qt::IgnoreAction = refused). None restores the real drag.
    using Runner = std::function<Qt::DropAction(QDrag& drag, Qt::DropActions offered)>;
    static void setRunnerForTesting(Runner runner);

    static Qt::DropActions toQt(unsigned operations);
    static unsigned fromQt(Qt::DropAction action);
};

} // namespace ui
