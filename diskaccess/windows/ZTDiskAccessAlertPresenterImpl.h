#pragma once

#include <memory>

#include "diskaccess/windows/ZTDiskAccessAlertWC.h"

namespace ui {
class Window;
}

namespace diskaccess {

// Owns the alert's window, shows it as a queued sheet of a parent window (free-standing when the
// parent is gone, so the alert never counts as shown while nobody sees it), closes it on the
// actions that end it and passes every action on.
class ZTDiskAccessAlertPresenterImpl final : public ZTDiskAccessAlertWCDelegate {
public:
    explicit ZTDiskAccessAlertPresenterImpl(const ZTDiskAccessAlertWC::Configurator& configurator);
    // Tests give the window controller.
    explicit ZTDiskAccessAlertPresenterImpl(std::unique_ptr<ZTDiskAccessAlertWC> alertWC);
    ~ZTDiskAccessAlertPresenterImpl() override;

    ZTDiskAccessAlertDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZTDiskAccessAlertDelegate* delegate) { m_delegate = delegate; } // not owned
    ZTDiskAccessAlertWC& alertWC() const { return *m_alertWC; }

    void present(ui::Window* parent);
    bool isShownFreeStanding() const { return m_freeStanding; }

    void diskAccessAlertWC(const ZTDiskAccessAlertAction& action) override;

private:
    void closeAlert();

    std::unique_ptr<ZTDiskAccessAlertWC> m_alertWC;
    ZTDiskAccessAlertDelegate* m_delegate = nullptr;
    bool m_freeStanding = false;
};

} // namespace diskaccess
