#pragma once

#include <QPointer>
#include <QString>

#include <optional>

#include "platform/ui/drawing/Image.h"
#include "platform/ui/views/View.h"

namespace preferences {

// One item of the icon-over-title toolbar: a template icon drawn in the state's colour above its
// title, which is also the item's accessibility label.
struct SignedIconsToolBarItem {
    ui::Image templateIcon;
    QString title;
    std::optional<QString> accessibilityIdentifier;
    // The tab's content, for hosts that switch views themselves.
    QPointer<ui::View> tabView;
};

} // namespace preferences
