#pragma once

#include <functional>
#include <memory>

#include "diskaccess/windows/ZTDiskAccessInstructionPopupWC.h"

namespace ui {
class Window;
}

namespace diskaccess {

// Owns the popup's window, shows it as a queued sheet or on its own, ends it on a close (running
// the completion exactly once) and passes every action on with who opened it.
class ZTDiskAccessInstructionPopupPresenterImpl final : public ZTDiskAccessInstructionPopupWCDelegate {
public:
    explicit ZTDiskAccessInstructionPopupPresenterImpl(
        const ZTDiskAccessInstructionPopupWC::Configurator& configurator);
    explicit ZTDiskAccessInstructionPopupPresenterImpl(std::unique_ptr<ZTDiskAccessInstructionPopupWC> popupWC);
    ~ZTDiskAccessInstructionPopupPresenterImpl() override;

    ZTDiskAccessInstructionPopupDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZTDiskAccessInstructionPopupDelegate* delegate) { m_delegate = delegate; } // not owned
    ZTDiskAccessInstructionPopupWC& popupWC() const { return *m_popupWC; }
    ZTDiskAccessInstructionPopupSource source() const { return m_source; }

    // A parent that is gone shows the popup on its own.
    void present(ui::Window* parent, ZTDiskAccessInstructionPopupSource source, std::function<void()> completion = {});
    void present(ui::Window* parent, std::function<void()> completion = {})
    {
        present(parent, ZTDiskAccessInstructionPopupSource::application, std::move(completion));
    }
    void show(ZTDiskAccessInstructionPopupSource source, std::function<void()> completion = {});
    void show(std::function<void()> completion = {})
    {
        show(ZTDiskAccessInstructionPopupSource::application, std::move(completion));
    }
    bool isShownFreeStanding() const { return m_freeStanding; }

    void instructionPopupWC(const ZTDiskAccessInstructionPopupAction& action) override;

private:
    void afterShowing();

    std::unique_ptr<ZTDiskAccessInstructionPopupWC> m_popupWC;
    ZTDiskAccessInstructionPopupSource m_source = ZTDiskAccessInstructionPopupSource::application;
    std::function<void()> m_completion;
    ZTDiskAccessInstructionPopupDelegate* m_delegate = nullptr;
    bool m_freeStanding = false;
};

} // namespace diskaccess
