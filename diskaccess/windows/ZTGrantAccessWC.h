#pragma once

#include <memory>

#include "diskaccess/views/ZTGrantAccessVC.h"
#include "diskaccess/windows/GrantAccessWindowBase.h"

namespace diskaccess {

// The general grant-access panel in a window of its own design.
class ZTGrantAccessWC final : public GrantAccessWindowBase {
    Q_OBJECT
public:
    ZTGrantAccessWC();
    ~ZTGrantAccessWC() override;

    ZTGrantAccessVC* grantAccessVC() const { return m_grantAccessVC.get(); }
    // A new panel takes the place of the one before.
    void setupGrantAccessVC(const ZTGrantAccessVC::Configurator& configurator);

private:
    std::unique_ptr<ZTGrantAccessVC> m_grantAccessVC;
    QPointer<ui::View> m_panelView;
};

} // namespace diskaccess
