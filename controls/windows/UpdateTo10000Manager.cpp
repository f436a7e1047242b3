#include "controls/windows/UpdateTo10000Manager.h"

#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"

namespace controls {

namespace {
QHash<QString, QString>& table()
{
    static QHash<QString, QString> feeds;
    return feeds;
}
} // namespace

UpdateTo10000Manager::UpdateTo10000Manager(const QString& keyPrefix, platform::UserDefaults* defaults)
    : m_enabledKey(keyPrefix + QStringLiteral(".updateTo10000")), m_defaults(defaults)
{
}

platform::UserDefaults& UpdateTo10000Manager::defaults() const
{
    return m_defaults ? *m_defaults : platform::UserDefaults::standard();
}

void UpdateTo10000Manager::setFeedTable(QHash<QString, QString> feeds)
{
    table() = std::move(feeds);
}
const QHash<QString, QString>& UpdateTo10000Manager::feedTable()
{
    return table();
}

bool UpdateTo10000Manager::isEnabled() const
{
    return defaults().boolForKey(m_enabledKey);
}

std::optional<QString> UpdateTo10000Manager::mappedURLFor(const QString& url) const
{
    auto it = table().constFind(url);
    if (it == table().constEnd())
        return std::nullopt;
    return *it;
}

void UpdateTo10000Manager::addMenuItemBelow(ui::MenuItem* item)
{
    if (m_insertedMenuItem || !item)
        return;
    ui::Menu* menu = item->menu();
    if (!menu)
        return;
    auto own = std::make_unique<ui::MenuItem>(QStringLiteral("Enable Update to 10000 build"));
    ui::MenuItem* raw = own.get();
    own->setTarget(this);
    own->setAction([this, raw](QObject*) { onToggled(raw); });
    own->setState(isEnabled() ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
    menu->insertItem(std::move(own), menu->indexOfItem(item) + 1);
    m_insertedMenuItem = raw;
}

void UpdateTo10000Manager::reset()
{
    defaults().removeObject(m_enabledKey);
}

void UpdateTo10000Manager::onToggled(ui::MenuItem* sender)
{
    const bool enabled = !defaults().boolForKey(m_enabledKey);
    defaults().setBool(enabled, m_enabledKey);
    if (sender)
        sender->setState(enabled ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
}

} // namespace controls
