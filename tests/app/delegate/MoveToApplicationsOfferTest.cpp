#include <gtest/gtest.h>

#include "app/delegate/MoveToApplicationsOffer.h"
#include "platform/core/FileManager.h"
#include "platform/core/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct MoveOffer : ::testing::Test {
    QTemporaryDir dir;
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    MoveToApplicationsOffer::Answer answer{1000, false};
    int asked = 0;
    QStringList told, trashed, terminated;
    QMap<QString, QString> identifiers;

    QString bundleAt(const QString& folder, const QString& id)
    {
        const QString path = dir.filePath(folder + QStringLiteral("/Virelle.app"));
        QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
        QFile f(path + QStringLiteral("/Contents/MacOS/Virelle"));
        f.open(QIODevice::WriteOnly);
        f.write(id.toUtf8());
        identifiers[path] = id;
        return path;
    }

    MoveToApplicationsOffer offer(const QString& bundle)
    {
        MoveToApplicationsOffer::Services s;
        s.bundlePath = bundle;
        s.appName = QStringLiteral("Virelle");
        s.applicationFolders = {dir.filePath(QStringLiteral("Applications")), dir.filePath(QStringLiteral("opt"))};
        s.userApplicationsFolder = [this]() -> std::optional<QString> {
            QDir().mkpath(dir.filePath(QStringLiteral("Applications")));
            return dir.filePath(QStringLiteral("Applications"));
        };
        s.store = &store;
        s.ask = [this](const MoveToApplicationsOffer::Question& q) {
            ++asked;
            EXPECT_EQ(q.buttons.size(), 2);
            EXPECT_TRUE(q.showsSuppression);
            return answer;
        };
        s.tell = [this](const QString& m, const QString&) { told << m; };
        s.bundleIdentifierAt = [this](const QString& p) { return identifiers.value(QDir::cleanPath(p)); };
        s.terminateAppAt = [this](const QString& p) { terminated << p; };
        s.trash = [this](const QString& p, QString*) {
            trashed << p;
            return bool(platform::FileManager::removeItem(p));
        };
        s.copy = [](const QString& from, const QString& to, QString* error) {
            const auto status = platform::FileManager::copyItem(from, to);
            if (!status && error)
                *error = status.error();
            return bool(status);
        };
        return MoveToApplicationsOffer(s);
    }
};

TEST_F(MoveOffer, NoOfferInsideAnApplicationsFolderOrOnceSuppressed)
{
    EXPECT_FALSE(
        offer(bundleAt(QStringLiteral("Applications"), QStringLiteral("app.virelle.Virelle"))).copyAppToApplications());
    EXPECT_FALSE(
        offer(bundleAt(QStringLiteral("opt/virelle"), QStringLiteral("app.virelle.Virelle"))).copyAppToApplications());
    EXPECT_EQ(asked, 0);
    // "Applications2" is not below "Applications".
    EXPECT_FALSE(MoveToApplicationsOffer::isParentPathForPath(
        QStringLiteral("/h/Applications"), QStringLiteral("/h/Applications2/V.app")));

    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    answer = {1001, true}; // "Don't move", with the box ticked
    EXPECT_FALSE(offer(downloaded).copyAppToApplications());
    EXPECT_TRUE(store.boolForKey(QStringLiteral("suppressAlertMovePellmarToApplications")));
    EXPECT_FALSE(offer(downloaded).copyAppToApplications());
    EXPECT_EQ(asked, 1);
}

TEST_F(MoveOffer, CopiesAsTheUserAndLeavesTheRunningCopy)
{
    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    answer = {1000, true}; // the box and the move together: both happen
    const auto copy = offer(downloaded).copyAppToApplications();
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, dir.filePath(QStringLiteral("Applications/Virelle.app")));
    EXPECT_TRUE(QFile::exists(*copy + QStringLiteral("/Contents/MacOS/Virelle")));
    EXPECT_TRUE(QFile::exists(downloaded + QStringLiteral("/Contents/MacOS/Virelle")));
    EXPECT_TRUE(store.boolForKey(QStringLiteral("suppressAlertMovePellmarToApplications")));
    EXPECT_TRUE(trashed.isEmpty());
}

TEST_F(MoveOffer, AnItemInTheWayIsReplacedOnlyWhenItIsTheSameApplication)
{
    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    const QString other = bundleAt(QStringLiteral("Applications"), QStringLiteral("org.example.Other"));
    EXPECT_FALSE(offer(downloaded).copyAppToApplications());
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(trashed.isEmpty());
    EXPECT_TRUE(terminated.isEmpty());
    QFile mark(other + QStringLiteral("/Contents/MacOS/Virelle"));
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    EXPECT_EQ(mark.readAll(), QByteArray("org.example.Other")) << "another product stays untouched";
    mark.close();

    bundleAt(QStringLiteral("Applications"), QStringLiteral("app.virelle.Virelle")); // an older copy of ours
    const auto copy = offer(downloaded).copyAppToApplications();
    ASSERT_TRUE(copy);
    EXPECT_EQ(terminated, QStringList{*copy});
    EXPECT_EQ(trashed, QStringList{*copy});
}

} // namespace
