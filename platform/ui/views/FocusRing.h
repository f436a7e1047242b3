#pragma once

#include <QFocusFrame>
#include <QPointer>

#include "platform/ui/drawing/Color.h"

namespace ui {

class View;

// The ring around the view that holds the keyboard focus, drawn over the window (so a view's
// superview never clips it) a little outside the view's focus-ring bounds, in the ring colour.
// One ring serves the application: it follows the focus into the active window and leaves with
// it. Plain Qt widgets draw their own focus and get none.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    // Ring width and the gap between the ring and the view.
    static constexpr double kWidth = 3.0;
    static constexpr double kGap = 1.5;

    // Starts following the application's focus (once; later calls do nothing).
    static void install();
    // The ring now shown, if any (tests look at it).
    static FocusRing* shown();

    // The ring colour; by default the accent colour. A dynamic colour resolves in the focused
    // view's appearance.
    static Color color();
    static void setColor(const Color& color);

    View* view() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusRing();
    static void follow(QWidget* now);

    QPointer<View> m_view;
};

} // namespace ui
