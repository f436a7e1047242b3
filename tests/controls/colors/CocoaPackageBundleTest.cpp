/*
 * Checks how the package's resource bundle is located and how images are loaded from it. Most
 * tests build throwaway app folders and run the candidate list and the lookup directly, because
 * the module accessor hands out one shared object for the real main bundle. The remaining tests
 * use that real bundle, so its resources must be in place when they run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "controls/colors/CocoaPackageBundle.h"
#include "controls/colors/ZTCocoaPackageBundle.h"
#include "foundation/logging/Logger.h"

namespace {

// It returns void because the fatal assertion needs that. A failure ends this helper only, and the
// calling test carries on.
void makeBundle(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(CocoaPackageBundle::bundleFolderName())));
}

// Repeats the lookup for an arbitrary app folder, without touching the shared module object, and
// gives the winning path or an empty one.
QString found(const QString& appPath)
{
    return CocoaPackageBundle::locate(CocoaPackageBundle::candidateFolders(platform::Bundle::withPath(appPath)))
        .bundlePath();
}

} // namespace

TEST(CocoaPackageBundleTest, FoundOnceInTheMainBundleResources)
{
    const platform::Bundle& bundle = CocoaPackageBundle::module();
    ASSERT_TRUE(bundle.isValid());
    EXPECT_EQ(QFileInfo(bundle.bundlePath()).fileName(), QStringLiteral("ZTCocoaPackage_ZTCocoaPackage.bundle"));
    EXPECT_EQ(QFileInfo(bundle.bundlePath()).absolutePath(),
        QFileInfo(platform::Bundle::main().resourcePath()).absoluteFilePath());
    // Comparing addresses, not paths, shows that the second call returns the same object and does
    // not build another.
    EXPECT_EQ(&CocoaPackageBundle::module(), &bundle);
}

TEST(CocoaPackageBundleTest, ResourcesFolderComesBeforeTheBundleFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString app = dir.filePath(QStringLiteral("Fake.app"));
    // Copies are put in both places, so the result depends on the order of the candidates and not
    // on which one exists.
    makeBundle(app + QStringLiteral("/Contents/Resources"));
    makeBundle(app);
    EXPECT_EQ(
        found(app), QDir::cleanPath(app + QStringLiteral("/Contents/Resources/ZTCocoaPackage_ZTCocoaPackage.bundle")));
}

TEST(CocoaPackageBundleTest, BundleFolderIsTheLastCandidate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString app = dir.filePath(QStringLiteral("Bare.app"));
    // Contents is created without a Resources folder, leaving the copy beside it as the one that
    // can be found.
    ASSERT_TRUE(QDir().mkpath(app + QStringLiteral("/Contents")));
    makeBundle(app);
    EXPECT_EQ(found(app), QDir::cleanPath(app + QStringLiteral("/ZTCocoaPackage_ZTCocoaPackage.bundle")));
}

TEST(CocoaPackageBundleTest, NoCopyIsLoggedAndGivesAnEmptyBundle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList lines;
    // The sink writes into a local list by reference, so it has to be removed before that list
    // goes out of scope.
    Logger::shared().setSink([&](Logger::Level, const QString&, const QString& m) { lines << m; });
    const QString app = dir.filePath(QStringLiteral("Empty.app"));
    ASSERT_TRUE(QDir().mkpath(app + QStringLiteral("/Contents/Resources")));
    const platform::Bundle none
        = CocoaPackageBundle::locate(CocoaPackageBundle::candidateFolders(platform::Bundle::withPath(app)));
    // Logging is restored before the checks, straight after the one lookup whose messages matter.
    Logger::shared().setSink(nullptr);
    EXPECT_FALSE(none.isValid());
    // An empty bundle can still be asked for resources: it answers with an empty path, so callers
    // need no separate check before asking.
    EXPECT_TRUE(none.pathForResource(QStringLiteral("anything"), QStringLiteral("png")).isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("unable to find bundle named ZTCocoaPackage_ZTCocoaPackage")));
}

TEST(CocoaPackageBundleTest, UnknownImageIsNone)
{
    EXPECT_FALSE(ZTCocoaPackageBundle::image(QStringLiteral("no-such-image")).has_value());
    // A name that steps out of the resource folder is treated like an unknown one and gives no
    // image.
    EXPECT_FALSE(ZTCocoaPackageBundle::image(QStringLiteral("../Info")).has_value());
}

TEST(CocoaPackageBundleTest, EveryImageOfTheBundleLoads)
{
    const QString root = CocoaPackageBundle::module().resourcePath();
    QDirIterator it(
        root, {QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // completeBaseName drops the last suffix only, so "a.b.png" gives "a.b". The subfolder is
        // not passed on, so the lookup has to find files below the root by name alone.
        QString name = file.completeBaseName();
        // The "@2x" files are the double-resolution variants of a plain name, not images to be
        // asked for by that name.
        if (name.endsWith(QStringLiteral("@2x")))
            continue;
        auto image = ZTCocoaPackageBundle::image(name);
        ASSERT_TRUE(image.has_value()) << name.toStdString();
        // An image object could exist without having any content, so its size is checked too.
        EXPECT_FALSE(image->size().isEmpty()) << name.toStdString();
    }
}
