/*
 * Connects the generic segmented bar to the disk categories and turns left presses into delegate
 * calls. The event filter finds the pressed segment's index, and pressed() then reports a category
 * or, while the placeholder shows, asks for a scan.
 */
#include "diskusage/section/DiskUsageDiagramViewController.h"
#include "diskusage/rows/DiskUsageCategoryColors.h"

#include <QMouseEvent>

const std::vector<DiskUsageCategoryType>& DiagramCategory<DiskUsageCategoryType>::allCases()
{
    // Copied once into a static vector, because the caller gets a reference that must stay valid.
    static const std::vector<DiskUsageCategoryType> cases(
        DiskUsageCategory::allCases.begin(), DiskUsageCategory::allCases.end());
    return cases;
}

std::optional<ui::Color> DiagramCategory<DiskUsageCategoryType>::color(DiskUsageCategoryType category)
{
    return ui::Color::fromQColor(DiskUsageCategory::categoryColor(category));
}

QString DiagramCategory<DiskUsageCategoryType>::name(DiskUsageCategoryType category)
{
    return DiskUsageCategory::categoryName(category);
}

DiskUsageDiagramViewController::DiskUsageDiagramViewController(QObject* parent) : QObject(parent)
{
    view()->installEventFilter(this);
    // Segments get the filter too, as a press on a child does not have to reach the bar. Just the
    // subviews present at this moment are covered.
    for (ui::View* sub : view()->subviews())
        sub->installEventFilter(this);
}

void DiskUsageDiagramViewController::setDelegate(QObject* owner, DiskUsageCategoryDelegate* delegate)
{
    m_owner = owner;
    m_delegate = delegate;
}

void DiskUsageDiagramViewController::showCategory(DiskUsageCategoryType category)
{
    if (auto* d = delegate())
        d->diskUsageCategoryCertainCategoryShowed(DiskUsageCategory::rawValue(category));
}

void DiskUsageDiagramViewController::pressed(int categoryIndex)
{
    // A segment announces its category at the press; the placeholder has none.
    if (!isDummy()) {
        // An index that matches no category gives no value, and the press is dropped.
        if (auto category = DiskUsageCategory::fromRawValue(categoryIndex))
            showCategory(*category);
        return;
    }
    if (auto* d = delegate())
        d->diskUsageCategoryScanStarted();
}

bool DiskUsageDiagramViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    // A press a segment lets through reaches the bar as well: count it once.
    const std::pair<const QEvent*, quint64> press(event, static_cast<QMouseEvent*>(event)->timestamp());
    // The address alone could be reused by a later event, so the timestamp is compared as well.
    if (m_lastPress && *m_lastPress == press)
        return false;
    m_lastPress = press;
    int index = -1;
    if (auto* segment = qobject_cast<UniversalDiagramSegmentView*>(watched); segment && !segment->isDummy())
        index = segment->categoryIndex();
    // A press on the bar beside the segments keeps -1: it is ignored while real sizes show, but
    // starts a scan on the placeholder.
    if (index >= 0 || isDummy())
        pressed(index);
    return false;
}
