#include "promo/feeds/HTMLDownloaderServerData.h"

#include "platform/core/ProcessInfo.h"
#include "promo/feeds/HTMLDownloaderCustomData.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/HTMLDownloaderXMLReader.h"
#include "promo/feeds/LocalizationOrder.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace promo {

using Element = HTMLDownloaderXMLElement;
using Reader = HTMLDownloaderXMLReader;

qint32 HTMLDownloaderServerData::int32From(const QString& text)
{
    const qint64 value = HTMLDownloaderCustomData::leadingInteger(text);
    return static_cast<qint32>(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

namespace {

qint32 subSize(const std::optional<QString>& tag, const Element* parent, double fallback)
{
    if (!tag)
        return static_cast<qint32>(fallback);
    const auto text = Reader::textForElement(Reader::childElementNamed(*tag, parent));
    if (!text)
        return static_cast<qint32>(fallback);
    const qint32 value = HTMLDownloaderServerData::int32From(*text);
    return value > 0 ? value : static_cast<qint32>(fallback);
}

} // namespace

HTMLDownloaderServerData::HTMLDownloaderServerData(
    std::shared_ptr<const HTMLDownloaderInitData> downloaderData, const QByteArray& xmlData)
    : m_downloaderData(std::move(downloaderData))
{
    const HTMLDownloaderInitData& config = *m_downloaderData;
    const auto reader = Reader::newXMLReaderWithXMLData(xmlData);
    if (!reader || !reader->rootXMLElement() || !config.xml_root_tag)
        return;
    const Element* app = Reader::childElementNamed(*config.xml_root_tag, reader->rootXMLElement());
    if (!app)
        return;
    if (config.xml_max_app_index_tag) {
        if (const auto text = Reader::textForElement(Reader::childElementNamed(*config.xml_max_app_index_tag, app)))
            m_currentAppIndex = int32From(*text);
    }
    if (config.customData.xmlTag)
        m_customData = Reader::textForElement(Reader::childElementNamed(*config.customData.xmlTag, app));
    const Element* major
        = config.majorVersion.xmlTag ? Reader::childElementNamed(*config.majorVersion.xmlTag, app) : nullptr;
    const Element* version = config.version.xmlTag ? Reader::childElementNamed(*config.version.xmlTag, app) : nullptr;
    const QString contentTag = config.xml_content_url_tag.value_or(QString());

    const Element* address = nullptr;
    if (const Element* localized = Reader::childElementNamed(QStringLiteral("localizedUrls"), app)) {
        for (const QString& id : LocalizationOrder::identifiersToBeIteratedByHTMLDownloader()) {
            const Element* found = id == QLatin1String("en") ? Reader::childElementNamed(contentTag, app)
                                                             : Reader::childElementNamed(id, localized);
            if (found) {
                address = found;
                m_localizationIdentifier = id;
                break;
            }
        }
    }
    if (!address) {
        address = Reader::childElementNamed(contentTag, app);
        m_localizationIdentifier = QStringLiteral("default");
        if (!address)
            return;
    }
    if (!version)
        return;
    const auto versionText = Reader::textForElement(version);
    const auto addressText = Reader::textForElement(address);
    m_windowSize = QSizeF(subSize(config.width.xmlTag, app, config.width.embeddedValue),
        subSize(config.height.xmlTag, app, config.height.embeddedValue));
    if (versionText && addressText) {
        const QUrl url(*addressText, QUrl::StrictMode);
        if (url.isValid() && !addressText->isEmpty())
            m_url = url;
        if (major)
            m_majorVersion = int32From(Reader::textForElement(major).value_or(QString()));
        // A version names a content folder and orders contents: one outside 1 … 2^31-1 (negative, or
        // too long to be read) makes the descriptor invalid, rather than pinned at a bound.
        const qint64 version = HTMLDownloaderCustomData::leadingInteger(*versionText);
        if (version < 1 || version > std::numeric_limits<qint32>::max())
            return;
        m_version = static_cast<qint32>(version);
        if (isSystemVersionFits())
            m_isCanBeUsed = true;
    }
}

bool HTMLDownloaderServerData::isCanBeUsed() const
{
    return isCanBeUsed(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
}

bool HTMLDownloaderServerData::isCanBeUsed(double now) const
{
    const HTMLDownloaderCustomData custom(m_customData);
    if (const auto expiration = custom.objectForKey(QStringLiteral("expiration"))) {
        bool ok = false;
        double value = expiration->toDouble(&ok);
        if (!ok)
            value = 0;
        if (value < now)
            return false;
    }
    if (m_version == 0 || !m_isCanBeUsed)
        return false;
    if (m_downloaderData->currentAppIndex < 0)
        return true;
    return m_currentAppIndex >= 0 && m_currentAppIndex >= m_downloaderData->currentAppIndex;
}

bool HTMLDownloaderServerData::hasTimeLimit() const
{
    if (!m_customData)
        return false;
    const HTMLDownloaderCustomData custom(m_customData);
    return custom.startDate().has_value() || custom.expiryDate().has_value();
}

bool HTMLDownloaderServerData::isSystemVersionFits() const
{
    if (!m_customData)
        return true;
    const auto minimum = HTMLDownloaderCustomData(m_customData).minimumSystemVersion();
    if (!minimum)
        return true;
    QStringList parts = minimum->split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    const platform::OperatingSystemVersion required{
        int32From(parts.at(0)), int32From(parts.at(1)), int32From(parts.at(2))};
    return platform::ProcessInfo::shared().isOperatingSystemAtLeastVersion(required);
}

} // namespace promo
