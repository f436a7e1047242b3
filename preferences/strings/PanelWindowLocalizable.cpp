/*
 * Supplies the texts of the panel, its memory diagram and the status item's tooltip from one
 * shared StringTable. Fixed labels are returned as looked up, while templates receive sizes, names
 * and times that the caller has already turned into text. The keys follow the table's own naming
 * and cannot be derived from the method names.
 */
#include "preferences/strings/PanelWindowLocalizable.h"

#include "preferences/strings/StringTable.h"

namespace preferences {

namespace {
const StringTable& table()
{
    static const StringTable t(QStringLiteral("PanelWindowLocalizable"));
    return t;
}
} // namespace

QString PanelWindowLocalizable::memoryUsageTitle()
{
    return table().text(QStringLiteral("Memory_usage"), QStringLiteral("Memory Usage"));
}

QString PanelWindowLocalizable::heavyApplications()
{
    return table().text(QStringLiteral("Heavy_applications"), QStringLiteral("Heavy applications"));
}

QString PanelWindowLocalizable::freeUpBtnTitle()
{
    return table().text(QStringLiteral("Clean_up_memory_button_title"), QStringLiteral("Free up memory"));
}

// The dots are added after the lookup, so the table's entry must not contain them: "Cleaning"
// becomes "Cleaning...".
QString PanelWindowLocalizable::cleaningBtnTitle()
{
    return table().text(QStringLiteral("Clean_up_memory_button_stateCleaning"), QStringLiteral("Cleaning"))
        + QStringLiteral("...");
}

QString PanelWindowLocalizable::usedCategory()
{
    return table().text(QStringLiteral("Memory_usage_diagram_used_category"), QStringLiteral("Used"));
}

QString PanelWindowLocalizable::freeCategory()
{
    return table().text(QStringLiteral("Memory_usage_diagram_free_category"), QStringLiteral("Free"));
}

// One text of three lines. The numbers in the placeholders tie each value to its argument, so a
// translation may reorder the lines; the argument order here must still stay name, used, free.
QString PanelWindowLocalizable::statusItemTooltip(
    const QString& appName, const QString& usedMemory, const QString& freeMemory)
{
    return table().format(QStringLiteral("Status_item_tooltip_template"),
        QStringLiteral("%1$@\nUsed memory: %2$@\nFree memory: %3$@"), {appName, usedMemory, freeMemory});
}

// With "6 GB" and "16 GB" the English reads "6 GB used of 16 GB"; the second value is the total,
// not the free memory.
QString PanelWindowLocalizable::memoryUsedLabel(const QString& usedMemory, const QString& totalMemory)
{
    return table().format(
        QStringLiteral("Used_memory_template"), QStringLiteral("%1$@ used of %2$@"), {usedMemory, totalMemory});
}

// The second argument follows "at", so it has to be a point in time and not a duration: "2 GB" and
// "10:15" give "2 GB cleaned at 10:15".
QString PanelWindowLocalizable::memoryCleaned(const QString& cleanedSize, const QString& cleaningTime)
{
    return table().format(
        QStringLiteral("Cleaned_memory_template"), QStringLiteral("%1$@ cleaned at %2$@"), {cleanedSize, cleaningTime});
}

QString PanelWindowLocalizable::closeButtonAccessibilityLabel()
{
    return table().text(QStringLiteral("Close_button_accessibility_label"), QStringLiteral("Close"));
}

QString PanelWindowLocalizable::settingsButtonAccessibilityLabel()
{
    return table().text(QStringLiteral("Settings_button_accessibility_label"), QStringLiteral("Settings"));
}

} // namespace preferences
