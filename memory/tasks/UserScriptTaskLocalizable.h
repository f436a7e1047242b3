/*
 * Builds the English sentence that tells the user which application wants to make changes.
 */
#pragma once

#include <QString>

namespace memory {

class UserScriptTaskLocalizable {
public:
    static QString makeChangesPromptWithAppName(const QString& appName)
    {
        return QStringLiteral("%1 wants to make changes.").arg(appName);
    }
};

} // namespace memory
