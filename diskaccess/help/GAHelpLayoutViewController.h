#pragma once

#include <QPointer>

#include "diskaccess/help/GrantAccessHelpViewConfig.h"
#include "diskaccess/views/FlippedView.h"

namespace diskaccess {

// Places up to three callouts in three fixed containers over the illustration and draws a soft
// blue shadow behind each filled container.
class GAHelpLayoutViewController {
public:
    // Where the containers sit over an illustration of kDesignSize.
    static constexpr ui::Size kDesignSize{500, 340};
    static constexpr ui::Rect kFirstContainer{292, 0, 104, 56};
    static constexpr ui::Rect kSecondContainer{230, 96, 200, 112};
    static constexpr ui::Rect kThirdContainer{170, 268, 150, 64};
    static constexpr double kShadowRadius = 32;

    // The shadow behind one container, in the container's coordinates (y down).
    struct ShadowShape {
        ui::Rect rect;
        double cornerRadius = 0;
        ui::Point offset;
    };
    // Style 0 behind container 1, style 2 behind container 2, style 1 behind container 3.
    static ShadowShape shadowShape(ui::Size container, int style, GrantAccessHelpViewType viewType);

    GAHelpLayoutViewController();
    ~GAHelpLayoutViewController();
    GAHelpLayoutViewController(const GAHelpLayoutViewController&) = delete;
    GAHelpLayoutViewController& operator=(const GAHelpLayoutViewController&) = delete;

    ui::View* view() const { return m_view; }
    ui::View* firstContainerView() const { return m_containers[0]; }
    ui::View* secondContainerView() const { return m_containers[1]; }
    ui::View* thirdContainerView() const { return m_containers[2]; }
    ui::View* placedView(int container) const { return m_placed[container]; }
    GrantAccessHelpViewType viewType() const { return m_viewType; }

    // Each given view fills its container; with a container missing nothing is placed at all.
    void setup(ui::View* firstView, ui::View* secondView, ui::View* thirdView, GrantAccessHelpViewType viewType);
    // The shadows drawn now: one per filled container.
    int shadowCount() const;

    // Tests take a container away.
    void removeContainerForTesting(int container);

private:
    class LayoutView;
    QPointer<ui::View> m_view;
    QPointer<ui::View> m_containers[3];
    QPointer<ui::View> m_placed[3];
    GrantAccessHelpViewType m_viewType = GrantAccessHelpViewType::empty;
};

} // namespace diskaccess
