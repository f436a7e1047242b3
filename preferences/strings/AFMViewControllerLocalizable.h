#pragma once

#include <QString>

// Texts of automatic free-up, shared by the panel's row and the automation tab (table
// "AFMViewControllerLocalizable"; the plural frequency forms live in the same table).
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
};
