/*
 * Reads named colours from JSON into an immutable catalogue and looks them up by name. load()
 * turns a bundle path and catalogue name into a file path, hands the bytes to fromJson() and keeps
 * the result in a process-wide cache behind a mutex. Entries that do not parse are dropped one by
 * one, so one bad value does not cost the rest of the file.
 */
#include "platform/ui/drawing/ColorCatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <utility>

namespace ui {

QString ColorCatalog::filePath(const QString& bundlePath, const QString& catalogName)
{
    return QDir(bundlePath).filePath(QStringLiteral("Colors/%1.json").arg(catalogName));
}

std::shared_ptr<const ColorCatalog> ColorCatalog::load(const QString& bundlePath, const QString& catalogName)
{
    static QMutex mutex;
    static std::map<std::pair<QString, QString>, std::shared_ptr<const ColorCatalog>> cache;
    // Held across the file read too, so two threads asking for the same catalogue cannot both load
    // it.
    QMutexLocker lock(&mutex);
    auto key = std::make_pair(bundlePath, catalogName);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QByteArray json;
    QFile file(filePath(bundlePath, catalogName));
    if (file.open(QIODevice::ReadOnly))
        json = file.readAll();
    auto catalog = fromJson(json);
    cache.emplace(key, catalog);
    return catalog;
}

std::shared_ptr<const ColorCatalog> ColorCatalog::fromJson(const QByteArray& json)
{
    auto catalog = std::make_shared<ColorCatalog>();
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        Entry entry;
        if (it->isString()) {
            auto light = Color::parseHex(it->toString());
            if (!light)
                continue;
            entry.light = *light;
        } else if (it->isObject()) {
            const QJsonObject o = it->toObject();
            auto light = Color::parseHex(o.value(QLatin1String("light")).toString());
            auto dark = Color::parseHex(o.value(QLatin1String("dark")).toString());
            if (!light && !dark)
                continue;
            // An entry where just the dark value parses uses it for both appearances, so light is
            // never left unset.
            entry.light = light ? *light : *dark;
            entry.dark = dark;
        } else {
            continue;
        }
        catalog->m_entries.insert(it.key(), entry);
    }
    return catalog;
}

// An unknown name gives nullopt, which callers can tell apart from a real colour.
std::optional<Color> ColorCatalog::color(const QString& name) const
{
    auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd())
        return std::nullopt;
    if (it->dark)
        return Color::dynamic(it->light, *it->dark);
    return it->light;
}

} // namespace ui
