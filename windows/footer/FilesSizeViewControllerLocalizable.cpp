/*
 * Supplies short labels for selected files and for counts of issues, items and tasks. Each getter
 * passes a key and its English text to lookup, which asks one shared string table; the counting
 * ones go through counted, which then formats the text with the number.
 */
#include "windows/footer/FilesSizeViewControllerLocalizable.h"

#include "foundation/text/StringFormatter.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace foundation;
using namespace styles;

namespace windows {

namespace {

QString lookup(const QString& key, const QString& english)
{
    return ZTCommonCocoaControlsBundle::localizedString(
        key, QStringLiteral("FilesSizeViewControllerLocalizable"), english);
}

// The text is looked up first and formatted afterwards, so a placeholder in a translation can sit
// where its language needs it.
QString counted(const QString& key, const QString& english, int count)
{
    return StringFormatter::format(lookup(key, english), {count});
}

} // namespace

QString FilesSizeViewControllerLocalizable::selectedLabel()
{
    return lookup(QStringLiteral("SelectedLabel"), QStringLiteral("selected"));
}

QString FilesSizeViewControllerLocalizable::fileLabel()
{
    return lookup(QStringLiteral("FileLabel"), QStringLiteral("File"));
}

QString FilesSizeViewControllerLocalizable::selectedSizeAccessibilityLabel()
{
    return lookup(QStringLiteral("SelectedSizeAccessibilityLabel"), QStringLiteral("Selected Size"));
}

QString FilesSizeViewControllerLocalizable::selectedCountAccessibilityLabel()
{
    return lookup(QStringLiteral("SelectedCountAccessibilityLabel"), QStringLiteral("Selected Count"));
}

QString FilesSizeViewControllerLocalizable::issuesCountLabel(int count)
{
    // The key is the same for each count; just the English text changes, to Issue for 1 and Issues
    // for 0 or 2.
    return counted(
        QStringLiteral("IssuesCountLabel"), count == 1 ? QStringLiteral("Issue") : QStringLiteral("Issues"), count);
}

QString FilesSizeViewControllerLocalizable::itemsCountLabel(int count)
{
    return counted(
        QStringLiteral("ItemsCountLabel"), count == 1 ? QStringLiteral("Item") : QStringLiteral("Items"), count);
}

QString FilesSizeViewControllerLocalizable::taskLabel(int count)
{
    return counted(QStringLiteral("TaskCountKey"), QStringLiteral("%d task"), count);
}

} // namespace windows
