/*
 * Builds a grant-access panel from the given settings and shows its view in the window, swapping
 * the view before the panel it replaces is destroyed.
 */
#include "diskaccess/windows/ZTGrantAccessWC.h"

namespace diskaccess {

ZTGrantAccessWC::ZTGrantAccessWC() : GrantAccessWindowBase(QStringLiteral("grantAccess"), ui::Size(720, 380)) {}

ZTGrantAccessWC::~ZTGrantAccessWC()
{
    m_grantAccessVC.reset();
}

void ZTGrantAccessWC::setupGrantAccessVC(const ZTGrantAccessVC::Configurator& configurator)
{
    auto panel = std::make_unique<ZTGrantAccessVC>();
    panel->setConfigurator(configurator);
    replaceContentView(m_panelView, panel->view());
    m_grantAccessVC = std::move(panel);
}

} // namespace diskaccess
