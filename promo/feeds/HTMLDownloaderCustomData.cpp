/*
 * Splits the custom-data text into a key-value map and reads numbers from it in two ways. The
 * refresh rate takes leading digits and saturates, while the time window needs the whole text to
 * be a number and otherwise ignores that bound.
 */
#include "promo/feeds/HTMLDownloaderCustomData.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace promo {

HTMLDownloaderCustomData::HTMLDownloaderCustomData(const std::optional<QString>& text)
{
    fillCustomDataUsingString(text);
}

void HTMLDownloaderCustomData::fillCustomDataUsingString(const std::optional<QString>& text)
{
    // No text leaves no map at all, while an empty text gives an empty map; objectForKey returns
    // none for both.
    if (!text) {
        m_customData.reset();
        return;
    }
    QString compact = *text;
    compact.remove(QLatin1Char(' '));
    QMap<QString, QString> entries;
    for (const QString& piece : compact.split(QLatin1Char(';'))) {
        const QStringList parts = piece.split(QLatin1Char(':'));
        // A piece without exactly one colon is dropped, so "start-date:10:30" is lost. A repeated
        // key keeps its last value.
        if (parts.size() == 2)
            entries.insert(parts.at(0), parts.at(1));
    }
    m_customData = entries;
}

std::optional<QString> HTMLDownloaderCustomData::objectForKey(const QString& key) const
{
    if (!m_customData || key.isEmpty())
        return std::nullopt;
    const auto it = m_customData->constFind(key);
    if (it == m_customData->constEnd())
        return std::nullopt;
    return *it;
}

qint64 HTMLDownloaderCustomData::refreshRate() const
{
    const auto value = objectForKey(QStringLiteral("refresh-rate"));
    return value ? leadingInteger(*value) : 0;
}

qint64 HTMLDownloaderCustomData::leadingInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // Tested before multiplying, so nothing overflows: after 922337203685477580 a digit 7
        // still fits, while an 8 saturates.
        if (value > (kMax - digit) / 10) {
            value = kMax;
            break;
        }
        value = value * 10 + digit;
    }
    // Negation cannot overflow, since value is at most the maximum.
    return negative ? -value : value;
}

std::optional<double> HTMLDownloaderCustomData::strictNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text such as "1e999" passes the pattern but has no finite value.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool HTMLDownloaderCustomData::isOutsideTimeWindow(double now) const
{
    // Both ends are inclusive: at exactly the expiry or start second the package is inside its
    // window.
    if (const auto expire = expiryDate()) {
        if (const auto seconds = strictNumber(*expire); seconds && now > *seconds)
            return true;
    }
    if (const auto start = startDate()) {
        if (const auto seconds = strictNumber(*start); seconds && now < *seconds)
            return true;
    }
    return false;
}

} // namespace promo
