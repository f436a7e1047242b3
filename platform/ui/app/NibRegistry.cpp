/*
 * Keeps one process-wide table from names to builder functions, which loading looks up and runs.
 */
#include "platform/ui/app/NibRegistry.h"

#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNib, "virelle.nib")

namespace ui {

namespace {
QHash<QString, NibRegistry::Builder>& builders()
{
    // Built on first use, so registering from another file's static initializer finds it ready.
    static QHash<QString, NibRegistry::Builder> table;
    return table;
}
} // namespace

void NibRegistry::registerNib(const QString& name, Builder builder)
{
    // Registering a name again replaces its builder.
    builders().insert(name, std::move(builder));
}
void NibRegistry::unregisterNib(const QString& name)
{
    builders().remove(name);
}
bool NibRegistry::hasNib(const QString& name)
{
    return builders().contains(name);
}

bool NibRegistry::loadNib(const QString& name, QObject* owner, std::vector<QObject*>* topLevelObjects)
{
    auto it = builders().constFind(name);
    if (it == builders().cend()) {
        qCWarning(lcNib) << "no nib named" << name;
        return false;
    }
    // A copy: the builder may register other nibs.
    const Builder builder = *it;
    std::vector<QObject*> made;
    builder(owner, made);
    // The caller's list is replaced, not appended to; after a failed lookup it is left untouched.
    if (topLevelObjects)
        *topLevelObjects = std::move(made);
    return true;
}

} // namespace ui
