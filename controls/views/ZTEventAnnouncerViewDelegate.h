#pragma once

namespace controls {

class ZTEventAnnouncerView;

// Told of the changes of an event announcer view; every method is optional.
class ZTEventAnnouncerViewDelegate {
public:
    virtual ~ZTEventAnnouncerViewDelegate() = default;
    virtual void isInKeyWindowChanged(ZTEventAnnouncerView&) {}
    virtual void isHoveredChanged(ZTEventAnnouncerView&) {}
    virtual void isPressedChanged(ZTEventAnnouncerView&) {}
    virtual void shouldSelect(ZTEventAnnouncerView&) {}
};

} // namespace controls
