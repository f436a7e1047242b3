/*
 * Holds the data of one menu command in fields that a menu or the program reads when it needs
 * them. Setters only store and the class declares no signals, so whoever displays an item must
 * read it again to see a change. Key and modifiers sit together in one KeyEquivalent, target and
 * action in one TargetAction. The item owns its submenu, but finds its own menu through the
 * QObject parent.
 */
#pragma once

#include "platform/ui/app/KeyEquivalent.h"
#include "platform/ui/controls/ControlState.h"
#include "platform/ui/controls/TargetAction.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace ui {

class Menu;

// One command of a menu: title, key equivalent, target/action, tag, state, submenu.
class MenuItem : public QObject {
    Q_OBJECT
public:
    explicit MenuItem(const QString& title = {}, Action action = {}, const QString& keyEquivalent = {});
    // Defined in the source file because destroying m_submenu needs the complete Menu type, which
    // is only declared here.
    ~MenuItem() override;

    static std::unique_ptr<MenuItem> separatorItem();
    bool isSeparatorItem() const { return m_separator; }

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    QString keyEquivalent() const { return m_key.key; }
    // Replaces the key alone; the modifier mask stays as it was.
    void setKeyEquivalent(const QString& key) { m_key.key = key; }
    unsigned keyEquivalentModifierMask() const { return m_key.modifiers; }
    void setKeyEquivalentModifierMask(unsigned mask) { m_key.modifiers = mask; }
    const KeyEquivalent& keyEquivalentSpec() const { return m_key; }

    QObject* target() const { return m_action.target(); }
    void setTarget(QObject* target) { m_action.setTarget(target); }
    void setAction(Action action) { m_action.setAction(std::move(action)); }
    bool hasAction() const { return m_action.hasAction(); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    ControlStateValue state() const { return m_state; }
    void setState(ControlStateValue state) { m_state = state; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    QIcon image() const { return m_image; }
    void setImage(const QIcon& image) { m_image = image; }
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString& tip) { m_toolTip = tip; }
    QVariant representedObject() const { return m_represented; }
    void setRepresentedObject(const QVariant& value) { m_represented = value; }

    // Ownership stays with the item: the pointer dangles once setSubmenu() replaces the submenu.
    Menu* submenu() const { return m_submenu.get(); }
    bool hasSubmenu() const { return m_submenu != nullptr; }
    // Takes ownership and destroys the previous submenu; null leaves the item without one.
    void setSubmenu(std::unique_ptr<Menu> submenu);

    // The menu holding this item, if any.
    Menu* menu() const;

    // Runs the action as a click would. False when nothing ran (no action, target gone).
    bool performAction();

private:
    friend class Menu;
    QString m_title;
    KeyEquivalent m_key;
    TargetAction m_action;
    int m_tag = 0;
    ControlStateValue m_state = ControlStateValue::Off;
    bool m_enabled = true;
    bool m_hidden = false;
    // Has no public setter: separatorItem() sets it, and performAction() then refuses to run.
    bool m_separator = false;
    QIcon m_image;
    QString m_toolTip;
    QVariant m_represented;
    std::unique_ptr<Menu> m_submenu;
};

} // namespace ui
