#include "platform/ui/views/LayoutLoopGuard.h"

#include <QByteArray>
#include <QSet>
#include <QtDebug>

#include <utility>

#include "platform/ui/views/View.h"

namespace ui {

namespace {

LayoutLoopHandler& handler()
{
    static LayoutLoopHandler h;
    return h;
}

} // namespace

LayoutLoopHandler setLayoutLoopHandler(LayoutLoopHandler h)
{
    return std::exchange(handler(), std::move(h));
}

void reportLayoutLoop(const View& view)
{
    if (const auto& h = handler()) {
        h(view);
        return;
    }
    // Once per class: the request is dropped, so there is no loop left to flood the log.
    static QSet<QByteArray> reported;
    const QByteArray name = view.metaObject()->className();
    if (!reported.contains(name)) {
        reported.insert(name);
        qWarning(
            "ui::View: %s asked for layout again from inside its own layout; the request is dropped", name.constData());
    }
}

} // namespace ui
