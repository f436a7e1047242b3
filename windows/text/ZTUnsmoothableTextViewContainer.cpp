#include "windows/text/ZTUnsmoothableTextViewContainer.h"

#include "windows/text/AlwaysDrawnUnsmoothableTextView.h"

using namespace controls;

namespace windows {

ZTTextView* ZTUnsmoothableTextViewContainer::makeCustomTextView()
{
    return new ZTCommonCocoaControls::AlwaysDrawnUnsmoothableTextView(ui::Rect(0, 0, 1, 1));
}

} // namespace windows
