#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace promo {

class HTMLDownloaderInitData;

// What one descriptor says for this application, and whether it can be used.
class HTMLDownloaderServerData {
public:
    // `now` in Unix seconds decides the "expiration" entry.
    HTMLDownloaderServerData(std::shared_ptr<const HTMLDownloaderInitData> downloaderData, const QByteArray& xmlData);

    bool isCanBeUsed(double now) const;
    bool isCanBeUsed() const;
    bool hasTimeLimit() const;
    bool isSystemVersionFits() const;

    const std::shared_ptr<const HTMLDownloaderInitData>& downloaderData() const { return m_downloaderData; }
    qint32 majorVersion() const { return m_majorVersion; }
    qint32 version() const { return m_version; }
    qint32 currentAppIndex() const { return m_currentAppIndex; }
    const std::optional<QUrl>& url() const { return m_url; }
    const std::optional<QString>& customData() const { return m_customData; }
    const std::optional<QString>& localizationIdentifier() const { return m_localizationIdentifier; }
    QSizeF windowSize() const { return m_windowSize; }

    // A 32-bit integer from a decimal text, saturated.
    static qint32 int32From(const QString& text);

private:
    bool m_isCanBeUsed = false;
    std::shared_ptr<const HTMLDownloaderInitData> m_downloaderData;
    qint32 m_majorVersion = 0;
    qint32 m_version = 0;
    qint32 m_currentAppIndex = -1;
    std::optional<QUrl> m_url;
    std::optional<QString> m_customData;
    std::optional<QString> m_localizationIdentifier;
    QSizeF m_windowSize;
};

} // namespace promo
