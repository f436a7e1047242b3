/*
 * Builds a small view tree in code, registers it under a nib name and loads it when first asked
 * for. view() drives the sequence: it registers the builder, loads the nib with this controller as
 * owner, receives the root through setView() and then calls awakeFromNib() to switch from the
 * plain background to the blend.
 */
#include "controls/AdaptiveBlendViewController.h"

#include "controls/ColoredView.h"
#include "foundation/Logger.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/VisualEffectView.h"

AdaptiveBlendViewController::AdaptiveBlendViewController(const QString& nibName, const platform::Bundle& bundle,
                                                         QObject* parent)
    : QObject(parent), nibName_(nibName), bundle_(bundle)
{
}

AdaptiveBlendViewController::~AdaptiveBlendViewController()
{
    // A view that never joined a view tree is still ours.
    if (view_ && !view_->parentWidget())
        delete view_.data();
}

void AdaptiveBlendViewController::registerNib()
{
    // The builder is registered under nibName(), whereas view() loads nibName_; a controller
    // constructed with another name depends on that name being registered elsewhere.
    if (ui::NibRegistry::hasNib(nibName()))
        return;
    ui::NibRegistry::registerNib(nibName(), [](QObject* owner, std::vector<QObject*>& topLevel) {
        auto* root = new ColoredView(ui::Rect(0, 0, 100, 100));
        root->setBackgroundColor(ui::Color::windowBackgroundColor());
        // Pinned by its container.
        root->setTranslatesAutoresizingMaskIntoConstraints(false);
        auto* blend = new ui::VisualEffectView(root->bounds());
        blend->setMaterial(ui::VisualEffectMaterial::WindowBackground);
        blend->setBlendingMode(ui::VisualEffectBlendingMode::BehindWindow);
        blend->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        // Hidden until awakeFromNib() reveals it; up to then the root's window colour is what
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
    if (!view_ && !loadTried_) {
        // Set before loading, so a failed load is not retried and a call to view() during the load
        // cannot start another. After a failure the result stays null.
        loadTried_ = true;
        registerNib();
        if (!ui::NibRegistry::loadNib(nibName_, this))
            Logger::shared().error(QStringLiteral("AdaptiveBlendViewController"),
                                   QStringLiteral("no nib named ") + nibName_);
        if (view_)
            awakeFromNib();
    }
    return view_;
}

void AdaptiveBlendViewController::setView(ui::View* view) { view_ = view; }

void AdaptiveBlendViewController::awakeFromNib()
{
    if (!view_)
        return;
    const auto subviews = view_->subviews();
    if (subviews.empty())
        return;
    // Only the first subview is examined, so the builder must keep the blend view at the front.
    if (auto* blend = qobject_cast<ui::VisualEffectView*>(subviews.front())) {
        blend->setHidden(false);
        if (auto* colored = qobject_cast<ColoredView*>(view_.data()))
            colored->setBackgroundColor(ui::Color::clear());
    }
}

void AdaptiveBlendViewController::setOldOSBackgroundColor(const ui::Color& color)
{
    oldOSBackgroundColor_ = color;
    // Going through view() means that setting a colour also loads the tree if that has not been
    // tried yet.
    if (auto* colored = qobject_cast<ColoredView*>(view()))
        colored->setBackgroundColor(ui::Color::clear());
}
