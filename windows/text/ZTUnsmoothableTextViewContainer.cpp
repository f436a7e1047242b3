/*
 * Supplies a fresh, parentless text view for the base class to install and size at wake.
 */
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

#include "windows/text/AlwaysDrawnUnsmoothableTextView.h"

ZTTextView* ZTUnsmoothableTextViewContainer::makeCustomTextView()
{
    return new ZTCommonCocoaControls::AlwaysDrawnUnsmoothableTextView(ui::Rect(0, 0, 1, 1));
}
