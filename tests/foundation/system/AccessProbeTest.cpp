/*
 * Checks which folders a probe reports as unreadable, and how the access manager turns that into a
 * yes or no and a settings link. The tests build real folders and files under a temporary folder,
 * then pass the paths to probe() directly, install them with setFoldersForTesting(), or let
 * folders() derive them from environment variables. The override and the environment belong to the
 * whole process, so both are put back after use.
 */
#include "foundation/system/AccessProbe.h"
#include "foundation/system/SecurityAndPrivacyAccessManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void set(const char* name, const QString& value)
    {
        // Just the first call for a name saves the old value; a second set() would otherwise store
        // the test's own value as the one to restore.
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.begin(); it != m_saved.end(); ++it) {
            // An empty optional means the variable was not set before, which differs from set but
            // empty, so it is removed again.
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

class AccessProbeTest : public ::testing::Test {
protected:
    // An override left in place would outlive the fixture and hide the folders that another test
    // expects from the environment.
    void TearDown() override { AccessProbe::setFoldersForTesting({}); }

    QString folder(const QString& name, bool withEntry = false)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        if (withEntry) {
            EXPECT_TRUE(QDir().mkpath(path + QStringLiteral("/.config")));
        }
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(AccessProbeTest, EmptyAndMissingFoldersCountAsReadable)
{
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Opening a FIFO for reading normally blocks until a writer appears, so this entry would stall
    // a probe that opened it in the plain way.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        bool readable;
    } cases[] = {
        {folder(QStringLiteral("full"), true), true}, {folder(QStringLiteral("empty")), true},
        {dir.filePath(QStringLiteral("missing")), true}, {dir.filePath(QStringLiteral("file")), false}, // not a folder
        {fifo, false}, // and the probe does not hang on it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccessProbe::probe({c.path}).readable(), c.readable) << c.path.toStdString();
        AccessProbe::setFoldersForTesting({c.path});
        EXPECT_EQ(SecurityAndPrivacyAccessManager::hasAccess(SecuryAndPrivacyPermissionType::fullDisk), c.readable)
            << c.path.toStdString();
    }
    // The override still holds the FIFO from the last round, so the automation answer does not
    // depend on the folder probe.
    EXPECT_TRUE(SecurityAndPrivacyAccessManager::hasAccess(SecuryAndPrivacyPermissionType::automation));
}

TEST_F(AccessProbeTest, ReportNamesEveryUnreadableFolder)
{
    const QString readable = folder(QStringLiteral("home"), true);
    const QString notAFolder = dir.filePath(QStringLiteral("home/cache"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList probed{readable, notAFolder};
    QStringList expected{notAFolder};
    QString locked;
    if (::geteuid() != 0) { // root lists every folder whatever its mode
        locked = folder(QStringLiteral("Downloads"), true);
        ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
        probed << locked;
        expected << locked;
    }
    const AccessProbe::Report report = AccessProbe::probe(probed);
    // The locked folder holds an entry, and with mode 0 it could not be emptied when QTemporaryDir
    // cleans up. The mode is restored before the checks because a failing ASSERT below would leave
    // the test early.
    if (!locked.isEmpty())
        ::chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_FALSE(report.readable());
    EXPECT_EQ(report.paths(), expected);
    ASSERT_EQ(report.unreadable.size(), expected.size());
    EXPECT_EQ(report.unreadable[0].error, ENOTDIR);
    EXPECT_FALSE(report.unreadable[0].reason.isEmpty());
    if (!locked.isEmpty()) {
        EXPECT_EQ(report.unreadable[1].error, EACCES);
    }
}

TEST_F(AccessProbeTest, ProbesTheFoldersTheSearchersRead)
{
    ScopedEnvironment env;
    const QString home = folder(QStringLiteral("home"));
    env.set("HOME", home);
    env.set("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")));
    env.set("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")));
    // The config folder is really made, since user-dirs.dirs is written into it. The cache and
    // data folders stay missing, and missing folders count as readable further down.
    env.set("XDG_CONFIG_HOME", folder(QStringLiteral("config")));
    QFile dirs(dir.filePath(QStringLiteral("config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\n");
    dirs.close();
    EXPECT_EQ(AccessProbe::folders(),
        (QStringList{home, dir.filePath(QStringLiteral("cache")), home + QStringLiteral("/Fetched"),
            dir.filePath(QStringLiteral("data/Trash"))}));
    // A fresh account: only the home folder exists, and it is empty.
    EXPECT_TRUE(AccessProbe::probe().readable());
    EXPECT_EQ(AccessProbe::settingsUrl(), QUrl::fromLocalFile(home));
}

TEST_F(AccessProbeTest, SettingsLinkIsAFileUrlOfTheFolderToMend)
{
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The first folder is readable and the second path is a plain file, so the link points to the
    // folder holding that file, dir.path(), not to the file.
    AccessProbe::setFoldersForTesting({folder(QStringLiteral("fine")), dir.filePath(QStringLiteral("file"))});
    const QUrl url = SecurityAndPrivacyAccessManager::settingsURL(SecuryAndPrivacyPermissionType::fullDisk);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url, QUrl::fromLocalFile(QDir::cleanPath(dir.path())));
    EXPECT_TRUE(SecurityAndPrivacyAccessManager::settingsURL(SecuryAndPrivacyPermissionType::automation).isLocalFile());
}

} // namespace
