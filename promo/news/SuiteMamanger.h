#pragma once

namespace promo {

// Whether this application runs as the suite edition: the bundle's "ZTP_KEY_Suite" copied into
// the user defaults on first use, else the stored value, else no.
class SuiteMamanger {
public:
    static bool isGorvath();
    static void setIsGorvath(bool value);
    // Test seam: forget the value held for the run.
    static void reset();
};

} // namespace promo
