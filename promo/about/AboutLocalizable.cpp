/*
 * Looks up the About window's texts in one table of the common controls bundle. The argument-free
 * methods return what lookup finds, while aboutApp and versionDescription also pass it through
 * StringFormatter to insert a value. Nothing is cached here, so a call does its lookup anew.
 */
#include "promo/about/AboutLocalizable.h"

#include "foundation/text/StringFormatter.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

namespace {

QString lookup(const char* key, const QString& english)
{
    return ZTCommonCocoaControlsBundle::localizedString(
        QString::fromLatin1(key), QStringLiteral("AboutLocalizable"), english);
}

} // namespace

QString AboutLocalizable::moreApps()
{
    return lookup("MoreApps", QStringLiteral("Zeltrano Products"));
}

QString AboutLocalizable::copyright()
{
    return lookup("Copyright", QStringLiteral("Copyright \u00a9 2026 Zeltrano. All rights reserved."));
}

QString AboutLocalizable::credits()
{
    return lookup("Credits", QStringLiteral("Credits"));
}

QString AboutLocalizable::howToUninstall()
{
    return lookup("HowToUninstall", QStringLiteral("How to Uninstall"));
}

QString AboutLocalizable::privacyPolicy()
{
    return lookup("PrivacyPolicy", QStringLiteral("Privacy Policy"));
}

QString AboutLocalizable::termsAndConditions()
{
    return lookup("TermsAndConditions", QStringLiteral("Terms and Conditions"));
}

QString AboutLocalizable::contactUs()
{
    return lookup("ContactUs", QStringLiteral("Contact us"));
}

// The name goes in after the lookup, so a translation may put %@ anywhere; "Notes" in the English
// pattern gives "About Notes".
QString AboutLocalizable::aboutApp(const QString& name)
{
    return StringFormatter::format(lookup("About", QStringLiteral("About %@")), {name});
}

QString AboutLocalizable::versionDescription(const QString& version)
{
    return StringFormatter::format(lookup("Version", QStringLiteral("Version %@")), {version});
}

QString AboutLocalizable::logoAccessibilityLabel()
{
    return lookup("LogoAccessibilityLabel", QStringLiteral("Open Zeltrano Website"));
}

QString AboutLocalizable::facebookBtnAccessibilityLabel()
{
    return lookup("FacebookBtnAccessibilityLabel", QStringLiteral("Open Facebook Page"));
}

QString AboutLocalizable::youtubeBtnAccessibilityLabel()
{
    return lookup("YoutubeBtnAccessibilityLabel", QStringLiteral("Open YouTube Channel"));
}

QString AboutLocalizable::twitterBtnAccessibilityLabel()
{
    return lookup("TwitterBtnAccessibilityLabel", QStringLiteral("Open X Profile"));
}
