#include "foundation/links/UrlExtensions.h"

#include "platform/core/FileManager.h"

#include <QRandomGenerator>
#include <QStringList>

namespace foundation {

QUrl UrlExtensions::replacingQueryItem(
    const QUrl& url, const QString& name, const std::optional<QString>& value, bool insertAtFront)
{
    if (!url.isValid())
        return url;
    const QString encodedName = QString::fromLatin1(QUrl::toPercentEncoding(name));
    const QString item
        = value ? encodedName + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(*value)) : encodedName;
    QStringList items;
    if (url.hasQuery() && !url.query(QUrl::FullyEncoded).isEmpty())
        items = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
    bool replaced = false;
    for (QString& existing : items) {
        const QString existingName = existing.section(QLatin1Char('='), 0, 0);
        if (QUrl::fromPercentEncoding(existingName.toLatin1()) == name) {
            existing = item;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        if (insertAtFront && !items.isEmpty())
            items.prepend(item);
        else
            items.append(item);
    }
    QUrl result = url;
    result.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return result.isValid() ? result : url;
}

QUrl UrlExtensions::urlByAddingRandomZAttribute(const QUrl& url)
{
    return replacingQueryItem(url, QStringLiteral("z"), QString::number(QRandomGenerator::system()->generate()));
}

namespace {

std::optional<platform::FileAttributes> attributesOf(const QUrl& url)
{
    if (url.scheme() != QLatin1String("file"))
        return std::nullopt;
    const auto attributes = platform::FileManager::attributes(url.toLocalFile(), true);
    if (!attributes)
        return std::nullopt;
    return attributes.value();
}

} // namespace

std::optional<QDateTime> UrlExtensions::filesContentCreatedDate(const QUrl& url)
{
    const auto a = attributesOf(url);
    return a ? a->creationDate : std::nullopt;
}

std::optional<QDateTime> UrlExtensions::fileLastOpenedDate(const QUrl& url)
{
    const auto a = attributesOf(url);
    return a ? std::optional<QDateTime>(a->statusChangeDate) : std::nullopt;
}

std::optional<QDateTime> UrlExtensions::filesLastAccessDate(const QUrl& url)
{
    return fileLastOpenedDate(url);
}

} // namespace foundation
