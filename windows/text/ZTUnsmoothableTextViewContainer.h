#pragma once

#include "windows/text/ZTTextViewContainer.h"

namespace windows {

// A text container whose text is drawn without font smoothing.
class ZTUnsmoothableTextViewContainer : public ZTTextViewContainer {
    Q_OBJECT
public:
    using ZTTextViewContainer::ZTTextViewContainer;

protected:
    // A new view each time it is asked (the container asks once, at wake).
    controls::ZTTextView* makeCustomTextView() override;
};

} // namespace windows
