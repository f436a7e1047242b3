/*
 * Fetches a text from the named table for the current call and, for templates, fills in the
 * arguments afterwards.
 */
#include "preferences/strings/StringTable.h"

#include "foundation/text/LocalizationManager.h"
#include "foundation/text/StringFormatter.h"

using namespace foundation;

namespace preferences {

QString StringTable::text(const QString& key, const QString& english) const
{
    return LocalizationManager::shared().localizedString(key, m_name, english);
}

QString StringTable::format(const QString& key, const QString& english, const QVariantList& arguments) const
{
    // The lookup comes first, so the placeholders that count are those of the translation, or of
    // the English when it is the fallback.
    return StringFormatter::format(text(key, english), arguments);
}

} // namespace preferences
