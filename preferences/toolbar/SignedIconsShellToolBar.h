/*
 * Declares the adapter between the shell's toolbar interface and the icon toolbar's controller. It
 * owns the controller and forwards to it, and is also the controller's delegate, so a selection
 * made by a click or by setSelectedIndex returns along the same path to the shell.
 */
#pragma once

#include <QObject>

#include <memory>

#include "preferences/toolbar/SignedIconsToolBarDelegate.h"
#include "preferences/toolbar/SignedIconsToolBarViewController.h"
#include "windows/preferencesshell/PreferencesShellToolBar.h"

namespace preferences {

// The icon-over-title toolbar as the common preferences shell takes it.
class SignedIconsShellToolBar final : public QObject,
                                      public windows::PreferencesShellToolBar,
                                      public SignedIconsToolBarDelegate {
    Q_OBJECT
public:
    explicit SignedIconsShellToolBar(std::unique_ptr<SignedIconsToolBarViewController> toolBar);
    ~SignedIconsShellToolBar() override;

    SignedIconsToolBarViewController& toolBar() const { return *m_toolBar; }

    ui::View* view() override { return m_toolBar->view(); }
    void setDelegate(windows::PreferencesShellToolBarDelegate* delegate) override { m_delegate = delegate; }
    // Counts the item controllers, which exist once view() has been called; before that it is 0,
    // even though tab() can already find the items.
    int itemCount() const override { return m_toolBar->itemCount(); }
    Tab tab(int index) const override;
    std::optional<int> selectedIndex() const override { return m_toolBar->selectedIndex(); }
    void setSelectedIndex(std::optional<int> index) override { m_toolBar->setSelectedIndex(index); }
    // Takes a std::shared_ptr to a SignedIconsToolBarItemStateConfigurator (or to the application's
    // configurator); anything else is ignored.
    void setItemConfigurator(const std::any& configurator) override;

    void toolBarDidSelectItemAt(SignedIconsToolBarViewController&, std::optional<int> index) override;

private:
    std::unique_ptr<SignedIconsToolBarViewController> m_toolBar;
    // Not owned and not guarded: it must outlive this object or be reset with
    // setDelegate(nullptr).
    windows::PreferencesShellToolBarDelegate* m_delegate = nullptr;
};

} // namespace preferences
