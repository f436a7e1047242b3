#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace promo {

// The custom-data string of a package ("refresh-rate:86400;auto-show:free"), parsed.
class HTMLDownloaderCustomData {
public:
    explicit HTMLDownloaderCustomData(const std::optional<QString>& text = std::nullopt);

    void fillCustomDataUsingString(const std::optional<QString>& text);
    const std::optional<QMap<QString, QString>>& customData() const { return m_customData; }
    std::optional<QString> objectForKey(const QString& key) const;

    // "refresh-rate" as seconds, saturated; 0 when absent or no number.
    qint64 refreshRate() const;
    std::optional<QString> autoShow() const { return objectForKey(QStringLiteral("auto-show")); }
    std::optional<QString> showSettings() const { return objectForKey(QStringLiteral("show-settings")); }
    std::optional<QString> startDate() const { return objectForKey(QStringLiteral("start-date")); }
    std::optional<QString> expiryDate() const { return objectForKey(QStringLiteral("expire-date")); }
    std::optional<QString> minimumSystemVersion() const
    {
        return objectForKey(QStringLiteral("minimum-system-version"));
    }

    // Whether a package with this custom data is outside its time window at `now` (Unix seconds):
    // expired, or not yet started. Only strict decimal numbers count.
    bool isOutsideTimeWindow(double now) const;

    // Leading decimal digits after optional white space and a sign; 0 without digits;
    // saturates instead of overflowing.
    static qint64 leadingInteger(const QString& text);
    // A whole-text decimal number ("1.7e9" allowed), none otherwise.
    static std::optional<double> strictNumber(const QString& text);

private:
    std::optional<QMap<QString, QString>> m_customData;
};

} // namespace promo
