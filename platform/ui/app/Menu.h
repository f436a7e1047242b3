#pragma once

#include "platform/ui/app/MenuItem.h"
#include "platform/ui/views/Geometry.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMenu;
class QWidget;

namespace ui {
class View;
}

namespace ui {

// A menu: an ordered list of items it owns. Shown as a Qt menu built afresh each time it opens.
enum class MenuKind { Context, DropDown };

class Menu : public QObject {
    Q_OBJECT
public:
    explicit Menu(const QString& title = {});
    ~Menu() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    int numberOfItems() const { return int(m_items.size()); }
    const std::vector<MenuItem*>& items() const { return m_items; }
    MenuItem* itemAtIndex(int index) const;
    MenuItem* itemWithTag(int tag) const;
    MenuItem* itemWithTitle(const QString& title) const;
    int indexOfItem(const MenuItem* item) const;
    int indexOfItemWithTag(int tag) const;

    MenuItem* addItem(std::unique_ptr<MenuItem> item);
    MenuItem* addItemWithTitle(const QString& title, Action action, const QString& keyEquivalent = {});
    MenuItem* addSeparator();
    MenuItem* insertItem(std::unique_ptr<MenuItem> item, int index);
    // Hands the item back to the caller; nothing when it is not in this menu.
    std::unique_ptr<MenuItem> removeItem(MenuItem* item);
    std::unique_ptr<MenuItem> removeItemAtIndex(int index);
    void removeAllItems();

    // Items are enabled by their validator when auto-enabling is on (the default).
    bool autoenablesItems() const { return m_autoenables; }
    void setAutoenablesItems(bool on) { m_autoenables = on; }
    // The narrowest the menu opens (a pop-up button's list is at least as wide as the button).
    double minimumWidth() const { return m_minimumWidth; }
    void setMinimumWidth(double points) { m_minimumWidth = points; }
    void setItemValidator(std::function<bool(MenuItem&)> validator) { m_validator = std::move(validator); }
    // Called before the menu is shown ("menu needs update").
    void setNeedsUpdateHandler(std::function<void(Menu&)> handler) { m_needsUpdate = std::move(handler); }

    // Whether the item can be used now: enabled, visible, and passing the validator.
    bool isItemUsable(MenuItem& item) const;
    void update();

    // Fills a Qt menu with the current items (clearing it first); used each time it opens.
    void fillQMenu(QMenu* menu);
    // Shows the menu at a point of the screen (y up) and waits; true when an item was chosen.
    // A drop-down menu opens from a button, a context menu from a click.
    bool popUpAtScreenLocation(Point location, QWidget* parent = nullptr, MenuKind kind = MenuKind::Context);

    // How the application's menus look: a style sheet given to every Qt menu when it is filled,
    // asked for each time (it may follow the appearance). None: Qt's own look.
    static void setStyleSheetProvider(std::function<QString()> provider);
    // The same at a point of a view (in the view's coordinates), as a context menu.
    bool popUpAtLocation(Point locationInView, View* view);

    // Runs the first usable item (submenus included) whose key equivalent matches the event.
    MenuItem* performKeyEquivalent(const QKeyEvent* event);

Q_SIGNALS:
    void itemChosen(ui::MenuItem* item);

private:
    QString m_title;
    std::vector<MenuItem*> m_items;
    bool m_autoenables = true;
    double m_minimumWidth = 0;
    std::function<bool(MenuItem&)> m_validator;
    std::function<void(Menu&)> m_needsUpdate;
};

} // namespace ui
