#include "windows/text/ZTUnsmoothableTextViewContainer.h"

#include "windows/text/NSUnsmoothableTextView.h"

ZTTextView* ZTUnsmoothableTextViewContainer::makeCustomTextView()
{
    return new ZTCommonCocoaControls::NSUnsmoothableTextView(ui::Rect(0, 0, 1, 1));
}
