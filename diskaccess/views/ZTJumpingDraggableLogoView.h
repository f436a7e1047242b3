#pragma once

#include <QList>

#include <memory>

#include "diskaccess/views/ZTDraggableLogoView.h"

namespace controls {
class ZTAnimatableViewOcclusionManager;
}

namespace diskaccess {

// The draggable logo with an endless bounce that draws the eye to it; the bounce pauses while
// its window cannot be seen.
class ZTJumpingDraggableLogoView : public ZTDraggableLogoView {
    Q_OBJECT
public:
    static constexpr double kBounceDuration = 1.2;
    static inline const QString kBounceKey = QStringLiteral("transform.translation.y");

    explicit ZTJumpingDraggableLogoView(const ui::Rect& frame = ui::Rect(0, 0, 64, 64));
    ~ZTJumpingDraggableLogoView() override;

    controls::ZTAnimatableViewOcclusionManager& occlusionManager();
    bool isAnimating() const { return m_isAnimating; }
    // Hosts clear it to let a later startJumping() add the bounce again (it then replaces it).
    void setAnimating(bool on) { m_isAnimating = on; }

    // Adds the bounce; it does not look at isAnimating (callers do).
    void startJumping();

    // Four parabolic hops of falling height, then a rest: 172 offsets in points.
    static QList<double> bounceKeyframes();

    void viewDidMoveToWindow() override;

private:
    std::unique_ptr<controls::ZTAnimatableViewOcclusionManager> m_occlusionManager;
    bool m_isAnimating = false;
};

} // namespace diskaccess
