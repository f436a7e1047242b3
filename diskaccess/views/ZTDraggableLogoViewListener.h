#pragma once

namespace diskaccess {

// Told about drags of the application's logo.
class ZTDraggableLogoViewListener {
public:
    virtual ~ZTDraggableLogoViewListener() = default;
    virtual void logoDragDidBegin() = 0;
    // The drag ended (taken, refused or dropped nowhere) and access is granted at this moment.
    virtual void logoDragDidEndWithAccess() = 0;
};

} // namespace diskaccess
