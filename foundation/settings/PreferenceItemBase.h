#pragma once

#include <QString>

namespace foundation {

// What listeners and delegates see of a preference item of any value type.
class PreferenceItemBase {
public:
    virtual ~PreferenceItemBase() = default;
    virtual QString key() const = 0;
};

} // namespace foundation
