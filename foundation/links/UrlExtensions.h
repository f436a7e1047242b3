#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace foundation {

class UrlExtensions {
public:
    // Sets the value of the first query item named `name` (other items keep their exact text);
    // without one, a new item goes at the front when asked and the query is not empty, else at
    // the end. A value of none gives an item without "=". An invalid URL comes back unchanged.
    static QUrl replacingQueryItem(
        const QUrl& url, const QString& name, const std::optional<QString>& value, bool insertAtFront = false);
    // The URL with the query item "z" set to a fresh random 32-bit number, so caches miss.
    static QUrl urlByAddingRandomZAttribute(const QUrl& url);

    // File dates, for "file" URLs only (none otherwise or on error). The last-opened and the
    // last-access dates are both the attribute modification date (ctime); the creation date is
    // the birth time where the file system records one.
    static std::optional<QDateTime> filesContentCreatedDate(const QUrl& url);
    static std::optional<QDateTime> fileLastOpenedDate(const QUrl& url);
    static std::optional<QDateTime> filesLastAccessDate(const QUrl& url);
};

} // namespace foundation
