#pragma once

#include <QString>

#include <optional>

namespace controls {

// Where the screen reader's focus was in a table before a reload.
struct SavedVOFocus {
    enum class TargetKind { RowSubview, Table, Row };

    int row = 0;
    std::optional<int> column;
    TargetKind targetKind = TargetKind::Table;
    // For a view inside a row: its identifier (absent when it has none) and its class name.
    std::optional<QString> accessibilityIdentifier;
    QString viewClassName;

    friend bool operator==(const SavedVOFocus&, const SavedVOFocus&) = default;
};

} // namespace controls
