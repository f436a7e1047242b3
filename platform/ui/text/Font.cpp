/*
 * Builds Font values from a family, size and weight, and answers metric questions about them.
 * Requested names are first mapped to families to use here, then make() builds the QFont or
 * returns a copy from its cache. Metrics live in a second cache keyed by the QFont, so equal faces
 * share them however the Font was made. Both caches and the list of known families are function
 * statics behind their own mutexes.
 */
#include "platform/ui/text/Font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <cmath>

namespace ui {

namespace {

// One weight on three scales: the named weight, the −1…1 value and Qt's weight. The conversions
// below all read this table.
struct WeightRow {
    FontWeight weight;
    double value;
    QFont::Weight qt;
};

constexpr std::array<WeightRow, 9> kWeights{{
    {FontWeight::UltraLight, -0.8, QFont::ExtraLight},
    {FontWeight::Thin, -0.6, QFont::Thin},
    {FontWeight::Light, -0.4, QFont::Light},
    {FontWeight::Regular, 0.0, QFont::Normal},
    {FontWeight::Medium, 0.23, QFont::Medium},
    {FontWeight::Semibold, 0.3, QFont::DemiBold},
    {FontWeight::Bold, 0.4, QFont::Bold},
    {FontWeight::Heavy, 0.56, QFont::ExtraBold},
    {FontWeight::Black, 0.62, QFont::Black},
}};

bool familyInstalled(const QString& family)
{
    // Answers are kept for the life of the process, so a family installed after its first lookup
    // is not noticed.
    static QMutex mutex;
    static QHash<QString, bool> known;
    QMutexLocker lock(&mutex);
    auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    known.insert(family, installed);
    return installed;
}

// The order of families is the order of preference. The generic name is returned unchecked and
// left for Qt to resolve.
QString firstInstalled(std::initializer_list<const char*> families, const char* generic)
{
    for (const char* f : families) {
        if (familyInstalled(QString::fromLatin1(f)))
            return QString::fromLatin1(f);
    }
    return QString::fromLatin1(generic);
}

// Metrics are cheap to keep and costly to build, so fonts share one per face and size.
struct MetricsCache {
    QMutex mutex;
    // Holds pointers because the hash may move its entries as it grows. No entry is removed, which
    // lets metricsFor() return a reference that outlives its lock.
    QHash<QString, QFontMetricsF*> byKey;
};

const QFontMetricsF& metricsFor(const QFont& font)
{
    static MetricsCache cache;
    QMutexLocker lock(&cache.mutex);
    const QString key = font.key();
    auto it = cache.byKey.constFind(key);
    if (it != cache.byKey.constEnd())
        return **it;
    auto* metrics = new QFontMetricsF(font);
    cache.byKey.insert(key, metrics);
    return *metrics;
}

int pixelSizeFor(double size)
{
    // QFont takes whole pixels above 0: 12.4 gives 12, 12.5 gives 13 and 0.3 is raised from 0 to
    // 1. NaN, infinite, zero and negative sizes use the system size, 13.
    if (!std::isfinite(size) || size <= 0)
        size = Font::systemFontSize();
    return std::max(1, int(std::lround(size)));
}

} // namespace

double fontWeightValue(FontWeight weight)
{
    for (const auto& row : kWeights)
        if (row.weight == weight)
            return row.value;
    return 0.0;
}

FontWeight fontWeightFromValue(double value)
{
    FontWeight best = FontWeight::Regular;
    double bestDistance = 10;
    for (const auto& row : kWeights) {
        double d = std::abs(row.value - value);
        // The strict comparison leaves a tie with the earlier row: -0.2 lies 0.2 from both Light
        // and Regular and gives Light. For 0.27, Medium is 0.04 away and Semibold 0.03, so
        // Semibold wins. NaN fails every comparison and stays Regular.
        if (d < bestDistance) {
            bestDistance = d;
            best = row.weight;
        }
    }
    return best;
}

QFont::Weight toQtWeight(FontWeight weight)
{
    for (const auto& row : kWeights)
        if (row.weight == weight)
            return row.qt;
    return QFont::Normal;
}

QString Font::systemFamily()
{
    // Looked up once, on first use; later calls return the same family.
    static const QString family = firstInstalled({"Inter", "Cantarell", "DejaVu Sans"}, "sans-serif");
    return family;
}

QString Font::systemDisplayFamily()
{
    static const QString family = firstInstalled({"Inter Display", "Inter", "DejaVu Sans"}, "sans-serif");
    return family;
}

QString Font::monospacedFamily()
{
    static const QString family = firstInstalled({"JetBrains Mono", "DejaVu Sans Mono"}, "monospace");
    return family;
}

QString Font::mappedFamily(const QString& family)
{
    // Names are matched exactly, case included, after trimming. An unlisted name is returned as it
    // is, without a check that it is installed; named() does that.
    const QString f = family.trimmed();
    if (f.isEmpty() || f.startsWith(QLatin1Char('.')) || f == QLatin1String("SF Pro")
        || f == QLatin1String("SF Pro Text") || f == QLatin1String("Helvetica Neue") || f == QLatin1String("Helvetica"))
        return systemFamily();
    if (f == QLatin1String("SF Pro Display"))
        return systemDisplayFamily();
    if (f == QLatin1String("SF Mono") || f == QLatin1String("Menlo"))
        return monospacedFamily();
    // Has its own lookup, so it does not pick up JetBrains Mono as monospacedFamily() may.
    if (f == QLatin1String("Monaco"))
        return firstInstalled({"DejaVu Sans Mono"}, "monospace");
    return f;
}

Font::Font()
{
    *this = systemFont(systemFontSize());
}

Font Font::make(const QString& family, double size, FontWeight weight, bool system)
{
    // Family, size and weight repeat endlessly across labels: build each font once.
    static QMutex mutex;
    static QHash<QString, Font> cache;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(family).arg(size).arg(int(weight)).arg(system);
    {
        // The inner scope frees the mutex before the font is built; locking it again below while
        // still held would deadlock. Two threads may build the same font at once, and the later
        // insert replaces the earlier with an equal one.
        QMutexLocker lock(&mutex);
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    // The Raw constructor is needed here: Font() calls systemFont(), which calls make(), and would
    // recurse without end.
    Font f{Raw{}};
    // Keeps the fraction that the QFont loses: a size of 12.4 reports 12.4 but is set at 12
    // pixels.
    f.m_size = (std::isfinite(size) && size > 0) ? size : systemFontSize();
    f.m_weight = weight;
    f.m_system = system;
    f.m_font = QFont(family);
    f.m_font.setPixelSize(pixelSizeFor(f.m_size));
    f.m_font.setWeight(toQtWeight(weight));
    f.m_font.setStyleStrategy(QFont::PreferAntialias);
    f.m_font.setHintingPreference(QFont::PreferNoHinting);
    QMutexLocker lock(&mutex);
    // Dropping everything at once bounds the cache. Fonts already handed out are copies and are
    // not affected.
    if (cache.size() > 512)
        cache.clear();
    cache.insert(key, f);
    return f;
}

Font Font::systemFont(double size, FontWeight weight)
{
    return make(systemFamily(), size, weight, true);
}

Font Font::monospacedSystemFont(double size, FontWeight weight)
{
    Font f = make(monospacedFamily(), size, weight, true);
    // Changes the returned copy only; the cached font stays as make() built it.
    f.m_font.setFixedPitch(true);
    return f;
}

Font Font::monospacedDigitSystemFont(double size, FontWeight weight)
{
    // Qt 6.4 cannot switch on "tnum": the text layout pads each digit to the widest one.
    Font f = systemFont(size, weight);
    // Set on the copy as well. The key in make() does not include this flag, so storing it there
    // would hand it to ordinary system fonts.
    f.m_monospacedDigits = true;
    return f;
}

std::optional<Font> Font::named(const QString& family, double size, FontWeight weight)
{
    const QString mapped = mappedFamily(family);
    const bool system = mapped == systemFamily() || mapped == systemDisplayFamily() || mapped == monospacedFamily();
    // The system families skip the install check because they may be generic names such as
    // "sans-serif", which need not be listed as installed.
    if (!system && !familyInstalled(mapped))
        return std::nullopt;
    return make(mapped, size, weight, system);
}

Font Font::namedOrSystem(const QString& family, double size, FontWeight weight)
{
    if (auto f = named(family, size, weight))
        return *f;
    return systemFont(size, weight);
}

Font Font::fromQFont(const QFont& font)
{
    Font f{Raw{}};
    f.m_font = font;
    // QFont reports a pixel size of -1 when it was set in points. Those are converted at 96 dots
    // per inch: 12 points become 16 pixels.
    if (font.pixelSize() > 0)
        f.m_size = font.pixelSize();
    else
        f.m_size = font.pointSizeF() * 96.0 / 72.0;
    f.m_font.setPixelSize(pixelSizeFor(f.m_size));
    f.m_weight = FontWeight::Regular;
    int best = 1000;
    for (const auto& row : kWeights) {
        // Finds the nearest named weight. A QFont weight of 450 is 50 from both Normal and Medium,
        // so the earlier row, Regular, wins, while m_font keeps its 450.
        int d = std::abs(int(row.qt) - int(font.weight()));
        if (d < best) {
            best = d;
            f.m_weight = row.weight;
        }
    }
    f.m_system = font.family() == systemFamily();
    return f;
}

QString Font::familyName() const
{
    return m_font.family();
}

Font Font::withSize(double size) const
{
    Font f = *this;
    // An invalid size keeps the present one, unlike make(), which falls back to the system size.
    f.m_size = (std::isfinite(size) && size > 0) ? size : m_size;
    f.m_font.setPixelSize(pixelSizeFor(f.m_size));
    return f;
}

Font Font::withWeight(FontWeight weight) const
{
    Font f = *this;
    f.m_weight = weight;
    f.m_font.setWeight(toQtWeight(weight));
    return f;
}

Font Font::italic() const
{
    Font f = *this;
    f.m_font.setItalic(true);
    return f;
}

double Font::ascender() const
{
    return metricsFor(m_font).ascent();
}
double Font::descender() const
{
    // Qt gives the descent as a positive distance, so the sign is turned here.
    return -metricsFor(m_font).descent();
}
double Font::leading() const
{
    // A font may report negative leading; cutting it at 0 keeps lineHeight() from falling below
    // ascent plus descent.
    return std::max(0.0, metricsFor(m_font).leading());
}
double Font::capHeight() const
{
    return metricsFor(m_font).capHeight();
}
double Font::xHeight() const
{
    return metricsFor(m_font).xHeight();
}
double Font::lineHeight() const
{
    // Subtracting the negative descender adds it: 12 − (−3) + 1 = 16.
    return ascender() - descender() + leading();
}
double Font::widthOfString(const QString& text) const
{
    // The plain advance in m_font; padding of equal-width digits is left to the text layout.
    return metricsFor(m_font).horizontalAdvance(text);
}

} // namespace ui
