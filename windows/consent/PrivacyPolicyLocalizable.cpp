/*
 * Supplies the consent window's texts by looking up each key in one string table and passing the
 * English wording along as the default. Link tags inside the texts are returned as they stand;
 * ZTPrivacyPolicyWC::setupDescription() turns them into links.
 */
#include "windows/consent/PrivacyPolicyLocalizable.h"

#include "foundation/text/StringFormatter.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace foundation;
using namespace styles;

namespace windows {

namespace {

// Key and default travel together, so a key missing from the table has its English text at hand.
QString lookup(const QString& key, const QString& english)
{
    return ZTCommonCocoaControlsBundle::localizedString(key, QStringLiteral("PrivacyPolicyLocalizable"), english);
}

} // namespace

// The looked-up text is a format: "Welcome to %@" with appName "App" gives "Welcome to App".
QString PrivacyPolicyLocalizable::welcomeTitleWithAppName(const QString& appName)
{
    return StringFormatter::format(lookup(QStringLiteral("welcomeTitle"), QStringLiteral("Welcome to %@")), {appName});
}

// A translation must keep the tag name privacyPolicyLinkTag, since the link is registered under
// exactly that name.
QString PrivacyPolicyLocalizable::descriptionText()
{
    return lookup(QStringLiteral("descriptionIntroText"),
        QStringLiteral("Before we start, please review our policies. \nOur <privacyPolicyLinkTag>Privacy "
                       "Policy</privacyPolicyLinkTag> explains what data we collect and how we protect it."));
}

QString PrivacyPolicyLocalizable::termsText()
{
    return lookup(QStringLiteral("descriptionTermsText"),
        QStringLiteral("Our <termsOfServiceLinkTag>Terms & Conditions</termsOfServiceLinkTag> outline the rules for "
                       "using the app."));
}

QString PrivacyPolicyLocalizable::checkboxHint()
{
    return lookup(QStringLiteral("checkboxHint"), QStringLiteral("Check the box to agree and get started."));
}

// The leading no-break space belongs to the default text only; a translation needs its own.
QString PrivacyPolicyLocalizable::checkboxTitle()
{
    return lookup(QStringLiteral("PrivacyPolicyCheckboxTitle"),
        QStringLiteral("\u00A0I agree to the Privacy Policy and Terms & Conditions"));
}

QString PrivacyPolicyLocalizable::accept()
{
    return lookup(QStringLiteral("Accept"), QStringLiteral("Accept"));
}

QString PrivacyPolicyLocalizable::quit()
{
    return lookup(QStringLiteral("QuitApp"), QStringLiteral("Quit App"));
}

} // namespace windows
