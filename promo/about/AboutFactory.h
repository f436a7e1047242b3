#pragma once

#include <memory>

namespace promo {

class PromoModeManager;
class ZTAboutWC;

// Builds the application's About window: its images, text styles, colours and link choices.
class AboutFactory {
public:
    static std::unique_ptr<ZTAboutWC> generateAbout();
    // The same, with the test mode of the given manager deciding the badge.
    static std::unique_ptr<ZTAboutWC> generateAbout(const PromoModeManager& mode);
};

} // namespace promo
