/*
 * Arranges the help callouts over the illustration and paints the glow behind them. The
 * constructor builds a root view with three empty containers, setup() puts the step views into
 * them, and the root's drawRect() then reads the owner's containers, placed views and view type to
 * work out each shadow. Shadows are painted by the root, under the containers, so a change to that
 * shared state needs a repaint of the root.
 */
#include "diskaccess/help/GAHelpLayoutViewController.h"

#include "diskaccess/help/GAStyles.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/drawing/ShadowRenderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace diskaccess {

class GAHelpLayoutViewController::LayoutView final : public FlippedView {
public:
    explicit LayoutView(GAHelpLayoutViewController& owner)
        : FlippedView(ui::Rect(ui::Point(), kDesignSize)), m_owner(owner)
    {
    }
    ui::View* hitTest(ui::Point point) override
    {
        ui::View* hit = FlippedView::hitTest(point);
        return hit == this ? nullptr : hit; // clicks between the callouts reach the picture
    }
    void drawRect(const ui::Rect&) override
    {
        ui::GraphicsContext* context = ui::GraphicsContext::current();
        if (!context)
            return;
        QPainter& p = context->painter();
        p.setRenderHint(QPainter::Antialiasing);
        const int styles[3] = {0, 2, 1};
        for (int i = 0; i < 3; ++i) {
            // Both pointers turn null when their view is deleted, so a callout that has gone loses
            // its shadow at the next repaint. shadowCount() uses the same test and has to stay in
            // step with this one.
            if (!m_owner.m_containers[i] || !m_owner.m_placed[i])
                continue;
            const ui::Rect frame = m_owner.m_containers[i]->frame();
            const ShadowShape shape = shadowShape(frame.size, styles[i], m_owner.m_viewType);
            // The shape itself is never seen, only its shadow: blurred (radius 32) and moved by
            // the style's offset, so most of it lies behind the callout and only a soft glow
            // shows around it.
            const QRectF core(frame.origin.x + shape.rect.origin.x, frame.origin.y + shape.rect.origin.y,
                shape.rect.size.width, shape.rect.size.height);
            ui::Shadow shadow;
            shadow.color = GAStyles::shadowColor();
            // ShadowShape counts y downwards, so the sign flips: style 1's offset of (50, -50)
            // becomes (50, 50), a shadow moved right and up.
            shadow.offset = ui::Size(shape.offset.x, -shape.offset.y); // up on screen is positive
            shadow.blurRadius = kShadowRadius;
            const double radius = shape.cornerRadius;
            ui::ShadowRenderer::paintShadow(p, core, shadow, [core, radius](QPainter& q) {
                q.setPen(Qt::NoPen);
                q.setBrush(Qt::black);
                q.drawRoundedRect(core, radius, radius);
            });
        }
    }

private:
    GAHelpLayoutViewController& m_owner;
};

// Works from the container's size alone. A 104 x 56 container in style 0, not granted, gives a 52
// x 28 shape at (0, 28) with a corner radius of 28 / 12, about 2.3, and an offset of (10, 10).
GAHelpLayoutViewController::ShadowShape GAHelpLayoutViewController::shadowShape(
    ui::Size container, int style, GrantAccessHelpViewType viewType)
{
    double w = container.width, h = container.height;
    ui::Point offset;
    switch (style) {
    case 0:
        w *= 0.5;
        h /= 2;
        offset = ui::Point(10, 10);
        break;
    case 1:
        w /= 1.6;
        h /= 1.6;
        offset = ui::Point(50, -50);
        break;
    default:
        offset = ui::Point(0, 5);
        break;
    }
    // The granted type shrinks the shape after the style has sized it, so the radius below follows
    // the smaller side: 200 x 112 in style 2 becomes about 174 x 97 with a radius near 49.
    if (viewType == GrantAccessHelpViewType::granted) {
        w /= 1.15;
        h /= 1.15;
    }
    const double radius = std::min(w, h) / (style == 0 ? 12 : 2);
    // At the origin of the container's bounds in bottom-up coordinates: its bottom-left corner.
    return {ui::Rect(0, container.height - h, w, h), radius, offset};
}

GAHelpLayoutViewController::GAHelpLayoutViewController() : m_view(new LayoutView(*this))
{
    const ui::Rect frames[3] = {kFirstContainer, kSecondContainer, kThirdContainer};
    for (int i = 0; i < 3; ++i) {
        m_containers[i] = new FlippedView(frames[i]);
        m_view->addSubview(m_containers[i]);
    }
}

GAHelpLayoutViewController::~GAHelpLayoutViewController()
{
    // The guarded pointer reads null if the view was already deleted elsewhere, and the delete
    // then does nothing.
    delete m_view.data();
}

void GAHelpLayoutViewController::removeContainerForTesting(int container)
{
    delete m_containers[container].data();
}

void GAHelpLayoutViewController::setup(
    ui::View* firstView, ui::View* secondView, ui::View* thirdView, GrantAccessHelpViewType viewType)
{
    // Checked before anything is stored, so a failed call leaves the view type and the placed
    // views as they were.
    if (!m_containers[0] || !m_containers[1] || !m_containers[2])
        return;
    m_viewType = viewType;
    ui::View* views[3] = {firstView, secondView, thirdView};
    for (int i = 0; i < 3; ++i) {
        m_placed[i] = views[i];
        if (!views[i])
            continue;
        m_containers[i]->addSubview(views[i]);
        views[i]->setFrame(m_containers[i]->bounds());
        views[i]->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    }
    // The shadows belong to the root view's own drawing, so it has to repaint once the placed
    // views or the type change.
    m_view->setNeedsDisplay();
}

int GAHelpLayoutViewController::shadowCount() const
{
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += (m_containers[i] && m_placed[i]) ? 1 : 0;
    return n;
}

} // namespace diskaccess
