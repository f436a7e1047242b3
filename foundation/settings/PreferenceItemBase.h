#pragma once

#include <QString>

// What listeners and delegates see of a preference item of any value type.
class PreferenceItemBase {
public:
    virtual ~PreferenceItemBase() = default;
    virtual QString key() const = 0;
};
