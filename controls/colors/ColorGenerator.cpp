/*
 * Turns hex strings into colours and remembers the results. color() looks in a mutex-guarded cache
 * and, on a miss, calls tryParseHex(), which splits the text into characters, picks a layout by
 * their count and scans each group into a channel from 0 to 1. Failures go to parseHex(), which
 * logs them and returns the fallback.
 */
#include "controls/colors/ColorGenerator.h"

#include <QHash>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <mutex>

#include "foundation/logging/Logger.h"
#include "platform/core/HexDigit.h"

using namespace foundation;

namespace controls {

namespace {

// The mutex guards the map; hold it for every access.
struct Cache {
    std::mutex mutex;
    QHash<QString, ui::Color> colors;
};

Cache& cache()
{
    static Cache shared;
    return shared;
}

// User-perceived characters, so a combining mark never splits a group.
QStringList graphemes(const QString& text)
{
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start)
            parts << text.mid(start, end - start);
        start = end;
    }
    return parts;
}

// Reads like a hexadecimal scanner: leading white space skipped, an optional "0x", then the
// digits; trailing characters are ignored and nothing read counts as 0.
int scanHexGroup(const QString& group)
{
    qsizetype i = 0;
    while (i < group.size() && group.at(i).isSpace())
        ++i;
    // The prefix is skipped only when a hex digit follows: "0X1F" reads as 31, while "0X" alone
    // reads as 0.
    if (i + 2 < group.size() && group.at(i) == u'0' && (group.at(i + 1) == u'X' || group.at(i + 1) == u'x')
        && platform::HexDigit::value(group.at(i + 2)) >= 0)
        i += 2;
    long long value = 0;
    for (; i < group.size(); ++i) {
        const int d = platform::HexDigit::value(group.at(i));
        if (d < 0)
            break;
        value = value * 16 + d;
        // The cap keeps a long run of digits from overflowing.
        if (value > 0xFFFF)
            value = 0xFFFF;
    }
    return int(value);
}

// Two digits span 0 to 255, so "80" gives 128 / 255, about 0.502.
double channel(const QString& group)
{
    return scanHexGroup(group) / 255.0;
}

// A single digit d stands for d × 17 ("F" reads as "FF").
double shortChannel(const QString& digit)
{
    return channel(digit + digit);
}

} // namespace

// Works on an upper-case copy with every "#" removed, wherever it stood. Only the count decides
// success, so "GGG" parses as opaque black.
std::optional<ui::Color> ColorGenerator::tryParseHex(QStringView hex)
{
    QString text = hex.toString();
    text.remove(QLatin1Char('#'));
    text = text.toUpper();
    const QStringList g = graphemes(text);
    switch (g.size()) {
    case 3:
        return ui::Color::fromRGBA(shortChannel(g[0]), shortChannel(g[1]), shortChannel(g[2]), 1.0);
    // Alpha leads here: "8F00" is red at 136 / 255, about 0.53.
    case 4:
        return ui::Color::fromRGBA(shortChannel(g[1]), shortChannel(g[2]), shortChannel(g[3]), shortChannel(g[0]));
    case 6:
        return ui::Color::fromRGBA(channel(g[0] + g[1]), channel(g[2] + g[3]), channel(g[4] + g[5]), 1.0);
    // Alpha trails here: "FF000080" is red at 128 / 255.
    case 8:
        return ui::Color::fromRGBA(
            channel(g[0] + g[1]), channel(g[2] + g[3]), channel(g[4] + g[5]), channel(g[6] + g[7]));
    default:
        return std::nullopt;
    }
}

ui::Color ColorGenerator::parseHex(QStringView hex)
{
    if (auto parsed = tryParseHex(hex))
        return *parsed;
    Logger::shared().error(QStringLiteral("ColorGenerator"),
        QStringLiteral("Invalid color value: ") + hex.toString()
            + QStringLiteral(". Expected #RGB, #ARGB, #RRGGBB, or #RRGGBBAA"));
    return fallbackColor();
}

// The lock is not held while parsing. Two threads may therefore miss on the same string and both
// parse it, but they store equal colours. An unsupported string is logged each time it is asked
// for.
ui::Color ColorGenerator::color(const QString& hexString)
{
    Cache& c = cache();
    {
        std::lock_guard lock(c.mutex);
        auto it = c.colors.constFind(hexString);
        // The colour is copied out while the lock is still held, as an insert from another thread
        // could move the entry.
        if (it != c.colors.constEnd())
            return it.value();
    }
    auto parsed = tryParseHex(hexString);
    if (!parsed)
        return parseHex(hexString); // logs; a fallback is never cached
    std::lock_guard lock(c.mutex);
    c.colors.insert(hexString, *parsed);
    return *parsed;
}

std::optional<ui::Color> ColorGenerator::color(const std::optional<QString>& hexString)
{
    if (!hexString)
        return std::nullopt;
    return color(*hexString);
}

void ColorGenerator::clearCache()
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.colors.clear();
}

int ColorGenerator::cacheCount()
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return int(c.colors.size());
}

} // namespace controls
