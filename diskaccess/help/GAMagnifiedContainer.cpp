/*
 * Builds one callout from a root view with two siblings: the masked round area, which takes the
 * step's content and the ring, and the corner content, which the mask does not clip. apply()
 * stores a configuration, inserts the content, picks the badge or check mark and lays everything
 * out. Resizing the root runs the same layout() again, so positions follow from the stored
 * configuration and the root's current size.
 */
#include "diskaccess/help/GAMagnifiedContainer.h"

#include "diskaccess/help/GAStyles.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace diskaccess {

class GAMagnifiedContainer::RootView final : public FlippedView {
public:
    // Only the reference is stored here, because the owner is still being constructed when it
    // creates this view.
    RootView(GAMagnifiedContainer& owner) : FlippedView(ui::Rect(0, 0, 120, 60)), m_owner(owner) {}
    void layout() override
    {
        FlippedView::layout();
        m_owner.layout();
    }
    // Places the subviews at once on a frame change. The owner's layout() sets frames on the
    // subviews only, never on the root, so this does not call itself again.
    void setFrame(const ui::Rect& frame) override
    {
        FlippedView::setFrame(frame);
        m_owner.layout();
    }

private:
    GAMagnifiedContainer& m_owner;
};

// Clips its content to the ellipse of its bounds (a capsule once wider than tall) and draws the
// ring over it.
class GAMagnifiedContainer::RoundView final : public FlippedView {
public:
    using FlippedView::FlippedView;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        FlippedView::resizeEvent(event);
        // The mask is a fixed region of whole pixels that does not scale with the widget, so it is
        // computed anew for each size.
        setMask(QRegion(capsule().toFillPolygon().toPolygon()));
    }

public:
    QPainterPath capsule() const
    {
        const QRectF r(0, 0, width(), height());
        // Half the height rounds the ends fully: 100 x 60 gives a radius of 30 and straight edges
        // 40 long.
        const double radius = r.height() / 2;
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        return path;
    }
};

namespace {
// Drawn on top of the content: the gradient band along the inside of the round area.
class RingView final : public FlippedView {
public:
    using FlippedView::FlippedView;
    void drawRect(const ui::Rect&) override
    {
        ui::GraphicsContext* context = ui::GraphicsContext::current();
        if (!context)
            return;
        QPainter& p = context->painter();
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(0, 0, bounds().size.width, bounds().size.height);
        const double w = GAMagnifiedContainer::kRingWidth;
        QLinearGradient gradient(r.left(), r.center().y(), r.right(), r.center().y());
        gradient.setColorAt(0, GAStyles::ringGradientStartColor().toQColor());
        gradient.setColorAt(1, GAStyles::ringGradientEndColor().toQColor());
        QPen pen(QBrush(gradient), w);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path moves in by half the ring width. For 100 x 60
        // and a width of 4 it is 96 x 56 with a radius of 28, and the stroke's outer edge meets
        // the bounds instead of being cut off by the mask.
        const QRectF inner = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        const double radius = inner.height() / 2;
        p.drawRoundedRect(inner, radius, radius);
    }
    // The ring view covers the whole content, so it declines hits to let them reach the step's
    // view below.
    ui::View* hitTest(ui::Point) override { return nullptr; }
};
} // namespace

GAMagnifiedContainer::GAMagnifiedContainer() : m_view(new RootView(*this))
{
    m_roundedBgView = new RoundView(ui::Rect(0, 0, 100, 60));
    m_view->addSubview(m_roundedBgView);
    m_topContentView = new FlippedView(ui::Rect(0, 0, kBadgeSize, kBadgeSize));
    m_topLabelImageView = new ui::ImageView(m_topContentView->bounds());
    m_topImageView = new ui::ImageView(m_topContentView->bounds());
    for (ui::ImageView* image : {m_topLabelImageView.data(), m_topImageView.data()}) {
        image->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
        // Both pictures follow the corner view when layout() changes it between badge and check
        // mark size.
        image->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        m_topContentView->addSubview(image);
    }
    m_topImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_granted_check")));
    m_view->addSubview(m_topContentView);
    updateTopContent();
}

GAMagnifiedContainer::~GAMagnifiedContainer()
{
    delete m_view.data();
}

void GAMagnifiedContainer::apply(const GAMagnifiedContainerConfig& config)
{
    // The copied configuration shares ownership of the content, which keeps the step object alive
    // while its view is shown here.
    m_config = config;
    if (m_config.content && m_roundedBgView) {
        ui::View* content = m_config.content->view();
        m_roundedBgView->addSubview(content);
        content->setFrame(m_roundedBgView->bounds());
        content->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        auto* ring = new RingView(m_roundedBgView->bounds());
        ring->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        m_roundedBgView->addSubview(ring);
    }
    updateTopContent();
    layout();
}

void GAMagnifiedContainer::updateTopContent()
{
    // Both pictures start hidden, so a label number outside 1 to 3, such as the default 0, shows
    // nothing in the corner.
    m_topLabelImageView->setHidden(true);
    m_topImageView->setHidden(true);
    const bool check = m_config.topContentType.kind == GAMagnifiedContainerTopContentType::Kind::image;
    m_topContentSize = check ? kCheckSize : kBadgeSize;
    if (check) {
        m_topImageView->setHidden(false);
    } else {
        const int n = m_config.topContentType.number;
        if (n >= 1 && n <= 3) {
            m_topLabelImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_help%1").arg(n)));
            m_topLabelImageView->setHidden(false);
        }
    }
    layout();
}

void GAMagnifiedContainer::layout()
{
    // A layout can be asked for before the constructor has made every subview, or after one was
    // deleted.
    if (!m_view || !m_roundedBgView || !m_topContentView)
        return;
    const ui::Size size = m_view->bounds().size;
    // A content width of 0 means the full width. Otherwise the area is placed from the right edge:
    // in a 200 wide view, a width of 150 and a right space of 10 give x = 40.
    const double width = m_config.contentWidth > 0 ? m_config.contentWidth : size.width;
    const double x = size.width - m_config.contentRightSpace - width;
    m_roundedBgView->setFrame(
        ui::Rect(x, m_config.contentTopSpace, width, std::max(0.0, size.height - m_config.contentTopSpace)));
    const double s = m_topContentSize;
    m_topContentView->setFrame(ui::Rect(size.width - m_config.topViewRightSpace - s, m_config.topViewTopSpace, s, s));
}

} // namespace diskaccess
