#pragma once

#include <memory>

#include "diskaccess/views/ZTDiskAccessVC.h"
#include "diskaccess/windows/GrantAccessWindowBase.h"

namespace diskaccess {

// The grant-access panel in a window of its own design.
class ZTDiskAccessWC final : public GrantAccessWindowBase {
    Q_OBJECT
public:
    ZTDiskAccessWC();
    ~ZTDiskAccessWC() override;

    ZTDiskAccessVC* diskAccessVC() const { return m_diskAccessVC.get(); }
    // A new panel takes the place of the one before.
    void setupDiskAccessVC(const ZTDiskAccessVC::Configurator& configurator);

private:
    std::unique_ptr<ZTDiskAccessVC> m_diskAccessVC;
    QPointer<ui::View> m_panelView;
};

} // namespace diskaccess
