/*
 * Builds a coloured root view with a visual-effect view inside it, on demand, and then switches
 * from the plain colour to the effect. view() drives this: it registers the builder, loads the nib
 * with this object as owner, receives the root through setView() and finally calls awakeFromNib().
 */
#include "controls/views/AdaptiveBlendViewController.h"

#include "controls/views/ColoredView.h"
#include "foundation/logging/Logger.h"
#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/controls/VisualEffectView.h"

using namespace foundation;

namespace controls {

AdaptiveBlendViewController::AdaptiveBlendViewController(
    const QString& nibName, const platform::Bundle& bundle, QObject* parent)
    : QObject(parent), m_nibName(nibName), m_bundle(bundle)
{
}

// The QPointer reads null once the view has been deleted elsewhere, so it isn't deleted twice.
AdaptiveBlendViewController::~AdaptiveBlendViewController()
{
    // A view that never joined a view tree is still ours.
    if (m_view && !m_view->parentWidget())
        delete m_view.data();
}

void AdaptiveBlendViewController::registerNib()
{
    if (ui::NibRegistry::hasNib(nibName()))
        return;
    // The builder captures nothing and gets the owner as an argument, so one registration serves
    // every controller.
    ui::NibRegistry::registerNib(nibName(), [](QObject* owner, std::vector<QObject*>& topLevel) {
        auto* root = new ColoredView(ui::Rect(0, 0, 100, 100));
        root->setBackgroundColor(ui::Color::windowBackgroundColor());
        // Pinned by its container.
        root->setTranslatesAutoresizingMaskIntoConstraints(false);
        auto* blend = new ui::VisualEffectView(root->bounds());
        blend->setMaterial(ui::VisualEffectMaterial::WindowBackground);
        blend->setBlendingMode(ui::VisualEffectBlendingMode::BehindWindow);
        blend->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        // Hidden until awakeFromNib() reveals it; until then the root's window background colour
        // shows.
        blend->setHidden(true);
        root->addSubview(blend);
        topLevel.push_back(root);
        if (auto* controller = qobject_cast<AdaptiveBlendViewController*>(owner))
            controller->setView(root);
    });
}

ui::View* AdaptiveBlendViewController::view()
{
    if (!m_view && !m_loadTried) {
        // Set before loading, so a failed load is neither retried nor logged again, and a nested
        // call to view() can't start a second one. A view deleted later is not rebuilt either.
        m_loadTried = true;
        registerNib();
        // Loads by the name given at construction, whereas registerNib() covers only nibName();
        // another name needs its own builder.
        if (!ui::NibRegistry::loadNib(m_nibName, this))
            Logger::shared().error(
                QStringLiteral("AdaptiveBlendViewController"), QStringLiteral("no nib named ") + m_nibName);
        if (m_view)
            awakeFromNib();
    }
    return m_view;
}

void AdaptiveBlendViewController::setView(ui::View* view)
{
    m_view = view;
}

void AdaptiveBlendViewController::awakeFromNib()
{
    if (!m_view)
        return;
    const auto subviews = m_view->subviews();
    if (subviews.empty())
        return;
    // The effect view must be the first subview, otherwise the root keeps its colour.
    if (auto* blend = qobject_cast<ui::VisualEffectView*>(subviews.front())) {
        blend->setHidden(false);
        if (auto* colored = qobject_cast<ColoredView*>(m_view.data()))
            colored->setBackgroundColor(ui::Color::clear());
    }
}

void AdaptiveBlendViewController::setOldOSBackgroundColor(const ui::Color& color)
{
    m_oldOSBackgroundColor = color;
    // Calling view() here loads the nib if that hasn't been tried yet.
    if (auto* colored = qobject_cast<ColoredView*>(view()))
        colored->setBackgroundColor(ui::Color::clear());
}

} // namespace controls
