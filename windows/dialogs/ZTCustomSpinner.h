#pragma once

// A spinner that its owner starts and stops; how it shows itself is its own business. The
// removal dialog and the disk section both hold one.
class ZTCustomSpinner {
public:
    virtual ~ZTCustomSpinner() = default;
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
};
