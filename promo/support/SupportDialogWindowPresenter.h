#pragma once

#include <functional>
#include <memory>

namespace promo {

class ZTSupportDialogWC;

// Keeps the one support dialog of the run and shows it, centred on the active screen.
class SupportDialogWindowPresenter {
public:
    using Factory = std::function<std::unique_ptr<ZTSupportDialogWC>()>;

    // Made on first use (which already shows the dialog) and never freed.
    static SupportDialogWindowPresenter& shared();
    explicit SupportDialogWindowPresenter(Factory factory);
    ~SupportDialogWindowPresenter();

    // Whether support mail has an address; the contact command is hidden while not.
    static bool isAvailable();

    ZTSupportDialogWC* vc() const { return m_vc.get(); }
    void showWindow();
    // The dialog window's level; the floating level without a window.
    int level() const;
    void setLevel(int level);

private:
    std::unique_ptr<ZTSupportDialogWC> m_vc;
};

} // namespace promo
