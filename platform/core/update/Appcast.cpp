/*
 * Turns an RSS feed into a list of releases and picks the newest one above a given version.
 * parse() walks the XML once, gathering an item's fields between its start and end tags and
 * keeping it only if it has a version and a web page link. bestItemNewerThan() then ranks the kept
 * items with compareVersions(), which works on digit strings, so a long component cannot overflow.
 */
#include "platform/core/update/Appcast.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace platform::update {

namespace {

// A feed with more kept items than this is rejected as a whole, not cut short.
constexpr int kMaxItems = 500;

// The leading ASCII digits of a version component, without leading zeros; any length.
QStringView leadingDigits(const QString& part)
{
    // For "0042b7", end stops at 4 and start at 2, giving "42"; "000" and "beta" give an empty
    // view, which thus counts as zero. The view points into the argument, which must outlive it.
    qsizetype start = 0;
    qsizetype end = 0;
    while (end < part.size() && part.at(end) >= u'0' && part.at(end) <= u'9')
        ++end;
    while (start < end && part.at(start) == u'0')
        ++start;
    return QStringView(part).mid(start, end - start);
}

// Digit strings without leading zeros: the longer is the larger, else the first differing digit.
int compareDigits(QStringView p, QStringView q)
{
    if (p.size() != q.size())
        return p.size() < q.size() ? -1 : 1;
    const int c = p.compare(q);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The link may later be opened for the user, so other schemes, such as file, are turned away here.
bool isWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

int Appcast::compareVersions(const QString& a, const QString& b)
{
    const QStringList x = a.trimmed().split(QLatin1Char('.'));
    const QStringList y = b.trimmed().split(QLatin1Char('.'));
    const qsizetype n = std::max(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView p = i < x.size() ? leadingDigits(x.at(i)) : QStringView();
        const QStringView q = i < y.size() ? leadingDigits(y.at(i)) : QStringView();
        if (const int c = compareDigits(p, q); c != 0)
            return c;
    }
    return 0;
}

std::optional<Appcast> Appcast::parse(const QByteArray& xml, QString* error)
{
    QXmlStreamReader reader(xml);
    Appcast appcast;
    bool inItem = false;
    AppcastItem item;
    QString current;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (name == QLatin1String("item")) {
                inItem = true;
                item = AppcastItem();
            } else if (inItem && name == QLatin1String("enclosure")) {
                // Attributes fill a version only while it is empty, whereas a version element's
                // text overwrites it below, so the element wins whichever comes first.
                for (const auto& attribute : reader.attributes()) {
                    if (attribute.name() == QLatin1String("version") && item.version.isEmpty())
                        item.version = attribute.value().toString().trimmed();
                    else if (attribute.name() == QLatin1String("shortVersionString") && item.shortVersion.isEmpty())
                        item.shortVersion = attribute.value().toString().trimmed();
                }
            }
            // Copied, since the reader's name is a view that does not outlast the next readNext().
            current = name.toString();
        } else if (token == QXmlStreamReader::Characters && inItem) {
            const QString text = reader.text().toString().trimmed();
            if (text.isEmpty())
                continue;
            if (current == QLatin1String("title"))
                item.title += text;
            else if (current == QLatin1String("link"))
                item.downloadPage = QUrl(text, QUrl::StrictMode);
            else if (current == QLatin1String("version"))
                item.version = text;
            else if (current == QLatin1String("shortVersionString"))
                item.shortVersion = text;
        } else if (token == QXmlStreamReader::EndElement) {
            if (reader.name() == QLatin1String("item") && inItem) {
                inItem = false;
                // Judged at the end tag, as the fields may come in any order.
                if (!item.version.isEmpty() && isWebPage(item.downloadPage)) {
                    if (item.shortVersion.isEmpty())
                        item.shortVersion = item.version;
                    appcast.m_items.push_back(item);
                    if (appcast.m_items.size() > kMaxItems) {
                        reader.raiseError(QStringLiteral("too many items"));
                        break;
                    }
                }
            }
            // Without this, text between two elements would go to the field that just closed.
            current.clear();
        }
    }
    if (reader.hasError()) {
        // Items read before the error are dropped with it; a well-formed feed without usable items
        // gives an empty Appcast instead.
        if (error)
            *error = reader.errorString();
        return std::nullopt;
    }
    return appcast;
}

std::optional<AppcastItem> Appcast::bestItemNewerThan(const QString& currentVersion) const
{
    std::optional<AppcastItem> best;
    for (const AppcastItem& item : m_items) {
        if (compareVersions(item.version, currentVersion) <= 0)
            continue;
        // Feed order does not matter, and of two equal versions the first stays.
        if (!best || compareVersions(item.version, best->version) > 0)
            best = item;
    }
    return best;
}

} // namespace platform::update
