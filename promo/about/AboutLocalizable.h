/*
 * Stateless access to the window's wording: the methods are static, and two of them take a value
 * to place in their text.
 */
#pragma once

#include <QString>

// Texts of the About window, table "AboutLocalizable" of the shared windows' bundle.
class AboutLocalizable {
public:
    static QString moreApps();
    static QString copyright();
    static QString credits();
    static QString howToUninstall();
    static QString privacyPolicy();
    static QString termsAndConditions();
    static QString contactUs();
    // Takes the bare application name; the surrounding words come from the looked-up pattern.
    static QString aboutApp(const QString& name);
    static QString versionDescription(const QString& version);
    static QString logoAccessibilityLabel();
    static QString facebookBtnAccessibilityLabel();
    static QString youtubeBtnAccessibilityLabel();
    static QString twitterBtnAccessibilityLabel();
};
