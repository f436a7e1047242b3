#pragma once

#include <QString>

namespace promo {

// Texts of the rate dialog, table "RateDialogWCLocalizable" of the main bundle.
class RateDialogWCLocalizable {
public:
    static QString rateDialogWCTitleWithAppName(const QString& appName, const QString& version);
    static QString rateDialogMessageWithAppName(const QString& appName);
    // The size text wrapped in the tag: "<tag>size</tag>".
    static QString rateDialogCleanedSpaceLabelWithSpace(const QString& space, const QString& tag);
};

} // namespace promo
