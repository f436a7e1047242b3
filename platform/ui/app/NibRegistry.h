#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace ui {

// "Nibs" are builder functions registered by name. Loading one runs its builder with the
// owner: the builder makes the view tree, fills the owner's outlets, connects actions, and lists
// the top-level objects it made. Main thread only.
class NibRegistry {
public:
    using Builder = std::function<void(QObject* owner, std::vector<QObject*>& topLevelObjects)>;

    static void registerNib(const QString& name, Builder builder);
    static void unregisterNib(const QString& name);
    static bool hasNib(const QString& name);
    // False when no nib of that name is registered (nothing is built then).
    static bool loadNib(const QString& name, QObject* owner, std::vector<QObject*>* topLevelObjects = nullptr);
};

} // namespace ui
