/*
 * Carries the selection over a list refresh and turns rows into display text. The selection is
 * remembered as an identity, not an index, because the order by size changes between lists;
 * `apply` looks that identity up in the new rows.
 */
#include "app/processes/ProcessTableModel.h"

#include "app/processes/ProcessTableViewLocalizable.h"
#include "foundation/text/ByteCountFormatterExtension.h"
#include "foundation/threads/DisplayNameCacher.h"

using namespace foundation;
using namespace memory;

namespace app {

ProcessRowPresentation ProcessTableModel::rememberSelection() const
{
    ProcessRowPresentation p;
    if (const ProcessRow* selected = row(m_selected))
        p.configure(selected->name, selected->pid);
    return p;
}

void ProcessTableModel::apply(std::vector<ProcessRow> rows, const ProcessRowPresentation& remembered)
{
    int index = -1;
    if (remembered.isHasSelectedProcess) {
        for (size_t i = 0; i < rows.size(); ++i) {
            // With "Editor", pid 500, selected at row 2 and now found at row 0, the selection
            // becomes 0. A different process that reuses the pid under another name does not
            // match. No match leaves -1.
            if (remembered.isEqualsToParameters(rows[i].name, rows[i].pid)) {
                index = int(i);
                break;
            }
        }
    }
    // The search has to come before this move, which takes the rows away from the parameter.
    m_rows = std::move(rows);
    m_selected = index;
    m_hasList = true;
}

QString ProcessTableModel::displayName(const ProcessRow& row)
{
    if (!row.name.isEmpty())
        return row.name;
    if (!row.url.isEmpty()) {
        // The name a file browser shows, cached for the run; an entry's ".desktop" stays hidden,
        // as a bundle's extension is.
        QString shown = DisplayNameCacher::shared().displayName(row.url);
        // "Editor.desktop" has 14 characters and loses 8, leaving "Editor". A name that is nothing
        // but the suffix becomes empty and falls through to the unknown name.
        if (shown.endsWith(QLatin1String(".desktop")))
            shown.chop(int(qstrlen(".desktop")));
        if (!shown.isEmpty())
            return shown;
    }
    return ProcessTableViewLocalizable::unknownAppName();
}

QString ProcessTableModel::sizeText(const ProcessRow& row)
{
    if (!row.size)
        return QString();
    return ByteCountFormatterExtension::localizedSize(
        *row.size, ByteCountFormatter::CountStyle::Memory, true, true, false, false);
}

} // namespace app
