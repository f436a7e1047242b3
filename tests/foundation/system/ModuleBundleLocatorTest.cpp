/*
 * Checks the lookup of a module bundle inside a fake application bundle built in a temporary
 * folder. candidateFolders() gives the search order, find() takes the first candidate that holds a
 * folder of the full name, and locate() takes the name without its ".bundle" ending and logs a
 * miss. SetUp() creates just the app skeleton, and the tests add the module copies they need.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/logging/Logger.h"
#include "foundation/system/ModuleBundleLocator.h"

namespace {

class ModuleBundleLocatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_app = QDir::cleanPath(m_dir.filePath(QStringLiteral("Fake.app")));
        ASSERT_TRUE(QDir().mkpath(m_app + QStringLiteral("/Contents/Resources")));
    }

    QString resources() const { return m_app + QStringLiteral("/Contents/Resources"); }
    platform::Bundle app() const { return platform::Bundle::withPath(m_app); }

    QTemporaryDir m_dir;
    QString m_app;
};

} // namespace

TEST_F(ModuleBundleLocatorTest, CandidatesAreTheResourcesThenTheBundleFolderEachOnce)
{
    const QStringList folders = ModuleBundleLocator::candidateFolders(app());
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(QDir::cleanPath(folders.at(0)), resources());
    EXPECT_EQ(QDir::cleanPath(folders.at(1)), m_app);
    EXPECT_TRUE(ModuleBundleLocator::candidateFolders(platform::Bundle()).isEmpty());
}

TEST_F(ModuleBundleLocatorTest, FirstCandidateHoldingAFolderWins)
{
    ASSERT_TRUE(QDir().mkpath(m_app + QStringLiteral("/Mod.bundle")));
    // A plain file with the bundle's name is no bundle: the next candidate is looked at.
    QFile file(resources() + QStringLiteral("/Mod.bundle"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList folders = ModuleBundleLocator::candidateFolders(app());
    EXPECT_EQ(QDir::cleanPath(ModuleBundleLocator::find(folders, QStringLiteral("Mod.bundle")).bundlePath()),
        m_app + QStringLiteral("/Mod.bundle"));

    // The file must go first, because mkpath() cannot make a folder where a file of that name
    // exists. With folders now in both places, the resources copy wins by order.
    ASSERT_TRUE(file.remove());
    ASSERT_TRUE(QDir().mkpath(resources() + QStringLiteral("/Mod.bundle")));
    EXPECT_EQ(QDir::cleanPath(ModuleBundleLocator::find(folders, QStringLiteral("Mod.bundle")).bundlePath()),
        resources() + QStringLiteral("/Mod.bundle"));
}

TEST_F(ModuleBundleLocatorTest, NoCopyIsLoggedUnderTheCallersCategory)
{
    QStringList lines;
    // The sink captures lines by reference and the logger is shared by the process, so it has to
    // be taken out again before lines goes out of scope.
    Logger::shared().setSink(
        [&](Logger::Level, const QString& category, const QString& m) { lines << category + QLatin1Char(':') + m; });
    const platform::Bundle none = ModuleBundleLocator::locate(
        ModuleBundleLocator::candidateFolders(app()), QStringLiteral("Mod"), QStringLiteral("Owner"));
    ASSERT_TRUE(QDir().mkpath(resources() + QStringLiteral("/Mod.bundle")));
    const platform::Bundle found = ModuleBundleLocator::locate(
        ModuleBundleLocator::candidateFolders(app()), QStringLiteral("Mod"), QStringLiteral("Owner"));
    Logger::shared().setSink(nullptr);
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(found.isValid());
    // Two lookups leave one line: the miss is logged with the category and the bare module name,
    // and the later hit logs nothing.
    EXPECT_EQ(lines, QStringList{QStringLiteral("Owner:unable to find bundle named Mod")});
}
