/*
 * Gives the two legal pages their addresses through ZTAboutLinks::makerPage, repeating the paths
 * of the matching About cases, so a changed path has to be edited in both places.
 */
#include "windows/links/ZTPrivacyPolicyWindowControllerLinks.h"

#include "windows/links/ZTAboutLinks.h"

std::vector<ZTPrivacyPolicyWindowControllerLinks> ZTPrivacyPolicyWindowControllerLinks::allCases()
{
    return {ZTPrivacyPolicyWindowControllerLinks(termsConditions), ZTPrivacyPolicyWindowControllerLinks(privacyPolicy)};
}

std::optional<QUrl> ZTPrivacyPolicyWindowControllerLinks::url() const
{
    // A case other than termsConditions counts as the privacy policy, here and in the description.
    return ZTAboutLinks::makerPage(
        m_case == termsConditions ? QStringLiteral("/terms-conditions") : QStringLiteral("/privacy-policy"));
}

QString ZTPrivacyPolicyWindowControllerLinks::linkDescription() const
{
    return m_case == termsConditions ? QStringLiteral("Terms & Conditions link")
                                     : QStringLiteral("Privacy Policy link");
}
