#include "app/processes/ProcessTableModel.h"

#include <QFileInfo>

#include "app/processes/ProcessTableViewLocalizable.h"
#include "foundation/text/ByteCountFormatterExtension.h"
#include "platform/desktop/DesktopEntry.h"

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
            if (remembered.isEqualsToParameters(rows[i].name, rows[i].pid)) {
                index = int(i);
                break;
            }
        }
    }
    m_rows = std::move(rows);
    m_selected = index;
    m_hasList = true;
}

QString ProcessTableModel::displayName(const ProcessRow& row)
{
    if (!row.name.isEmpty())
        return row.name;
    if (!row.url.isEmpty()) {
        if (const auto entry = platform::GioDesktopEntryRegistry::readFile(row.url); entry && !entry->name.isEmpty())
            return entry->name;
        const QString base = QFileInfo(row.url).completeBaseName();
        if (!base.isEmpty())
            return base;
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
