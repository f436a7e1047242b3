/*
 * Builds small desktop-entry folders, registries and proc trees and checks what the lookups over
 * them answer. The application tests hand a registry to an InstalledApplications and ask it both
 * ways, from id to entry and from program path to id, while loads() tells how often the registry
 * was read. One of them uses a registry that changes its order between reads, so that an answer
 * resting on order shows up. The last test writes stat files under a temporary root and follows
 * one RunningApplication through a change of start time.
 */
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/RunningApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

TEST(InstalledApplications, EntriesByIdAndByProgram)
{
    QTemporaryDir dir;
    // An ASSERT inside the lambda returns from the lambda alone: a failed open is reported, but
    // the test body goes on.
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Exec starts with env and an assignment, which must be skipped to find the program: "env
    // FOO=1 /opt/tool/bin/tool --new %U" gives /opt/tool/bin/tool. The action group carries a Name
    // and Exec of its own that must not replace those of the entry.
    write(QStringLiteral("vendor-tool.desktop"),
        "[Desktop Entry]\nType=Application\nName=Tool\nExec=env FOO=1 /opt/tool/bin/tool --new %U\nNoDisplay=true\n"
        "[Desktop Action new]\nName=Other\nExec=/opt/other\n");
    write(
        QStringLiteral("gone.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nExec=/opt/gone\nHidden=true\n");
    write(QStringLiteral("link.desktop"), "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org\n");
    write(QStringLiteral("script.desktop"), "[Desktop Entry]\nType=Application\nName=Script\nExec=python3 /opt/s.py\n");
    // Names its interpreter by full path, so the lookups of /usr/bin/node and of plain node below
    // would both find this entry if interpreters counted as programs.
    write(QStringLiteral("node.desktop"),
        "[Desktop Entry]\nType=Application\nName=Node app\nExec=/usr/bin/node /opt/n.js\n");
    write(QStringLiteral("flat.desktop"),
        "[Desktop Entry]\nType=Application\nName=Flat\nExec=/usr/bin/flatpak run org.example.Flat\n");

    platform::InstalledApplications apps(std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{dir.path()}));
    auto tool = apps.entry(QStringLiteral("vendor-tool"));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->name, QStringLiteral("Tool"));
    EXPECT_TRUE(tool->noDisplay);
    EXPECT_TRUE(apps.entry(QStringLiteral("vendor-tool.desktop")));
    EXPECT_EQ(apps.programs(QStringLiteral("vendor-tool")), QStringList{QStringLiteral("/opt/tool/bin/tool")});
    EXPECT_EQ(apps.applicationForProgram("/opt/tool/bin/tool"), "vendor-tool");
    EXPECT_EQ(apps.applicationForProgram("/elsewhere/tool"), "vendor-tool"); // by its name
    EXPECT_FALSE(apps.entry(QStringLiteral("gone")));
    EXPECT_FALSE(apps.entry(QStringLiteral("link")));
    EXPECT_TRUE(apps.hasApplication("script"));
    EXPECT_FALSE(apps.hasApplication("gone"));
    // An action is not the entry; launchers and interpreters name no application.
    for (const char* program : {"/opt/other", "/usr/bin/python3.11", "/usr/bin/python3", "/usr/bin/node", "node",
             "/usr/bin/flatpak", "/usr/bin/env"})
        EXPECT_EQ(apps.applicationForProgram(program), "") << program;
    // Hits and misses alike were answered from a single read of the folder.
    EXPECT_EQ(apps.loads(), 1);
}

namespace {

// Hands out its entries in a new order at every read, as a registry over a hash table may.
class ShufflingRegistry final : public platform::DesktopEntryRegistry {
public:
    void add(const QString& id, const QString& name, const QString& exec, bool noDisplay)
    {
        platform::DesktopEntry e;
        e.id = id;
        e.name = name;
        e.exec = exec;
        e.noDisplay = noDisplay;
        m_entries.append(e);
    }
    QList<platform::DesktopEntry> allEntries() const override
    {
        QList<platform::DesktopEntry> out = m_entries;
        // Rotates by the number of earlier reads, then reverses on the first, third and later odd
        // reads: A B C D comes out as D C B A, then as B C D A. The shift is taken modulo the
        // size, so at least one entry must have been added.
        std::rotate(out.begin(), out.begin() + (m_reads++ % out.size()), out.end());
        if (m_reads % 2)
            std::reverse(out.begin(), out.end());
        return out;
    }

private:
    QList<platform::DesktopEntry> m_entries;
    // Counts reads from inside the const allEntries, hence mutable.
    mutable int m_reads = 0;
};

} // namespace

TEST(InstalledApplications, AProgramIsNamedByAShownEntryAndTheSameOneAtEveryRead)
{
    auto registry = std::make_shared<ShufflingRegistry>();
    // The hidden rival: added first and running the same program as the entry that has to win.
    registry->add(QStringLiteral("panel-desktop-handler"), QStringLiteral("Create Launcher on the panel"),
        QStringLiteral("/usr/bin/xpanel --add=launcher %F"), true);
    registry->add(QStringLiteral("xpanel"), QStringLiteral("Panel"), QStringLiteral("/usr/bin/xpanel"), false);
    // Shown as well, and running xpanel by its bare name, yet the expected answer stays the entry
    // whose id is the program's name.
    registry->add(QStringLiteral("xpanel-settings"), QStringLiteral("Panel Settings"),
        QStringLiteral("xpanel --settings"), false);
    registry->add(QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("/usr/bin/other"), false);
    platform::InstalledApplications apps(registry);
    // The order of four entries repeats after four reads, so at one read a round six rounds meet
    // all the orders this registry has. In the first, xpanel-settings comes before xpanel; in the
    // fourth, the hidden handler does.
    for (int read = 0; read < 6; ++read) {
        apps.reload();
        SCOPED_TRACE(read);
        EXPECT_EQ(apps.applicationForProgram("/usr/bin/xpanel"), "xpanel");
        EXPECT_EQ(apps.applicationForProgram("/opt/elsewhere/xpanel"), "xpanel");
        const auto entry = apps.entryForProgram(QStringLiteral("/usr/bin/xpanel"));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->name, QStringLiteral("Panel"));
        // The handler is still an installed entry of its own.
        EXPECT_TRUE(apps.entry(QStringLiteral("panel-desktop-handler")));
        EXPECT_EQ(apps.applicationForProgram("/usr/bin/other"), "other");
    }
    // One load for each reload: construction and the lookups in between add none.
    EXPECT_EQ(apps.loads(), 6);
}

TEST(RunningApplication, StaysTerminatedAfterItsPidIsReused)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // The start time is the 22nd field of a stat line, %2 here. Truncate lets a later call for the
    // same pid replace the earlier line.
    auto writeStat = [&](pid_t pid, uint64_t start) {
        fs::create_directories(root / "proc" / std::to_string(pid));
        QFile f(QString::fromStdString((root / "proc" / std::to_string(pid) / "stat").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("%1 (worker) S 1 1 1 0 -1 4194304 0 0 0 0 1 0 0 0 20 0 1 0 %2 0 0\n")
                    .arg(pid)
                    .arg(start)
                    .toUtf8());
    };
    writeStat(7000, 100);
    platform::RunningApplication app;
    app.pid = 7000;
    app.startTime = 100;
    // Makes the record look under the fixture's proc folder instead of the real one.
    app.root = root;
    EXPECT_FALSE(app.isTerminated());
    writeStat(7000, 555); // the pid now names another process
    EXPECT_TRUE(app.isTerminated());
    // The start time matches again, but the answer given just before is kept, and the copy below
    // takes it along.
    writeStat(7000, 100);
    EXPECT_TRUE(app.isTerminated());
    const platform::RunningApplication copy = app;
    EXPECT_TRUE(copy.isTerminated());
    EXPECT_FALSE(copy.terminate()); // never a signal for a process under a fixture root

    // No stat file was written for 7001, and that alone means terminated; startTime is left unset.
    platform::RunningApplication gone;
    gone.pid = 7001;
    gone.root = root;
    EXPECT_TRUE(gone.isTerminated());
}
