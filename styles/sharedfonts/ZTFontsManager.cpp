/*
 * Resolves a family, weight and slant to an installed face or a system font. The first request
 * scans the font source into a dictionary keyed by family, numeric weight and italic flag. Later
 * requests look their key up there and open the stored face, and a missing key or a face that no
 * longer opens leads to a system font. Forcing system fonts skips the lookup but not the scan, so
 * the flag can be switched at any time without a rescan.
 */
#include "styles/sharedfonts/ZTFontsManager.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace styles {

namespace ZTCocoaPackage {

namespace {

struct WeightName {
    const char* name;
    ui::FontWeight weight;
};

constexpr std::array<WeightName, 6> kWeightNames{{
    {"Bold", ui::FontWeight::Bold},
    {"Heavy", ui::FontWeight::Heavy},
    {"Light", ui::FontWeight::Light},
    {"Medium", ui::FontWeight::Medium},
    {"Regular", ui::FontWeight::Regular},
    {"Semibold", ui::FontWeight::Semibold},
}};

} // namespace

ZTFontsManager& ZTFontsManager::shared()
{
    // Allocated once and never deleted, so code that runs during static destruction can still use
    // it.
    static ZTFontsManager* manager = new ZTFontsManager();
    return *manager;
}

ZTFontsManager::ZTFontsManager() : m_source(databaseSource()) {}

const QStringList& ZTFontsManager::managedFamilies()
{
    static const QStringList families{QStringLiteral("Monaco"), QStringLiteral("SF Mono"), QStringLiteral("SF Pro"),
        QStringLiteral("SF Pro Display"), QStringLiteral("SF Pro Text")};
    return families;
}

std::optional<ui::FontWeight> ZTFontsManager::weightFromStyleName(const QString& styleName)
{
    for (const auto& w : kWeightNames) {
        const QString name = QString::fromLatin1(w.name);
        // The blank keeps a name from matching inside a longer word: "Bold Italic" gives Bold,
        // while "Boldface" gives nothing. The match is case-sensitive, so "bold" gives nothing
        // either.
        if (styleName == name || styleName.startsWith(name + QLatin1Char(' ')))
            return w.weight;
    }
    return std::nullopt;
}

ZTFontsManager::FontSource ZTFontsManager::databaseSource()
{
    FontSource source;
    source.families = [] { return QFontDatabase::families(); };
    source.members = [](const QString& family) {
        std::vector<FamilyMember> members;
        // The style name is stored twice: in the face, to open it later, and as the text from
        // which the weight is read.
        for (const QString& style : QFontDatabase::styles(family))
            members.push_back({{family, style}, style, QFontDatabase::italic(family, style)});
        return members;
    };
    return source;
}

void ZTFontsManager::loadFonts()
{
    // Remember that the scan ran: with none of the families installed, as on most desktops
    // here, a rescan per request would walk the whole font database for every label.
    if (m_scanned)
        return;
    m_scanned = true;
    ++m_scans;
    m_dict.clear();
    // An unset callback counts as an empty list, since calling an empty std::function would throw.
    QStringList families = m_source.families ? m_source.families() : QStringList();
    std::sort(families.begin(), families.end());
    for (const QString& family : families) {
        if (!managedFamilies().contains(family))
            continue;
        if (!m_source.members)
            continue;
        for (const FamilyMember& member : m_source.members(family)) {
            auto weight = weightFromStyleName(member.styleName);
            if (!weight)
                continue;
            // When two members share a key, the later one wins: upright "Bold" and "Bold
            // Condensed" both map to Bold, and only the last listed is kept.
            m_dict[FontBaseData{family, ui::fontWeightValue(*weight), member.italic}] = member.face;
        }
    }
}

std::optional<ui::Font> ZTFontsManager::open(const InstalledFace& face, double size) const
{
    QFont qfont = QFontDatabase::font(face.family, face.style, 12);
    // QFont takes whole pixel sizes above zero, so 13.4 becomes 13 and 0.3 becomes 1 here;
    // withSize() below then gets the exact size.
    qfont.setPixelSize(std::max(1, int(std::lround(size))));
    // The database substitutes another face for one that has gone: treat that as not found.
    if (QFontInfo(qfont).family().compare(face.family, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    ui::Font font = ui::Font::fromQFont(qfont);
    return font.withSize(size);
}

ZTFontsManager::Result ZTFontsManager::font(
    const QString& family, ui::FontWeight weight, bool italic, bool monospaced, double size)
{
    loadFonts();
    if (monospaced) {
        ui::Font f = ui::Font::monospacedSystemFont(size, weight);
        return {true, italic ? f.italic() : f};
    }
    if (!m_forceSystem) {
        auto it = m_dict.find(FontBaseData{family, ui::fontWeightValue(weight), italic});
        // Monaco in another weight or slant settles for its upright Regular face. Bold italic
        // Monaco therefore returns that face, with no slant added, and still reports an installed
        // font.
        if (it == m_dict.end() && family == QLatin1String("Monaco") && !(weight == ui::FontWeight::Regular && !italic))
            it = m_dict.find(FontBaseData{family, ui::fontWeightValue(ui::FontWeight::Regular), false});
        if (it != m_dict.end()) {
            if (auto f = open(it->second, size))
                return {false, *f};
        }
    }
    // Also reached when a face was found but did not open. The name's ending picks the kind of
    // system font: "SF Mono" gets the monospaced one, "SF Pro Text" the proportional one.
    ui::Font f = family.toLower().endsWith(QLatin1String("mono")) ? ui::Font::monospacedSystemFont(size, weight)
                                                                  : ui::Font::systemFont(size, weight);
    return {true, italic ? f.italic() : f};
}

void ZTFontsManager::resetForTesting(std::optional<FontSource> source)
{
    // Clearing the scanned flag is what makes the next request read the new source. The
    // force-system flag keeps its value.
    m_source = source ? *source : databaseSource();
    m_dict.clear();
    m_scanned = false;
    m_scans = 0;
}

} // namespace ZTCocoaPackage

} // namespace styles
