#pragma once

#include <QUrl>

namespace windows {

class ZTTextViewContainer;

// Receives link clicks of a text container.
class ZTTextViewContainerDelegate {
public:
    virtual ~ZTTextViewContainerDelegate() = default;
    // True when the click was handled; false lets the text view open the link itself.
    virtual bool onZTTextViewContainerClickedOnLink(ZTTextViewContainer& container, const QUrl& link) = 0;
};

} // namespace windows
