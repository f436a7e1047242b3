#pragma once

#include <memory>

class ZTAboutWC;

// Builds the application's About window: its images, text styles, colours and link choices.
class AboutFactory {
public:
    static std::unique_ptr<ZTAboutWC> generateAbout();
};
