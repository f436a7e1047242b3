#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/ui/drawing/Color.h"

namespace ui {

// Named colours of one catalogue: a JSON file "Colors/<catalogue>.json" in a resource bundle,
// mapping each name to a light and an optional dark hex value:
//   { "accent": { "light": "007AFF", "dark": "0A84FF" }, "text": "000000D9" }
class ColorCatalog {
public:
    // Cached per (bundle, catalogue). A missing or broken file gives an empty catalogue.
    static std::shared_ptr<const ColorCatalog> load(const QString& bundlePath, const QString& catalogName);
    static std::shared_ptr<const ColorCatalog> fromJson(const QByteArray& json);
    static QString filePath(const QString& bundlePath, const QString& catalogName);

    // Dynamic when the entry has a dark value.
    std::optional<Color> color(const QString& name) const;
    bool contains(const QString& name) const { return m_entries.contains(name); }
    QStringList names() const { return m_entries.keys(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry {
        Color light;
        std::optional<Color> dark;
    };
    QHash<QString, Entry> m_entries;
};

} // namespace ui
