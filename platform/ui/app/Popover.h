#pragma once

#include "platform/ui/app/Window.h"
#include "platform/ui/views/Geometry.h"

#include <QObject>
#include <QPointer>

namespace ui {

class Panel;
class View;

enum class PopoverBehavior { ApplicationDefined, Transient, Semitransient };
enum class RectEdge { MinX, MinY, MaxX, MaxY };

// Content shown next to a rectangle of a view. A transient popover closes on a click outside it.
class Popover : public QObject {
    Q_OBJECT
public:
    explicit Popover(QObject* parent = nullptr);
    ~Popover() override;

    PopoverBehavior behavior() const { return m_behavior; }
    void setBehavior(PopoverBehavior behavior);
    // Takes ownership; the previous content view is deleted.
    void setContentView(View* view);
    View* contentView() const { return m_content; }
    Size contentSize() const { return m_contentSize; }
    void setContentSize(Size size);
    // What the desktop is told its window is (a hover hint is a tooltip).
    void setWindowRole(WindowRole role);
    bool animates() const { return m_animates; }
    void setAnimates(bool on) { m_animates = on; }

    // positioningRect is in the view's coordinates; the popover opens beyond that edge of it,
    // kept inside the screen's visible frame.
    void show(const Rect& positioningRect, View* ofView, RectEdge preferredEdge);
    void close();
    bool isShown() const;
    Panel* window() const { return m_panel; }

Q_SIGNALS:
    void willShow();
    void didShow();
    void willClose();
    void didClose();

private:
    void ensurePanel();

    PopoverBehavior m_behavior = PopoverBehavior::ApplicationDefined;
    QPointer<View> m_content;
    Size m_contentSize{200, 100};
    bool m_animates = true;
    WindowRole m_role = WindowRole::Automatic;
    Panel* m_panel = nullptr;
};

} // namespace ui
