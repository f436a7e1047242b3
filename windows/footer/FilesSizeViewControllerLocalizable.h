#pragma once

#include <QString>

namespace windows {

// The footer's texts, from the table "FilesSizeViewControllerLocalizable" of the shared windows'
// bundle, with the English texts as defaults.
class FilesSizeViewControllerLocalizable {
public:
    static QString selectedLabel();
    static QString fileLabel();
    static QString selectedSizeAccessibilityLabel();
    static QString selectedCountAccessibilityLabel();
    // The English forms hold no placeholder, so the count does not show in them.
    static QString issuesCountLabel(int count);
    static QString itemsCountLabel(int count);
    // "%d task".
    static QString taskLabel(int count);
};

} // namespace windows
