#pragma once

#include <functional>

#include "platform/ui/views/View.h"

namespace windows {

// Swallows presses and releases unless the pointer, in screen coordinates, lies in its
// ignore area (left and bottom edges inside, right and top edges outside).
class ZTClicksBlockingView : public ui::View {
    Q_OBJECT
public:
    explicit ZTClicksBlockingView(const ui::Rect& frame = ui::Rect());

    ui::Rect ignoreArea() const { return m_ignoreArea; }
    void setIgnoreArea(const ui::Rect& area) { m_ignoreArea = area; }

    // Whether a press or release now would go on to the next responder.
    bool passesClicksNow() const;

    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

    // Where the pointer is (test seam: the system's pointer by default).
    static void setMouseLocationProviderForTesting(std::function<ui::Point()> provider);

private:
    ui::Rect m_ignoreArea;
};

} // namespace windows
