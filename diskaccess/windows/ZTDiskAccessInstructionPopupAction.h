/*
 * Carries what happened in the instruction popup as one value, built through the factory
 * functions. The first delegate interface takes the bare action; the second also takes the source,
 * which tells whether the popup belongs to the application or to the alert. Unlike the kind, the
 * two other fields have meaning only for some actions.
 */
#pragma once

namespace diskaccess {

enum class ZTDiskAccessInstructionPopupSource { application, alert };
enum class ZTDiskAccessInstructionPopupCloseReason { accessReceived, closeBtnClicked, closeLabelClicked };

// What the instruction popup reports. didClickOpenSettings is true once its main button was pressed.
struct ZTDiskAccessInstructionPopupAction {
    enum class Kind { dragIcon, close, firstShown, readMore, openSettings };
    Kind kind = Kind::firstShown;
    // Passed in only by dragIcon() and close(). The other factories leave it false, even
    // openSettings().
    bool didClickOpenSettings = false;
    // Read it only for a close; dragIcon() and the rest leave the default here.
    ZTDiskAccessInstructionPopupCloseReason reason = ZTDiskAccessInstructionPopupCloseReason::closeBtnClicked;

    static ZTDiskAccessInstructionPopupAction dragIcon(bool clicked) { return {Kind::dragIcon, clicked}; }
    static ZTDiskAccessInstructionPopupAction close(bool clicked, ZTDiskAccessInstructionPopupCloseReason r)
    {
        return {Kind::close, clicked, r};
    }
    static ZTDiskAccessInstructionPopupAction firstShown() { return {Kind::firstShown}; }
    static ZTDiskAccessInstructionPopupAction readMore() { return {Kind::readMore}; }
    static ZTDiskAccessInstructionPopupAction openSettings() { return {Kind::openSettings}; }
};

class ZTDiskAccessInstructionPopupWCDelegate {
public:
    virtual ~ZTDiskAccessInstructionPopupWCDelegate() = default;
    virtual void instructionPopupWC(const ZTDiskAccessInstructionPopupAction& action) = 0;
};

class ZTDiskAccessInstructionPopupDelegate {
public:
    virtual ~ZTDiskAccessInstructionPopupDelegate() = default;
    virtual void instructionPopup(
        const ZTDiskAccessInstructionPopupAction& action, ZTDiskAccessInstructionPopupSource source)
        = 0;
};

} // namespace diskaccess
