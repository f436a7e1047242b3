/*
 * Renders the application's icon at 256 by 256 and falls back to the named bundle picture when the
 * icon is null or yields a null image.
 */
#include "alerts/alert/AlertApplicationIcon.h"

#include <QIcon>

#include "platform/core/Bundle.h"
#include "platform/ui/app/Application.h"

namespace alerts {

ui::Image AlertApplicationIcon::image()
{
    const QIcon icon = ui::Application::shared().applicationIconImage();
    if (!icon.isNull()) {
        const QImage picture = icon.pixmap(256, 256).toImage();
        if (!picture.isNull())
            return ui::Image::fromQImage(picture, 2.0);
    }
    return ui::Image::named(QStringLiteral("AppIcon"), platform::Bundle::main().resourcePath());
}

} // namespace alerts
