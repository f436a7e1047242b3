#pragma once

#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/Button.h"

#include <memory>

namespace ui {

// A button that shows a menu of choices and its selected item's title. Choosing an item selects
// it and sends the button's action.
class PopUpButton : public Button {
    Q_OBJECT
public:
    explicit PopUpButton(const Rect& frame = Rect(0, 0, 120, 24), bool pullsDown = false);
    ~PopUpButton() override;

    Menu* menu() const { return m_menu.get(); }
    void setMenu(std::unique_ptr<Menu> menu);
    bool pullsDown() const { return m_pullsDown; }
    void setPullsDown(bool on) { m_pullsDown = on; }

    void addItemWithTitle(const QString& title);
    void addItemsWithTitles(const QStringList& titles);
    void insertItemWithTitle(const QString& title, int index);
    void removeItemAtIndex(int index);
    void removeAllItems();
    int numberOfItems() const { return m_menu->numberOfItems(); }
    QStringList itemTitles() const;
    MenuItem* itemAtIndex(int index) const { return m_menu->itemAtIndex(index); }
    MenuItem* itemWithTitle(const QString& title) const { return m_menu->itemWithTitle(title); }
    MenuItem* lastItem() const { return m_menu->itemAtIndex(numberOfItems() - 1); }

    void selectItem(MenuItem* item);
    void selectItemAtIndex(int index);
    void selectItemWithTitle(const QString& title);
    bool selectItemWithTag(int tag);
    int indexOfSelectedItem() const;
    MenuItem* selectedItem() const;
    QString titleOfSelectedItem() const;

    // Chooses an item as the user would: selects it and sends the action.
    void chooseItemAtIndex(int index);

    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override {}

private:
    void syncTitle();
    void hookItem(MenuItem* item);

    std::unique_ptr<Menu> m_menu;
    QPointer<MenuItem> m_selected;
    bool m_pullsDown;
};

} // namespace ui
