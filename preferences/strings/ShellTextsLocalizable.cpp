/*
 * Supplies the text of the notice after a clean-up and the subject and body of a recommendation
 * mail, all from one shared StringTable. The methods only produce text; showing the notice and
 * opening the mail are up to the caller.
 */
#include "preferences/strings/ShellTextsLocalizable.h"

#include "preferences/strings/StringTable.h"

namespace preferences {

namespace {
const StringTable& table()
{
    static const StringTable t(QStringLiteral("ShellTextsLocalizable"));
    return t;
}
} // namespace

// The size comes with its unit: "2 GB" gives "2 GB of RAM have been cleaned just now."
QString ShellTextsLocalizable::memoryCleanedNotificationText(const QString& cleanedSize)
{
    return table().format(QStringLiteral("MemoryCleanedNotificationText"),
        QStringLiteral("%@ of RAM have been cleaned just now."), {cleanedSize});
}

QString ShellTextsLocalizable::recommendMailSubject()
{
    return table().text(
        QStringLiteral("RecommendMailSubject"), QStringLiteral("I recommend to try this app for your computer"));
}

// Plain text with line breaks, not yet encoded for use in a link. The name fills the first
// placeholder and the product link the second.
QString ShellTextsLocalizable::recommendMailBody(const QString& appName, const QString& productLink)
{
    return table().format(QStringLiteral("RecommendMailBody"),
        QStringLiteral(
            "Hi,\nI've found a great application to free up RAM and speed up a computer. It's called %1$@ and it's developed by Zeltrano.\nI thought you might like it.\nIt's free.\n\nHere is more - %2$@"),
        {appName, productLink});
}

} // namespace preferences
