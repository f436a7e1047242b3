#include "app/panel/DiskUsagePanelSection.h"

#include <QEvent>

#include "diskusage/access/DiskAccessRestoreManager.h"
#include "diskusage/section/DiskUsageSectionFactory.h"
#include "foundation/logging/Logger.h"
#include "platform/ui/layers/AnimationClock.h"

DiskUsagePanelSection::DiskUsagePanelSection(std::unique_ptr<DiskUsageSectionVC> section)
    : m_section(std::move(section)), m_host(new ui::View(ui::Rect(0, 0, 300, height())))
{
    ui::View* v = m_section->view();
    m_host->addSubview(v);
    ui::Constraint::activate({
        v->topAnchor().constraintEqualToAnchor(m_host->topAnchor()),
        v->leadingAnchor().constraintEqualToAnchor(m_host->leadingAnchor()),
        v->trailingAnchor().constraintEqualToAnchor(m_host->trailingAnchor()),
    });
    m_lastHeight = height();
    v->installEventFilter(this);
    // Height animations move the constraint on the clock's ticks.
    connect(&ui::AnimationClock::shared(), &ui::AnimationClock::ticked, this, [this] { checkHeight(); });
}

void DiskUsagePanelSection::checkHeight()
{
    if (height() == m_lastHeight)
        return;
    m_lastHeight = height();
    if (m_heightChanged)
        m_heightChanged();
}

DiskUsagePanelSection::~DiskUsagePanelSection()
{
    if (m_section && m_section->view())
        m_section->view()->removeEventFilter(this);
    m_section.reset();
    if (m_host && !m_host->parent())
        delete m_host.data();
}

bool DiskUsagePanelSection::askStartUpAccess(const DiskAccessRestoreManager& access)
{
    const bool readable = access.isUserFolderAccessible();
    if (!readable)
        Logger::shared().warning(QStringLiteral("DiskUsage"),
            QStringLiteral("the home folder %1 cannot be read; the disk figures leave it out")
                .arg(access.getUserFolderPath()));
    return readable;
}

std::unique_ptr<DiskUsagePanelSection> DiskUsagePanelSection::createStandard()
{
    askStartUpAccess(DiskAccessRestoreManager::sharedManager());
    return std::make_unique<DiskUsagePanelSection>(DiskUsageSectionFactory::generateDiskUsageSection());
}

double DiskUsagePanelSection::height() const
{
    return m_section->sectionHeightConstraint()->constant();
}

bool DiskUsagePanelSection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_section->view())
        checkHeight();
    return QObject::eventFilter(watched, event);
}
