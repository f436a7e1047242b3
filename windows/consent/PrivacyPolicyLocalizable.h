#pragma once

#include <QString>

namespace windows {

// The consent windows' texts, from the table "PrivacyPolicyLocalizable" of the shared windows'
// bundle, with the English texts as defaults.
class PrivacyPolicyLocalizable {
public:
    static QString welcomeTitleWithAppName(const QString& appName);
    // Tagged: <privacyPolicyLinkTag>…</privacyPolicyLinkTag>.
    static QString descriptionText();
    // Tagged: <termsOfServiceLinkTag>…</termsOfServiceLinkTag>.
    static QString termsText();
    static QString checkboxHint();
    // Begins with a no-break space.
    static QString checkboxTitle();
    static QString accept();
    static QString quit();
};

} // namespace windows
