#pragma once

namespace preferences {

class PreferencesModel;

// The one listener told when the large-application-quit setting changes.
class PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier {
public:
    virtual ~PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier() = default;
    virtual void preferencesModelShouldCleanupMemoryIfLargeAppQuitsValueChanged(PreferencesModel& model) = 0;
};

} // namespace preferences
