#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/text/Font.h"
#include "styles/sharedfonts/FontBaseData.h"

namespace styles {

namespace ZTCocoaPackage {

// Resolves the library's design families to installed faces of the five managed families
// ("Monaco", "SF Mono", "SF Pro", "SF Pro Display", "SF Pro Text"), else to system fonts.
// Installed fonts are scanned once per process, whether or not the scan found any face.
// Main thread only.
class ZTFontsManager {
public:
    // A face that can be opened: the installed family and style names.
    struct InstalledFace {
        QString family;
        QString style;
        friend bool operator==(const InstalledFace&, const InstalledFace&) = default;
    };
    // One member face of a family as the font database lists it.
    struct FamilyMember {
        InstalledFace face;
        QString styleName;
        bool italic = false;
    };
    // Where the scan reads installed fonts (the font database unless a test replaces it).
    struct FontSource {
        std::function<QStringList()> families;
        std::function<std::vector<FamilyMember>(const QString& family)> members;
    };

    static ZTFontsManager& shared();

    bool forceSystem() const { return m_forceSystem; }
    void setForceSystem(bool on) { m_forceSystem = on; }
    const std::unordered_map<FontBaseData, InstalledFace>& dict() const { return m_dict; }

    // Fills dict from the installed fonts on the first call; later calls do nothing.
    void loadFonts();
    struct Result {
        bool usedSystemFont;
        ui::Font font;
    };
    Result font(const QString& family, ui::FontWeight weight, bool italic, bool monospaced, double size);

    static const QStringList& managedFamilies();
    // The weight whose name the style name is or begins with (followed by a blank), if any.
    static std::optional<ui::FontWeight> weightFromStyleName(const QString& styleName);

    // Tests: scan from another source on the next request (none = the font database).
    void resetForTesting(std::optional<FontSource> source = std::nullopt);
    int scanCountForTesting() const { return m_scans; }

private:
    ZTFontsManager();
    static FontSource databaseSource();
    std::optional<ui::Font> open(const InstalledFace& face, double size) const;

    bool m_forceSystem = false;
    std::unordered_map<FontBaseData, InstalledFace> m_dict;
    bool m_scanned = false;
    int m_scans = 0;
    FontSource m_source;
};

} // namespace ZTCocoaPackage

} // namespace styles
