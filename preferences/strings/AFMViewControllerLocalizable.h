#pragma once

#include <QString>

namespace preferences {

// Texts of automatic free-up (table "AFMViewControllerLocalizable"), shared by the panel's row
// and the preferences' automation tab. The frequency texts are plural formats of the table.
class AFMViewControllerLocalizable {
public:
    AFMViewControllerLocalizable() = delete;

    static QString automaticalyFreeupTitle();
    static QString frequencyTitle();
    static QString frequency1mTitle();
    static QString frequency40mTitle();
    static QString frequency8hrTitle();
    static QString memoryUsageTitle();
    static QString cpuUsageTitle();
    static QString checkOnDescription();
    static QString freeUpDescription(const QString& frequencyDescription, int memoryUsageLimit, int cpuUsageLimit);
    // The limits' sliders as a screen reader reads them, in the summary's words.
    static QString memoryUsageLimitValue(int memoryUsageLimit);
    static QString cpuUsageLimitValue(int cpuUsageLimit);
    static QString everyPrefixHours(int hours);
    static QString everyPrefixMinutes(int minutes);
    // The form follows the minutes.
    static QString everyPrefixCombined(int hours, int minutes);
};

} // namespace preferences
