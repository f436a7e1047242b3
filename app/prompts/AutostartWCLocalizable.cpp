/*
 * Looks up the prompt's texts by key in one string table, passing an English wording with each
 * key, and puts the freed amount into the sentence that reports it.
 */
#include "app/prompts/AutostartWCLocalizable.h"

#include <QVariantList>

#include "foundation/text/StringFormatter.h"
#include "preferences/strings/StringTable.h"

using namespace foundation;
using namespace preferences;

namespace app {

namespace {
const StringTable& table()
{
    // Built at the first lookup and shared by the later ones.
    static const StringTable t(QStringLiteral("AutostartWCLocalizable"));
    return t;
}
} // namespace

QString AutostartWCLocalizable::cleanedMemoryLabel(const QString& cleanedMemory)
{
    // For 1.5 GB the English wording reads "You have cleaned 1.5 GB of memory.", with the part
    // from the amount through "memory" inside the progress tags. The amount goes in as given, so
    // the caller escapes it first.
    const QString format = table().text(QStringLiteral("AutostartWC_CleanedMemoryLabel"),
        QStringLiteral("You have cleaned <progress>%@ of memory</progress>."));
    return StringFormatter::format(format, {cleanedMemory});
}
QString AutostartWCLocalizable::autostartPromptLabel()
{
    return table().text(QStringLiteral("AutostartWC_AutostartPromtLabel"),
        QStringLiteral("Would you like to run Virelle on system startup?"));
}
QString AutostartWCLocalizable::secondaryButtonTitle()
{
    return table().text(QStringLiteral("AutostartWC_SecondaryButtonTitle"), QStringLiteral("No"));
}
QString AutostartWCLocalizable::mainButtonTitle()
{
    return table().text(QStringLiteral("AutostartWC_MainButtonTitle"), QStringLiteral("Yes"));
}
QString AutostartWCLocalizable::preferencesHint()
{
    // The login option lives in our own Settings window, not in the desktop's settings.
    return table().text(QStringLiteral("AutostartWC_PreferencesHintLabelMacOS13OrHigher"),
        QStringLiteral("You can change the option in Virelle's Settings"));
}

} // namespace app
