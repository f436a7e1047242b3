#pragma once

namespace windows {

class ZTMediaResourcesRemoveDialogWC;

// Receives the choice in the removal dialog: Continue (true) or Skip and the close button
// (false), with the check box's state.
class ZTMediaResourcesRemoveDialogWCListener {
public:
    virtual ~ZTMediaResourcesRemoveDialogWCListener() = default;
    virtual void mediaResourcesRemoveDialog(
        ZTMediaResourcesRemoveDialogWC& dialog, bool didChooseContinue, bool dontShowAgain)
        = 0;
};

} // namespace windows
