#pragma once

#include <QString>

#include <optional>

#include "windows/footer/ZTWeakObjects.h"

namespace windows {

// Which counters the footer shows.
enum class SelectionInfoMode : int { size = 0, count = 1, both = 2 };

// Told by a selection data source that its values changed.
class SelectionInfoListener {
public:
    virtual ~SelectionInfoListener() = default;
    virtual void onSelectionInfoChanged() = 0;
};

// A selection the footer sums up. It tells its listeners (QObjects) about changes.
class SelectionInfo {
public:
    virtual ~SelectionInfo() = default;
    virtual ZTWeakObjects<SelectionInfoListener>& listeners() = 0;
    virtual SelectionInfoMode mode() const = 0;
    virtual int selectedCount() const = 0;
    virtual QString countMetrixText() const = 0;
    // Replaces the word "selected" of the count counter when present.
    virtual std::optional<QString> countStateText() const = 0;
    virtual qint64 selectedSize() const = 0;
    virtual bool showsDashForZeroSize() const = 0;
};

} // namespace windows
