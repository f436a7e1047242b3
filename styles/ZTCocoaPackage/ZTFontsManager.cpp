/*
 * Finds a font for a family, weight and slant, preferring an installed face and falling back to
 * the system fonts. The first request scans the font source and fills a dictionary keyed by
 * family, weight value and italic flag; later requests only look faces up in it. A face found
 * there is opened at request time, and if that fails the system font takes its place. The source
 * is a pair of functions, so tests can replace the real font database.
 */
#include "styles/ZTCocoaPackage/ZTFontsManager.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <array>
#include <cmath>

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

// The manager is allocated once and never deleted, so references to it stay valid during static
// destruction.
ZTFontsManager& ZTFontsManager::shared()
{
    static ZTFontsManager* manager = new ZTFontsManager();
    return *manager;
}

ZTFontsManager::ZTFontsManager() : source_(databaseSource()) {}

const QStringList& ZTFontsManager::managedFamilies()
{
    static const QStringList families{QStringLiteral("Monaco"), QStringLiteral("SF Mono"), QStringLiteral("SF Pro"),
                                      QStringLiteral("SF Pro Display"), QStringLiteral("SF Pro Text")};
    return families;
}

// Matches the whole style name or its first word, with case: "Semibold Italic" gives Semibold,
// while "Boldface" and a bare "Italic" give none. The slant is not read here; it comes from the
// member's italic flag.
std::optional<ui::FontWeight> ZTFontsManager::weightFromStyleName(const QString& styleName)
{
    for (const auto& w : kWeightNames) {
        const QString name = QString::fromLatin1(w.name);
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
    if (scanned_)
        return;
    scanned_ = true;
    ++scans_;
    dict_.clear();
    QStringList families = source_.families ? source_.families() : QStringList();
    std::sort(families.begin(), families.end());
    for (const QString& family : families) {
        if (!managedFamilies().contains(family))
            continue;
        if (!source_.members)
            continue;
        for (const FamilyMember& member : source_.members(family)) {
            // A style whose name does not begin with a known weight stays out of the dictionary,
            // so requests never find it.
            auto weight = weightFromStyleName(member.styleName);
            if (!weight)
                continue;
            // If two styles of a family give the same weight and slant, such as "Bold" and "Bold
            // Condensed", the later one replaces the earlier.
            dict_[FontBaseData{family, ui::fontWeightValue(*weight), member.italic}] = member.face;
        }
    }
}

std::optional<ui::Font> ZTFontsManager::open(const InstalledFace& face, double size) const
{
    QFont qfont = QFontDatabase::font(face.family, face.style, 12);
    // Replaces the 12 points above with whole pixels, at least 1: a size of 13.4 gives 13. The
    // exact size is requested again through withSize below.
    qfont.setPixelSize(std::max(1, int(std::lround(size))));
    // The database substitutes another face for one that has gone: treat that as not found.
    if (QFontInfo(qfont).family().compare(face.family, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    ui::Font font = ui::Font::fromQFont(qfont);
    return font.withSize(size);
}

// The flag in the result is true for a system font and false for an installed face. A monospaced
// request ignores the family altogether.
ZTFontsManager::Result ZTFontsManager::font(const QString& family, ui::FontWeight weight, bool italic, bool monospaced,
                                            double size)
{
    loadFonts();
    if (monospaced) {
        ui::Font f = ui::Font::monospacedSystemFont(size, weight);
        return {true, italic ? f.italic() : f};
    }
    if (!forceSystem_) {
        auto it = dict_.find(FontBaseData{family, ui::fontWeightValue(weight), italic});
        // Monaco in another weight or slant falls back to its upright Regular face, so a Bold
        // request can return a regular one.
        if (it == dict_.end() && family == QLatin1String("Monaco")
            && !(weight == ui::FontWeight::Regular && !italic))
            it = dict_.find(FontBaseData{family, ui::fontWeightValue(ui::FontWeight::Regular), false});
        if (it != dict_.end()) {
            if (auto f = open(it->second, size))
                return {false, *f};
        }
    }
    // Reached when lookup is switched off, finds nothing or cannot open the face. The family's
    // ending then picks the system face: "SF Mono" gives the monospaced one.
    ui::Font f = family.toLower().endsWith(QLatin1String("mono")) ? ui::Font::monospacedSystemFont(size, weight)
                                                                   : ui::Font::systemFont(size, weight);
    return {true, italic ? f.italic() : f};
}

void ZTFontsManager::resetForTesting(std::optional<FontSource> source)
{
    source_ = source ? *source : databaseSource();
    dict_.clear();
    // Makes the next font request scan again, this time with the new source.
    scanned_ = false;
    scans_ = 0;
}

} // namespace ZTCocoaPackage
