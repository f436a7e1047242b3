#pragma once

// A spinner a dialog can start and stop.
class ZTCustomSpinner {
public:
    virtual ~ZTCustomSpinner() = default;
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
};
