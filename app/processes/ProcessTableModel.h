#pragma once

#include <QString>

#include <vector>

#include "app/processes/ProcessRowPresentation.h"
#include "memory/processes/ProcessRow.h"

namespace app {

// The rows of the process table and its one selected row, which follows its process (same
// name and pid) across refreshes and is dropped when that process is gone.
class ProcessTableModel {
public:
    const std::vector<memory::ProcessRow>& rows() const { return m_rows; }
    int selectedRow() const { return m_selected; }
    // Outside the list selects nothing.
    void select(int row) { m_selected = row >= 0 && row < int(m_rows.size()) ? row : -1; }
    const memory::ProcessRow* row(int index) const
    {
        return index >= 0 && index < int(m_rows.size()) ? &m_rows[size_t(index)] : nullptr;
    }

    // Taken on the main thread before the list is asked for.
    ProcessRowPresentation rememberSelection() const;
    // The new rows, in the order received, and the remembered row's new place.
    void apply(std::vector<memory::ProcessRow> rows, const ProcessRowPresentation& remembered);
    bool hasList() const { return m_hasList; }

    // The name a row shows: its name, else the entry file's display name, else "Unknown".
    static QString displayName(const memory::ProcessRow& row);
    // Memory sizes in units of 1,024, as everywhere else; empty without a size.
    static QString sizeText(const memory::ProcessRow& row);

private:
    std::vector<memory::ProcessRow> m_rows;
    int m_selected = -1;
    bool m_hasList = false;
};

} // namespace app
