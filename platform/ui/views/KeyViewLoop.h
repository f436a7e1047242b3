#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace ui {

// The order in which Tab walks a window's controls: the places where the keyboard focus may
// stop, in the window's reading order (by where they are in the window, whatever views hold
// them): top to bottom and, within a line, leading to trailing. Two stops share a line when each
// starts above the other's middle. Views stop where they can become key views; plain Qt widgets
// where their focus policy takes Tab. A stop's own subviews are not walked (a table is one stop).
class KeyViewLoop {
public:
    explicit KeyViewLoop(QWidget* window);

    const std::vector<QWidget*>& stops() const { return m_stops; }
    // The stop after (or before) `from`; from none, or from a widget that is no stop, the first
    // (or last) stop below it in reading order. None when the window has no stop.
    QWidget* next(QWidget* from) const;
    QWidget* previous(QWidget* from) const;
    // The stops of the loop that lie inside `group` (a toolbar, a tab list).
    std::vector<QWidget*> stopsInside(const QWidget* group) const;

    // Whether the widget is a stop of its window's loop.
    static bool isStop(const QWidget* widget);

private:
    void collect(QWidget* parent);
    QWidget* step(QWidget* from, bool forward) const;

    QWidget* m_window;
    std::vector<QWidget*> m_stops;
};

} // namespace ui
