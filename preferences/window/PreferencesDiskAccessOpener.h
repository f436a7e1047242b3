#pragma once

#include "diskaccess/sequence/PreferencesOpener.h"

namespace preferences {

// What the disk-access screens open: the preferences window on its access tab. The shell hands
// one to diskaccess::PreferencesOpener::setShared at start-up.
class PreferencesDiskAccessOpener final : public diskaccess::PreferencesOpener {
public:
    void openDiskAccessTab() override;
};

} // namespace preferences
