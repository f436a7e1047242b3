/*
 * Compares the named colour and image accessors with the asset catalogue they point into: names,
 * identity, equality and hashing, and whether the asset can be loaded. The image test expands one
 * macro over the whole resource list, counts the images that load, and then holds that count
 * against the files on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/core/Bundle.h"
#include "styles/AssetCatalogBundle.h"
#include "styles/ColorResource.h"
#include "styles/FigmaColor.h"
#include "styles/ImageResource.h"

using namespace styles;

TEST(AssetSymbols, ColourConstantsNameThePaletteAssets)
{
    EXPECT_EQ(ColorResource::zt_figma_bar_blue().name, QStringLiteral("zt_figma_bar_blue"));
    EXPECT_EQ(ColorResource::zt_figma_text_topbar().name, FigmaColor(FigmaColor::text_topbar).assetName());
    // The same address twice: the accessor returns a reference to one shared object, not a fresh
    // copy.
    EXPECT_EQ(&ColorResource::zt_figma_bar_blue(), &ColorResource::zt_figma_bar_blue());

    const ColorResource a{QStringLiteral("zt_figma_text_1"), AssetCatalogBundle::bundle()};
    const ColorResource b{QStringLiteral("zt_figma_text_1"), AssetCatalogBundle::bundle()};
    // Same name, different bundle. Equality must look at both, since the bundle decides where the
    // asset is looked up.
    const ColorResource other{QStringLiteral("zt_figma_text_1"), platform::Bundle::withPath(QDir::tempPath())};
    EXPECT_EQ(a, b);
    // Equal values must hash alike, or an unordered container would keep both as separate keys.
    EXPECT_EQ(std::hash<ColorResource>()(a), std::hash<ColorResource>()(b));
    EXPECT_FALSE(a == other);
    EXPECT_EQ(a, ColorResource::zt_figma_text_1());

    // The shipped catalogue holds every palette colour; a missing one is none, not a stop.
    EXPECT_EQ(ColorResource::zt_figma_text_1().color()->hexString(), FigmaColor(FigmaColor::text_1).fallback());
    EXPECT_FALSE(other.color().has_value());
}

TEST(AssetSymbols, ReachableImagesAreDrawnAndOnlyThey)
{
    // "popup_fill" is a colour everywhere; no code shows an image of that name.
    const QString unreachable = QStringLiteral("popup_fill");
    int drawn = 0;
// The braces give each expansion its own r and valid. #asset turns the accessor's identifier into
// the expected name, so a misspelt string in the resource shows up, and the failure message tells
// which entry it was.
#define VIRELLE_IMAGE_RESOURCE(asset)                                                                                  \
    {                                                                                                                  \
        const ImageResource& r = ImageResource::asset();                                                               \
        EXPECT_EQ(r.name, QStringLiteral(#asset));                                                                     \
        const bool valid = r.image().isValid();                                                                        \
        EXPECT_EQ(valid, r.name != unreachable) << #asset;                                                             \
        if (valid) {                                                                                                   \
            ++drawn;                                                                                                   \
            EXPECT_GT(r.image().size().width, 0) << #asset;                                                            \
        }                                                                                                              \
    }
    // Expands the macro once per list entry. Adding an image to the list changes drawn, so the
    // number below has to change with it.
    VIRELLE_IMAGE_RESOURCES(VIRELLE_IMAGE_RESOURCE)
#undef VIRELLE_IMAGE_RESOURCE
    EXPECT_EQ(drawn, 66);
    // And nothing else is shipped under Images/.
    const QStringList files = QDir(AssetCatalogBundle::bundle().resourcePath() + QStringLiteral("/Images"))
                                  .entryList({QStringLiteral("*.svg")}, QDir::Files);
    // The listing takes *.svg files directly in the folder and does not descend into subfolders. A
    // surplus file makes the count larger than drawn.
    EXPECT_EQ(files.size(), drawn);
}
