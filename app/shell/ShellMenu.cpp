/*
 * Builds the menu from a set of callbacks and decides which of its items can be chosen. The
 * constructor gives items tags, and validate(), installed as the menu's validator, uses tags 1 to
 * 8 to find the callback whose presence enables the item. The free-up and show-news items are
 * matched by pointer instead, since their state depends on more than one callback.
 */
#include "app/shell/ShellMenu.h"

#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"

using namespace preferences;

namespace app {

namespace {

// The callback is copied into the item, so a later change to m_actions would not reach it; an
// empty one makes the click do nothing.
ui::Action run(const std::function<void()>& action)
{
    return [action](QObject*) {
        if (action)
            action();
    };
}

} // namespace

ShellMenu::ShellMenu(Actions actions) : m_actions(std::move(actions)), m_menu(std::make_unique<ui::Menu>())
{
    using Titles = PanelWindowContextualMenuLocalizable;
    m_freeUp = m_menu->addItemWithTitle(Titles::cleanMemoryMenuItemTitle(), run(m_actions.freeUp));
    m_menu->addItemWithTitle(Titles::rescanMenuItemTitle(), run(m_actions.rescan))->setTag(1);
    m_menu->addSeparator();
    m_menu->addItemWithTitle(Titles::settingsMenuItemTitle(), run(m_actions.preferences))->setTag(2);
    m_menu->addItemWithTitle(Titles::aboutVirelleMenuItemTitle(), run(m_actions.about))->setTag(3);
    m_menu->addItemWithTitle(Titles::checkForUpdatesMenuItemTitle(), run(m_actions.checkForUpdates))->setTag(4);
    m_menu->addItemWithTitle(Titles::contactUsMenuItemTitle(), run(m_actions.contactUs))->setTag(5);
    m_menu->addItemWithTitle(Titles::newsMenuItemTitle(), run(m_actions.news))->setTag(6);
    m_showNews = m_menu->addItemWithTitle(
        Titles::showNewsAutomaticallyMenuItemTitle(), [this](QObject*) { changeNeedShowNewsAutomatically(); });
    m_showNews->setTag(9);
    if (m_actions.isNeedShowNewsAutomatically)
        m_showNews->setState(
            m_actions.isNeedShowNewsAutomatically() ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
    // Kept so that it can be hidden along with the reset item; left visible, it would stand
    // directly above the next separator.
    m_resetSeparator = m_menu->addSeparator();
    m_reset = m_menu->addItemWithTitle(Titles::resetNSUserDefaultsMenuItemTitle(), run(m_actions.resetUserDefaults));
    m_reset->setTag(7);
    // Hidden at start, as in every build for users.
    m_reset->setHidden(true);
    m_resetSeparator->setHidden(true);
    m_menu->addSeparator();
    m_menu->addItemWithTitle(Titles::quitMenuItemTitle(), run(m_actions.quit))->setTag(8);
    m_menu->setItemValidator([this](ui::MenuItem& item) { return validate(item); });
}

ShellMenu::~ShellMenu() = default;

void ShellMenu::changeNeedShowNewsAutomatically()
{
    if (!m_actions.isNeedShowNewsAutomatically || !m_actions.setNeedShowNewsAutomatically)
        return;
    m_actions.setNeedShowNewsAutomatically(!m_actions.isNeedShowNewsAutomatically());
    // Read again instead of reusing the negated value, so the mark follows the store even if the
    // write did not take.
    m_showNews->setState(
        m_actions.isNeedShowNewsAutomatically() ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
}

bool ShellMenu::validate(ui::MenuItem& item) const
{
    if (&item == m_freeUp)
        return !(m_actions.isPurging && m_actions.isPurging());
    if (&item == m_showNews) {
        if (!m_actions.isNeedShowNewsAutomatically || !m_actions.setNeedShowNewsAutomatically)
            return false;
        // Refreshed at each validation, so a choice changed elsewhere since the menu was built
        // still shows correctly.
        item.setState(m_actions.isNeedShowNewsAutomatically() ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
        return true;
    }
    // Indexed by tag, so the order must match the setTag() calls in the constructor: tag 4 finds
    // checkForUpdates. Slot 0 is a filler that the range check below keeps from being
    // dereferenced.
    const std::function<void()>* hooks[]
        = {nullptr, &m_actions.rescan, &m_actions.preferences, &m_actions.about, &m_actions.checkForUpdates,
            &m_actions.contactUs, &m_actions.news, &m_actions.resetUserDefaults, &m_actions.quit};
    const int tag = item.tag();
    if (tag >= 1 && tag <= 8)
        return bool(*hooks[tag]);
    return true;
}

} // namespace app
