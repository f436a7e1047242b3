#pragma once

#include <QString>

namespace preferences {

// Texts of the free-up notice and the recommendation mail (table "ShellTextsLocalizable").
class ShellTextsLocalizable {
public:
    ShellTextsLocalizable() = delete;

    static QString memoryCleanedNotificationText(const QString& cleanedSize);
    static QString recommendMailSubject();
    static QString recommendMailBody(const QString& appName, const QString& productLink);
};

} // namespace preferences
