#pragma once

#include <QPointer>

#include <memory>

#include "diskaccess/help/GAStepContent.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/ui/controls/ImageView.h"

namespace diskaccess {

// What sits on a callout's top corner: a numbered badge (1 to 3 have pictures) or the check mark.
struct GAMagnifiedContainerTopContentType {
    enum class Kind { label, image };
    Kind kind = Kind::label;
    int number = 0;

    static GAMagnifiedContainerTopContentType label(int n) { return {Kind::label, n}; }
    static GAMagnifiedContainerTopContentType image() { return {Kind::image, 0}; }
    friend bool operator==(const GAMagnifiedContainerTopContentType& a, const GAMagnifiedContainerTopContentType& b)
    {
        return a.kind == b.kind && (a.kind == Kind::image || a.number == b.number);
    }
};

struct GAMagnifiedContainerConfig {
    std::shared_ptr<GAStepContent> content;
    GAMagnifiedContainerTopContentType topContentType = GAMagnifiedContainerTopContentType::label(0);
    double contentWidth = 0;
    double topViewTopSpace = 0;
    double topViewRightSpace = 0;
    double contentTopSpace = 0;
    double contentRightSpace = 0;
};

// One magnified callout: a round (or capsule) clipped area with a 4-point gradient ring along its
// edge, the step's view inside it, and a badge or check mark on its top corner.
class GAMagnifiedContainer {
public:
    static constexpr double kBadgeSize = 35;
    static constexpr double kCheckSize = 80;
    static constexpr double kRingWidth = 4;

    GAMagnifiedContainer();
    ~GAMagnifiedContainer();
    GAMagnifiedContainer(const GAMagnifiedContainer&) = delete;
    GAMagnifiedContainer& operator=(const GAMagnifiedContainer&) = delete;

    ui::View* view() const { return m_view; }
    ui::View* roundedBgView() const { return m_roundedBgView; }
    ui::View* topContentView() const { return m_topContentView; }
    ui::ImageView* topLabelImageView() const { return m_topLabelImageView; }
    ui::ImageView* topImageView() const { return m_topImageView; }
    const GAMagnifiedContainerConfig& config() const { return m_config; }

    void apply(const GAMagnifiedContainerConfig& config);
    // Places the round area and the top content inside the view's current bounds.
    void layout();
    double topContentSize() const { return m_topContentSize; }

private:
    class RootView;
    class RoundView;
    void updateTopContent();

    QPointer<ui::View> m_view;
    QPointer<ui::View> m_roundedBgView;
    QPointer<ui::View> m_topContentView;
    QPointer<ui::ImageView> m_topLabelImageView;
    QPointer<ui::ImageView> m_topImageView;
    GAMagnifiedContainerConfig m_config;
    double m_topContentSize = kBadgeSize;
};

} // namespace diskaccess
