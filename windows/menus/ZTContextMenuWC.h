#pragma once

#include <QPointer>

#include <optional>
#include <vector>

#include "controls/views/ColoredView.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/app/WindowController.h"
#include "windows/menus/ZTContextMenuModel.h"
#include "windows/menus/ZTContextMenuTableView.h"
#include "windows/menus/ZTContextMenuWCDelegate.h"
#include "windows/menus/ZTContextMenuWindow.h"
#include "windows/menus/ZTMenuScrollView.h"

namespace windows {

// One open custom context menu: its window with the table of rows, and a slightly smaller child
// window behind it that carries the shadow. It sizes and places itself at a screen point, runs
// the chosen row's action and closes.
class ZTContextMenuWC : public ui::WindowController, private ui::TableViewDataSource, private ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr double kDefaultMinWidth = 169;

    ZTContextMenuWC();
    ~ZTContextMenuWC() override;

    ZTContextMenuModel model;
    bool isInAlternativeState = false;
    ui::Color backgroundColor = ui::Color::clear();
    ui::Color borderColor = ui::Color::clear();
    double minWindowSize = kDefaultMinWidth;
    std::optional<double> maxWindowWidth;
    double cornerRadius = 0;

    ZTContextMenuWCDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZTContextMenuWCDelegate* delegate) { m_delegate = delegate; } // weak
    ui::Window* parentWindow() const { return m_parentWindow; }
    void setParentWindow(ui::Window* window) { m_parentWindow = window; }
    double menuTopInset() const { return m_menuTopInset; }
    void setMenuTopInset(double inset);
    double menuBottomInset() const { return m_menuBottomInset; }
    void setMenuBottomInset(double inset);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

    controls::ColoredView* backgroundView() const { return m_backgroundView; }
    ZTContextMenuTableView* tableView() const { return m_tableView; }
    ui::Window* childWindow() const { return m_childWindow; }
    const std::vector<QString>& registeredNibs() const { return m_registeredNibs; }

    void registerNibs(const std::vector<ZTContextMenuDisplayItemPtr>& items);
    void present(ui::Point point, bool pinRightSide, bool centered, bool pinBottom);
    // The window's frame for a point, before the screen's right edge and the 10-point left
    // bound apply (those need the main screen).
    static ui::Rect placement(ui::Point point, ui::Size size, bool pinRightSide, bool centered, bool pinBottom,
        std::optional<ui::Rect> mainScreenFrame);
    // Size of the content for these items.
    ui::Size contentSize() const;

    // Closes the window; the delegate hears of it.
    void closeMenu();

protected:
    void windowDidLoad() override;

private:
    int numberOfRowsInTableView(ui::TableView&) override;
    ui::View* viewForTableColumn(ui::TableView&, const ui::TableColumn*, int row) override;
    ui::TableRowView* rowViewForRow(ui::TableView&, int row) override;
    double heightOfRow(ui::TableView&, int row) override;
    bool shouldSelectRow(ui::TableView&, int row) override;
    void selectionDidChange(ui::TableView&) override;

    void updateLayout();
    void applyLayout();
    void setupAppearance();
    void setupShadowWindow();
    ZTContextMenuDisplayItemPtr visibleItem(int row) const;

    ZTContextMenuWCDelegate* m_delegate = nullptr;
    QPointer<ui::Window> m_parentWindow;
    double m_menuTopInset = 0;
    double m_menuBottomInset = 0;
    double m_borderWidth = 0;
    QPointer<controls::ColoredView> m_backgroundView;
    QPointer<ZTMenuScrollView> m_scrollView;
    QPointer<ZTContextMenuTableView> m_tableView;
    QPointer<ui::Window> m_childWindow;
    std::vector<QString> m_registeredNibs;
    platform::ObserverToken m_resignKeyToken;
    bool m_layoutQueued = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace windows
