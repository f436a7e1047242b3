#include "controls/windows/TransparentWindowController.h"

#include "controls/windows/TransparentWindow.h"
#include "controls/windows/TransparentWindowContentView.h"
#include "platform/ui/app/NibRegistry.h"

namespace controls {

namespace {
const QString kNibName = QStringLiteral("TransparentWindowController");
}

void TransparentWindowController::registerNib()
{
    if (ui::NibRegistry::hasNib(kNibName))
        return;
    ui::NibRegistry::registerNib(kNibName, [](QObject* owner, std::vector<QObject*>& topLevel) {
        auto* controller = qobject_cast<ui::WindowController*>(owner);
        auto* window = new TransparentWindow(ui::Rect(0, 0, 480, 360));
        auto* content = new TransparentWindowContentView(ui::Rect(0, 0, 480, 360));
        content->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        window->setContentView(content);
        content->awakeFromNib();
        topLevel.push_back(window);
        if (controller)
            controller->setWindow(window);
    });
}

TransparentWindowController::TransparentWindowController(QObject* parent) : ui::WindowController(nullptr, parent)
{
    registerNib();
    ui::NibRegistry::loadNib(kNibName, this);
}

} // namespace controls
