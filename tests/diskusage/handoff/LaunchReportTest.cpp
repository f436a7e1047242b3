/*
 * Checks the bool that AppsLauncher::launchApp returns for a hand-off type. Each table row sets up
 * a fake SiblingDesktop, builds a new launcher over it with the default registry and a temporary
 * unpack folder, and compares the answer with the expected one. The fake's fields decide whether a
 * folder opens, whether a launch works and which entry is found.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "diskusage/handoff/AppsLauncher.h"
#include "diskusage/handoff/CopyApplicationsTask.h"
#include "diskusage/handoff/SiblingDesktop.h"
#include "diskusage/handoff/SiblingRegistry.h"

namespace {

// A desktop where each kind of hand-off can be made to fail.
struct FailingDesktop final : SiblingDesktop {
    bool folderOpens = true;
    bool launches = true;
    // Returned for whichever id is asked about; the null QString in the "no analyser installed"
    // row makes the lookup find nothing.
    QString installedEntry;
    std::optional<QString> firstRunning(const QStringList&) const override { return std::nullopt; }
    bool activate(const QString&) override { return true; }
    QString installedPath(const QString&) const override { return installedEntry; }
    QStringList idsInCategories(const QStringList&) const override { return {QStringLiteral("org.example.analyser")}; }
    QString displayName(const QString&) const override { return QString(); }
    bool launch(const QString&) override { return launches; }
    bool openUrl(const QUrl&) override { return true; }
    bool openFolder(const QString&) override { return folderOpens; }
};

TEST(LaunchReport, ALaunchSaysWhetherAnythingOpened)
{
    QTemporaryDir unpacked;
    struct Case {
        const char* what;
        int type;
        bool folderOpens;
        bool launches;
        QString entry;
        bool opened;
    };
    QTemporaryDir entries;
    // The entry is a real, empty file, so the path the fake hands out exists on disk until the
    // temporary folder goes at the end of the test.
    const QString entry = entries.filePath(QStringLiteral("org.example.analyser.desktop"));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Neighbouring rows differ in one input: type 1 turns from true to false with folderOpens
    // alone, type 3 with launches or with the entry. Type 99 gets a desktop where everything works
    // and still has to answer false.
    const Case cases[] = {
        {"trash shown", 1, true, true, entry, true},
        {"file manager refused", 1, false, true, entry, false},
        {"analyser started", 3, true, true, entry, true},
        {"desktop entry vanished", 3, true, false, entry, false},
        {"no analyser installed", 3, true, true, QString(), false},
        {"no handler at all", 99, true, true, entry, false},
    };
    for (const Case& c : cases) {
        FailingDesktop desktop;
        desktop.folderOpens = c.folderOpens;
        desktop.launches = c.launches;
        desktop.installedEntry = c.entry;
        AppsLauncher launcher(SiblingRegistry::linuxDefaults(QStringLiteral("/home/u/.local/share/Trash")), desktop,
            CopyApplicationsTask({QString(), unpacked.path()}), nullptr);
        EXPECT_EQ(launcher.launchApp(c.type), c.opened) << c.what;
    }
}

} // namespace
