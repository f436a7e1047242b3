#include "diskaccess/windows/ZTDiskAccessWC.h"

namespace diskaccess {

ZTDiskAccessWC::ZTDiskAccessWC() : GrantAccessWindowBase(QStringLiteral("diskAccess"), ui::Size(730, 380)) {}

ZTDiskAccessWC::~ZTDiskAccessWC()
{
    m_diskAccessVC.reset();
}

void ZTDiskAccessWC::setupDiskAccessVC(const ZTDiskAccessVC::Configurator& configurator)
{
    auto panel = std::make_unique<ZTDiskAccessVC>();
    panel->setConfigurator(configurator);
    replaceContentView(m_panelView, panel->view());
    m_diskAccessVC = std::move(panel); // the old panel, already out of the container, goes
}

} // namespace diskaccess
