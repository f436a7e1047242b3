#pragma once

#include <QString>

// The maker's social pages that the About window links to: full HTTPS addresses, settings of
// the bundle ("ZTAboutFacebookURL", "ZTAboutYouTubeURL", "ZTAboutXURL"), empty by default.
// The maker's own pages are built on the link attribution's web host.
struct AboutLinkSettings {
    static constexpr const char* kFacebookKey = "ZTAboutFacebookURL";
    static constexpr const char* kYouTubeKey = "ZTAboutYouTubeURL";
    static constexpr const char* kXKey = "ZTAboutXURL";

    QString facebook;
    QString youtube;
    QString twitter;

    static AboutLinkSettings fromBundle();
    // The settings in use: the bundle's until a host or a test sets others.
    static const AboutLinkSettings& current();
    static void setCurrent(AboutLinkSettings settings);
    static void resetToBundle();
};
