/*
 * Fetches the screens' strings from the resource bundle and shapes them for display. format()
 * looks its text up through text() first, so a translation brings its own placeholders, while the
 * tab and step helpers do no lookup.
 */
#include "diskaccess/strings/DiskAccessStrings.h"

#include "foundation/text/StringFormatter.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace foundation;
using namespace styles;

namespace diskaccess {

QString DiskAccessStrings::text(const QString& table, const QString& key, const QString& defaultText)
{
    return ZTCommonCocoaControlsBundle::localizedString(key, table, defaultText);
}

QString DiskAccessStrings::format(
    const QString& table, const QString& key, const QString& defaultText, const QVariantList& arguments)
{
    return StringFormatter::format(text(table, key, defaultText), arguments);
}

QString DiskAccessStrings::expandTabs(QString text)
{
    // Works on the by-value copy; the caller's string keeps its tabs.
    return text.replace(QLatin1Char('\t'), QStringLiteral("     "));
}

QString DiskAccessStrings::stepPrefix(int number)
{
    return QStringLiteral("<b>«n»%1.«/n»</b> ").arg(number);
}

} // namespace diskaccess
