#pragma once

#include <QStringList>

namespace promo {

// The localisations a downloader tries, best first: "de_DE", "de", "en_US", "en", … from the
// user's preferred languages.
class LocalizationOrder {
public:
    static QStringList identifiersToBeIteratedByHTMLDownloader();
    static QStringList identifiers(const QStringList& preferredLanguages);
    // Test seam; an empty list restores the system's.
    static void setPreferredLanguagesOverride(const QStringList& languages);
};

} // namespace promo
