#pragma once

#include <optional>

#include "controls/fx/SavedVOFocus.h"

namespace ui {
class TableView;
class View;
} // namespace ui

namespace controls {

// Table reloads that keep the screen reader on the matching element of the rebuilt table.
// Nothing special happens while no screen reader runs.
class TableViewVoiceOverFocus {
public:
    TableViewVoiceOverFocus() = delete;

    // Saves the focus on the table, then reloads; restoreSavedVoiceOverFocus puts it back.
    static void reloadDataSavingVoiceOverFocus(ui::TableView& table);
    // Saves the focus, reloads and restores it at once: the reload tables use.
    static void reloadDataPreservingVoiceOverFocus(ui::TableView& table);
    static void restoreSavedVoiceOverFocus(ui::TableView& table);

    static std::optional<SavedVOFocus> captureFocus(ui::TableView& table);
    static std::optional<SavedVOFocus> savedFocus(const ui::TableView& table);
    static void storeFocus(ui::TableView& table, const std::optional<SavedVOFocus>& focus);
    static void restoreFocus(ui::TableView& table, const SavedVOFocus& focus);

private:
    static std::optional<SavedVOFocus> classify(ui::TableView& table, ui::View* view);
};

} // namespace controls
