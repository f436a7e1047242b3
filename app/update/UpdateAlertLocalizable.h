/*
 * Declares static functions that each return one finished alert text, looked up anew on every
 * call, so callers need no object and pass in just the names and versions shown.
 */
#pragma once

#include <QString>

namespace app {

// Texts of the update alerts (table "UpdateAlertLocalizable").
class UpdateAlertLocalizable {
public:
    UpdateAlertLocalizable() = delete;

    static QString updateAvailableMessage(const QString& appName);
    static QString updateAvailableInformative(
        const QString& appName, const QString& newVersion, const QString& current);
    static QString downloadPageButtonTitle();
    static QString remindLaterButtonTitle();
    static QString upToDateMessage();
    static QString upToDateInformative(const QString& appName, const QString& current);
};

} // namespace app
