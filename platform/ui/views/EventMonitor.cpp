/*
 * Offers mouse, wheel and key events to registered handlers before the widgets get them. The first
 * addLocalMonitor call with an application object present installs one filter on it; the filter
 * converts each Qt event to an Event and passes it to matching monitors in the order they were
 * added, until one returns null. The list holds weak pointers only, so the returned token owns its
 * monitor, and a caller that drops the token gets no calls.
 */
#include "platform/ui/views/EventMonitor.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct Monitor : EventMonitor::Token {
    EventMask mask;
    EventMonitor::Handler handler;
};

QWidget* topLevelFor(QWindow* window)
{
    // A QWindow that belongs to no widget finds no match, and its events go on unmonitored.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// Sees each input event once: at the window (QWindow), before the widgets get it.
class MonitorFilter : public QObject {
public:
    std::vector<std::weak_ptr<Monitor>> monitors;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            break;
        default:
            return false;
        }
        QWidget* top = topLevelFor(static_cast<QWindow*>(watched));
        if (!top)
            return false;
        // Window-level mouse positions are already in the top-level widget's coordinates.
        Event e = Event::fromQt(event, top, event->type() == QEvent::MouseButtonDblClick ? 2 : 1);
        if (e.type() == EventType::None)
            return false;
        const EventMask bit = eventMaskFor(e.type());
        // Copy: a handler may add or remove monitors.
        const auto current = monitors;
        for (const auto& weak : current) {
            // The lock keeps the monitor alive while its handler runs, even if the handler drops
            // its own token.
            auto m = weak.lock();
            if (!m || !(m->mask & bit) || !m->handler)
                continue;
            // Only null matters. Returning a different Event doesn't alter what the widgets
            // receive, since Qt delivers its own event.
            if (m->handler(e) == nullptr)
                return true;
        }
        return false;
    }

    void prune()
    {
        monitors.erase(std::remove_if(monitors.begin(), monitors.end(), [](const auto& w) { return w.expired(); }),
            monitors.end());
    }
};

MonitorFilter*& filterInstance()
{
    static MonitorFilter* filter = nullptr;
    return filter;
}

MonitorFilter* ensureFilter()
{
    auto*& filter = filterInstance();
    if (!filter && qApp) {
        filter = new MonitorFilter();
        // The application owns the filter and deletes it. The destroyed handler then clears the
        // static pointer, so a later application object gets a new filter.
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        QObject::connect(filter, &QObject::destroyed, [] { filterInstance() = nullptr; });
    }
    return filter;
}

} // namespace

std::shared_ptr<EventMonitor::Token> EventMonitor::addLocalMonitor(EventMask mask, Handler handler)
{
    auto monitor = std::make_shared<Monitor>();
    monitor->mask = mask;
    monitor->handler = std::move(handler);
    if (MonitorFilter* f = ensureFilter()) {
        // Dropped tokens leave expired entries behind; pruning on each add keeps the list from
        // growing with them.
        f->prune();
        f->monitors.push_back(monitor);
    }
    return monitor;
}

void EventMonitor::removeMonitor(const std::shared_ptr<Token>& token)
{
    // Reads the pointer without creating a filter, as with no filter there is nothing to remove.
    MonitorFilter* f = filterInstance();
    if (!f || !token)
        return;
    f->monitors.erase(std::remove_if(f->monitors.begin(), f->monitors.end(),
                          [&](const auto& w) {
                              auto m = w.lock();
                              return !m || m.get() == token.get();
                          }),
        f->monitors.end());
}

int EventMonitor::monitorCount()
{
    MonitorFilter* f = filterInstance();
    if (!f)
        return 0;
    f->prune();
    return int(f->monitors.size());
}

} // namespace ui
