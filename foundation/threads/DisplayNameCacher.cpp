/*
 * Answers names from a calculation cache whose calculation runs the lookup on a worker thread
 * under a time limit and falls back to the last path component. The simplified switch is tested
 * before the cache on each call, so changing it leaves cached names in place. The file system
 * lookup opens only .desktop files and picks among their localized names.
 */
#include "foundation/threads/DisplayNameCacher.h"

#include "foundation/system/PathString.h"
#include "foundation/threads/LimitedTimePerformer.h"

#include <QFile>
#include <QLocale>

namespace foundation {

DisplayNameCacher& DisplayNameCacher::shared()
{
    static DisplayNameCacher* instance = new DisplayNameCacher(&DisplayNameCacher::fileSystemDisplayName);
    return *instance;
}

LimitedTimePerformer& DisplayNameCacher::performer()
{
    static LimitedTimePerformer* instance = new LimitedTimePerformer;
    return *instance;
}

DisplayNameCacher::DisplayNameCacher(Lookup lookup)
{
    m_cache
        = std::make_shared<ZTCalculationCacher<QString, QString>>([lookup = std::move(lookup)](const QString& path) {
              // The block owns copies of lookup and path, because a late one goes on running after
              // perform has returned. The limit is in seconds, so 0.001 is 1 ms.
              const std::optional<QString> name
                  = performer().perform(QStringLiteral("DisplayNameCacher failed to get at path: ") + path, 0.001,
                      [lookup, path]() -> QString { return lookup(path).value_or(QString()); });
              // A timeout gives no value and a failed lookup gives an empty one; both end in the
              // last path component.
              if (name && !name->isEmpty())
                  return *name;
              return PathString::lastPathComponent(path);
          });
}

QString DisplayNameCacher::displayName(const QString& path)
{
    if (m_useSimplified.load())
        return PathString::lastPathComponent(path);
    return m_cache->value(path);
}

std::optional<QString> DisplayNameCacher::fileSystemDisplayName(const QString& path)
{
    if (!path.endsWith(QLatin1String(".desktop")))
        return PathString::lastPathComponent(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PathString::lastPathComponent(path);
    const QString locale = QLocale().name(); // de_DE
    const QString language = locale.section(QLatin1Char('_'), 0, 0); // de
    QString plain, forLanguage, forLocale;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, can have a Name of their own, which must not
            // replace the entry's.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Name"))
            plain = value;
        else if (key == QStringLiteral("Name[%1]").arg(locale))
            forLocale = value;
        else if (key == QStringLiteral("Name[%1]").arg(language))
            forLanguage = value;
    }
    // The most specific name wins: for de_DE that is "Name[de_DE]", then "Name[de]", then "Name".
    // Empty values are passed over.
    for (const QString& name : {forLocale, forLanguage, plain})
        if (!name.isEmpty())
            return name;
    return PathString::lastPathComponent(path);
}

} // namespace foundation
