/*
 * Handles paths as plain text, except for the search for a free name, which asks the file system.
 */
#include "preferences/extensions/PathStringExtension.h"

#include "foundation/system/PathString.h"
#include "platform/core/FileManager.h"

#include <QFileInfo>

using namespace foundation;

namespace preferences {

bool PathStringExtension::isParentPathForPath(const QString& parent, const QString& path)
{
    // The length test comes first so that at() has a character to read: for "/Users" and
    // "/Users/x" it reads index 6, the slash. Pass the parent without a trailing slash.
    return parent.size() < path.size() && path.startsWith(parent) && path.at(parent.size()) == QLatin1Char('/');
}

int PathStringExtension::numberOccurencesSubstring(const QString& text, const QString& substring)
{
    // An empty substring is found at every position without moving on, so the loop below would not
    // end.
    if (substring.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(substring); at >= 0; at = text.indexOf(substring, at + substring.size()))
        ++count;
    return count;
}

QString PathStringExtension::getDisplayNameAtPath(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString PathStringExtension::getNameForCopiedFile(const QString& name, const QString& folder)
{
    auto taken = [&](const QString& candidate) {
        // Links are not followed, so a dangling link still holds its name.
        return platform::FileManager::existsNoFollow(folder + QLatin1Char('/') + candidate);
    };
    if (!taken(name))
        return name;
    const QString base = PathString::fileNameWithoutExtension(name);
    const QString extension = PathString::pathExtension(name);
    for (qint64 counter = 2;; ++counter) {
        QString candidate = base + QLatin1Char(' ') + QString::number(counter);
        if (!extension.isEmpty())
            candidate += QLatin1Char('.') + extension;
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace preferences
