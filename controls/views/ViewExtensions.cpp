/*
 * Stateless helpers that tie one view to another with constraints, stroke a border and answer
 * questions about pointer and screen. The methods that add a view switch off the translation of
 * its autoresizing mask, then activate constraints made by ConstraintBuilder. The pointer tests
 * build on each other: the wider one first checks the view's own bounds, then those of its scroll
 * view.
 */
#include "controls/views/ViewExtensions.h"

#include <QScreen>

#include "controls/views/ConstraintBuilder.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/views/View.h"

namespace controls {

void ViewExtensions::addToContainer(ui::View* view, ui::View* container)
{
    if (!view || !container)
        return;
    view->setFrame(container->bounds());
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The view joins the container before the constraints are activated, so both items already
    // belong to one hierarchy.
    container->addSubview(view);
    std::vector<std::shared_ptr<ui::Constraint>> list;
    for (ui::LayoutAttribute a :
        {ui::LayoutAttribute::Height, ui::LayoutAttribute::Width, ui::LayoutAttribute::Left, ui::LayoutAttribute::Top})
        list.push_back(ConstraintBuilder::constraint(view, container, a));
    ui::Constraint::activate(list);
}

void ViewExtensions::pin(ui::View* view, ui::View* other, const std::set<ui::LayoutAttribute>& attributes)
{
    ui::Constraint::activate(ConstraintBuilder::equalityConstraints(view, other, attributes));
}

void ViewExtensions::addSubviewPinnedToEdges(ui::View* view, ui::View* subview)
{
    if (!view || !subview)
        return;
    view->addSubview(subview);
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    pin(view, subview,
        {ui::LayoutAttribute::Leading, ui::LayoutAttribute::Top, ui::LayoutAttribute::Width,
            ui::LayoutAttribute::Height});
}

void ViewExtensions::addSubview(ui::View* view, ui::View* subview, std::optional<ui::EdgeInsets> insets)
{
    if (!view || !subview)
        return;
    const ui::EdgeInsets e = insets.value_or(ui::EdgeInsets());
    subview->setFrame(view->bounds());
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(subview);
    // The insets are added as constants: left 10 and right -10 in a container 200 wide give a view
    // from 10 to 190. Without insets all four constants are 0 and the view fills the container.
    ui::Constraint::activate({
        ConstraintBuilder::constraint(subview, view, ui::LayoutAttribute::Leading, e.left),
        ConstraintBuilder::constraint(subview, view, ui::LayoutAttribute::Trailing, e.right),
        ConstraintBuilder::constraint(subview, view, ui::LayoutAttribute::Top, e.top),
        ConstraintBuilder::constraint(subview, view, ui::LayoutAttribute::Bottom, e.bottom),
    });
}

void ViewExtensions::drawBorder(const ui::View* view, double width, const ui::Color& color, double radius)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!view || !context)
        return;
    const ui::Rect b = view->bounds();
    // A stroke is centred on its path, so the path moves inwards by half the width. With width 2
    // and bounds of 100 by 50 the path is (1, 1, 98, 48), and the stroke covers the outer 2 points
    // without leaving the bounds.
    const ui::Rect r(width / 2, width / 2, b.width() - width, b.height() - width);
    ui::BezierPath path = radius > 0 ? ui::BezierPath::roundedRect(r, radius, radius) : ui::BezierPath::rect(r);
    path.setLineWidth(width);
    context->saveGraphicsState();
    context->setStrokeColor(color);
    path.stroke(*context);
    context->restoreGraphicsState();
}

bool ViewExtensions::isMouseOverViewBounds(const ui::View* view)
{
    if (!view)
        return false;
    const QWidget* top = view->windowWidget();
    if (!top || !top->isVisible())
        return false;
    return view->bounds().containsPoint(view->mouseLocationInView());
}

bool ViewExtensions::isMouseOverView(const ui::View* view)
{
    if (!isMouseOverViewBounds(view))
        return false;
    const ui::ScrollView* scroll = ui::ScrollView::enclosingScrollView(view);
    // A scroll view that comes back as its own enclosing one has already been tested, so a second
    // test would add nothing.
    if (!scroll || scroll == view)
        return true;
    // A view scrolled partly out of sight keeps its full bounds, so the pointer must also be
    // inside the scroll view to count.
    return isMouseOverViewBounds(scroll);
}

bool ViewExtensions::isOnRetinaScreen(const ui::View* view)
{
    if (view) {
        if (const QWidget* top = view->windowWidget())
            if (const QScreen* s = top->screen())
                return s->devicePixelRatio() > 1;
    }
    if (auto main = ui::Screen::mainScreen())
        return main->backingScaleFactor() > 1;
    return true;
}

} // namespace controls
