#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Items grouped by file extension, then by exact size: the "possible duplicates" of the disk
// searchers.
class DuplicateGrouping {
public:
    // Nothing happens without a name or a size.
    void addObject(const QString& item, const QString& name, std::optional<quint64> size);
    // Over every group of two or more: the sum of (items × size) and the number of items.
    void calculateTotalSizeOfDuplicates(quint64* totalSize, quint64* totalCount) const;
    // Groups of two or more, each as its size and items (for logs).
    QList<QPair<quint64, QStringList>> duplicateGroups() const;

private:
    QHash<QString, QHash<quint64, QStringList>> m_groups;
};
