#pragma once

#include <QString>

#include <array>

#include "platform/ui/drawing/Image.h"

namespace diskaccess {

// The rows of the illustration's places list, in order; row 4 is the folder the steps are about.
enum class GASectionsTableType {
    microphone,
    speechRecognition,
    accessibility,
    inputMonitoring,
    fullDiskAccess,
    filesAndFolders,
    screenRecording,
    mediaandAppleMusic,
    homeKit,
};

struct GASectionsTableTypes {
    static constexpr int kCount = 9;
    static constexpr int kSelectableRow = 4;
    static std::array<GASectionsTableType, kCount> allCases();
    static QString localizedName(GASectionsTableType type);
    static QString iconName(GASectionsTableType type);
    static ui::Image icon(GASectionsTableType type);
};

} // namespace diskaccess
