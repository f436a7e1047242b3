#pragma once

#include <QString>

namespace preferences {

// Texts of the panel and the status item (table "PanelWindowLocalizable").
class PanelWindowLocalizable {
public:
    PanelWindowLocalizable() = delete;

    static QString memoryUsageTitle();
    static QString heavyApplications();
    static QString freeUpBtnTitle();
    // The looked-up text followed by "..." in every language.
    static QString cleaningBtnTitle();
    static QString usedCategory();
    static QString freeCategory();
    static QString statusItemTooltip(const QString& appName, const QString& usedMemory, const QString& freeMemory);
    static QString memoryUsedLabel(const QString& usedMemory, const QString& totalMemory);
    static QString memoryCleaned(const QString& cleanedSize, const QString& cleaningTime);
    // Names of the image buttons, for screen readers.
    static QString closeButtonAccessibilityLabel();
    static QString settingsButtonAccessibilityLabel();
};

} // namespace preferences
