#pragma once

#include <QObject>
#include <QPointer>

#include "diskusage/diagram/UniversalDiagramViewController.h"
#include "diskusage/model/DiskUsageCategoryType.h"
#include "diskusage/rows/DiskUsageCategoryDelegate.h"

namespace diskusage {

template <>
struct DiagramCategory<DiskUsageCategoryType> {
    static const std::vector<DiskUsageCategoryType>& allCases();
    static std::optional<ui::Color> color(DiskUsageCategoryType category);
    static QString name(DiskUsageCategoryType category);
};

// The segmented bar of the disk section: a press on a segment asks for its category, a press
// anywhere while the placeholder shows asks for a scan. The delegate is not owned: the section
// owns this controller.
class DiskUsageDiagramViewController : public QObject, public UniversalDiagramViewController<DiskUsageCategoryType> {
    Q_OBJECT
public:
    explicit DiskUsageDiagramViewController(QObject* parent = nullptr);

    // Held weakly through `owner`, the delegate's QObject.
    void setDelegate(QObject* owner, DiskUsageCategoryDelegate* delegate);
    DiskUsageCategoryDelegate* delegate() const { return m_owner ? m_delegate : nullptr; }

    void showCategory(DiskUsageCategoryType category);
    // A press on the bar or one of its segments (the placeholder's index is -1).
    void pressed(int categoryIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> m_owner;
    DiskUsageCategoryDelegate* m_delegate = nullptr;
    std::optional<std::pair<const QEvent*, quint64>> m_lastPress;
};

} // namespace diskusage
