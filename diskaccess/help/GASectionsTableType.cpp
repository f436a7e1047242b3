/*
 * Maps each row of the illustrated places list to its localized title and its picture. allCases()
 * fixes the row order, localizedName() and iconName() are plain lookups by type, and icon() passes
 * the looked-up name on to GAStyles for loading. No state is kept, so the calls can come in any
 * order.
 */
#include "diskaccess/help/GASectionsTableType.h"

#include "diskaccess/help/GAStyles.h"
#include "diskaccess/strings/GrantAccessHelpViewLocalizable.h"

namespace diskaccess {

// The position in this array is the row number, so kSelectableRow (4) lands on fullDiskAccess. A
// new type needs kCount raised as well: too many entries do not compile, while too few would leave
// the tail zero-filled, which reads as microphone.
std::array<GASectionsTableType, GASectionsTableTypes::kCount> GASectionsTableTypes::allCases()
{
    using T = GASectionsTableType;
    return {T::microphone, T::speechRecognition, T::accessibility, T::inputMonitoring, T::fullDiskAccess,
        T::filesAndFolders, T::screenRecording, T::mediaandAppleMusic, T::homeKit};
}

QString GASectionsTableTypes::localizedName(GASectionsTableType type)
{
    using L = GrantAccessHelpViewLocalizable;
    // There is no default case, so a compiler with switch warnings on can point out a type that
    // was added without a title.
    switch (type) {
    case GASectionsTableType::microphone:
        return L::sectionsTableMicrophone();
    case GASectionsTableType::speechRecognition:
        return L::sectionsTableSpeechRecognition();
    case GASectionsTableType::accessibility:
        return L::sectionsTableAccessibility();
    case GASectionsTableType::inputMonitoring:
        return L::sectionsTableInputMonitoring();
    case GASectionsTableType::fullDiskAccess:
        return L::sectionsTableFullDiskAccess();
    case GASectionsTableType::filesAndFolders:
        return L::sectionsTableFilesAndFolders();
    case GASectionsTableType::screenRecording:
        return L::sectionsTableScreenRecording();
    case GASectionsTableType::mediaandAppleMusic:
        return L::sectionsTableMediaandAppleMusic();
    case GASectionsTableType::homeKit:
        return L::sectionsTableHomeKit();
    }
    // Reached only by a value outside the enum, for instance a cast integer; the title is then a
    // null string.
    return {};
}

QString GASectionsTableTypes::iconName(GASectionsTableType type)
{
    switch (type) {
    case GASectionsTableType::microphone:
        return QStringLiteral("pref_ga_sections_microphone");
    case GASectionsTableType::speechRecognition:
        return QStringLiteral("pref_ga_sections_speech_recognition");
    case GASectionsTableType::accessibility:
        return QStringLiteral("pref_ga_sections_accessibility");
    case GASectionsTableType::inputMonitoring:
        return QStringLiteral("pref_ga_sections_input_monitoring");
    // Two rows share the one folder picture, so a row cannot be told from its icon name alone.
    case GASectionsTableType::fullDiskAccess:
    case GASectionsTableType::filesAndFolders:
        return QStringLiteral("pref_ga_sections_input_folder");
    case GASectionsTableType::screenRecording:
        return QStringLiteral("pref_ga_sections_screen_recording");
    case GASectionsTableType::mediaandAppleMusic:
        return QStringLiteral("pref_ga_sections_media_and_music");
    case GASectionsTableType::homeKit:
        return QStringLiteral("pref_ga_sections_home");
    }
    return {};
}

ui::Image GASectionsTableTypes::icon(GASectionsTableType type)
{
    return GAStyles::image(iconName(type));
}

} // namespace diskaccess
