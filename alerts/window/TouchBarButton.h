#pragma once

#include <QString>

#include <optional>

namespace alerts {

// What one touch bar item of an alert shows: there is no touch bar hardware here, so the item
// is a record of its identifier, title, hidden state and bezel.
struct TouchBarButton {
    std::optional<QString> tbItemIdentifier;
    QString title;
    bool hidden = false;
    // The system blue bezel of the default item.
    bool blueBezel = false;
};

} // namespace alerts
