#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace ui {

// One item of a touch bar: an identifier and what it shows. There is no hardware to show it on;
// the model is kept so code that fills it works unchanged.
struct TouchBarItem {
    QString identifier;
    QString title;
    std::function<void()> action;
};

class TouchBar {
public:
    TouchBar() = default;

    QStringList defaultItemIdentifiers() const { return m_defaultIdentifiers; }
    void setDefaultItemIdentifiers(QStringList identifiers) { m_defaultIdentifiers = std::move(identifiers); }
    QString principalItemIdentifier() const { return m_principal; }
    void setPrincipalItemIdentifier(const QString& identifier) { m_principal = identifier; }

    // Makes the item for an identifier when asked (the delegate's role).
    void setItemProvider(std::function<std::shared_ptr<TouchBarItem>(const QString&)> provider)
    {
        m_provider = std::move(provider);
    }
    void addItem(std::shared_ptr<TouchBarItem> item)
    {
        if (item)
            m_items[item->identifier] = std::move(item);
    }
    // The item of the identifier, made by the provider the first time; none when unknown.
    std::shared_ptr<TouchBarItem> itemForIdentifier(const QString& identifier)
    {
        auto it = m_items.find(identifier);
        if (it != m_items.end())
            return it->second;
        if (!m_provider)
            return nullptr;
        auto item = m_provider(identifier);
        if (item)
            m_items[identifier] = item;
        return item;
    }
    QStringList itemIdentifiers() const
    {
        QStringList out;
        for (const auto& [id, item] : m_items)
            out << id;
        return out;
    }

private:
    QStringList m_defaultIdentifiers;
    QString m_principal;
    std::function<std::shared_ptr<TouchBarItem>(const QString&)> m_provider;
    std::map<QString, std::shared_ptr<TouchBarItem>> m_items;
};

} // namespace ui
