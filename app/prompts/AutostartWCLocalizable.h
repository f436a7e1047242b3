#pragma once

#include <QString>

namespace app {

// Texts of the autostart prompt (table "AutostartWCLocalizable").
class AutostartWCLocalizable {
public:
    AutostartWCLocalizable() = delete;
    // Tagged: the amount sits in <progress>…</progress>.
    static QString cleanedMemoryLabel(const QString& cleanedMemory);
    static QString autostartPromptLabel();
    static QString secondaryButtonTitle();
    static QString mainButtonTitle();
    static QString preferencesHint();
};

} // namespace app
