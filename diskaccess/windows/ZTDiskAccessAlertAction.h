/*
 * Carries what happened in the alert as one small value, built through the factory functions. The
 * window controller reports it through the first delegate interface, and the presenter passes it
 * on through the second. The reason has meaning only for a close; for the other kinds it keeps its
 * default.
 */
#pragma once

namespace diskaccess {

enum class ZTDiskAccessAlertCloseReason { accessReceived, closeBtnClicked, closeLabelClicked };

// What the access-missing alert reports: its end (with the reason), its showing, a link click in
// the message, and the main button.
struct ZTDiskAccessAlertAction {
    enum class Kind { close, shown, readMore, openSettings };
    Kind kind = Kind::shown;
    ZTDiskAccessAlertCloseReason reason = ZTDiskAccessAlertCloseReason::closeBtnClicked;

    static ZTDiskAccessAlertAction close(ZTDiskAccessAlertCloseReason r) { return {Kind::close, r}; }
    static ZTDiskAccessAlertAction shown() { return {Kind::shown}; }
    static ZTDiskAccessAlertAction readMore() { return {Kind::readMore}; }
    static ZTDiskAccessAlertAction openSettings() { return {Kind::openSettings}; }
    // The reason counts only between two closes: close(accessReceived) differs from
    // close(closeBtnClicked), while two readMore() values are equal.
    friend bool operator==(const ZTDiskAccessAlertAction& a, const ZTDiskAccessAlertAction& b)
    {
        return a.kind == b.kind && (a.kind != Kind::close || a.reason == b.reason);
    }
};

class ZTDiskAccessAlertWCDelegate {
public:
    virtual ~ZTDiskAccessAlertWCDelegate() = default;
    virtual void diskAccessAlertWC(const ZTDiskAccessAlertAction& action) = 0;
};

class ZTDiskAccessAlertDelegate {
public:
    virtual ~ZTDiskAccessAlertDelegate() = default;
    virtual void diskAccessAlert(const ZTDiskAccessAlertAction& action) = 0;
};

} // namespace diskaccess
