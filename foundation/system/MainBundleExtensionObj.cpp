/*
 * Strips one trailing suffix from an application name, matching three spellings exactly.
 */
#include "foundation/system/MainBundleExtensionObj.h"

#include "foundation/system/BundleInfo.h"

namespace foundation {

std::optional<QString> MainBundleExtensionObj::nameWithRemovedProSuffix(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    for (const char* suffix : {" PRO", " Pro", " pro"}) {
        const QString s = QString::fromLatin1(suffix);
        // The size check keeps a name that is nothing but the suffix. "Foo Pro" gives "Foo", "Foo
        // Pro Pro" gives "Foo Pro".
        if (name->endsWith(s) && name->size() > s.size())
            return name->left(name->size() - s.size());
    }
    return name;
}

std::optional<QString> MainBundleExtensionObj::appNameWithRemovedProSuffix()
{
    return nameWithRemovedProSuffix(BundleInfo::appName());
}

} // namespace foundation
