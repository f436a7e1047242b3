/*
 * Checks how a sandbox is recognised and which command the user is given to open the home folder
 * to the application. Detection is handed a temporary directory as its root, so a Flatpak is
 * simulated by a file written there and a Snap by the two strings passed beside it. The result
 * then drives a folder report, in which a Flatpak without the home grant counts as unreadable.
 */
#include "diskaccess/poll/SandboxInfo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
QString writeFlatpakInfo(const QTemporaryDir& root, const QByteArray& text)
{
    const QString path = root.filePath(QStringLiteral(".flatpak-info"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    // The file closes when it goes out of scope on return, which flushes the text before detect()
    // reads it.
    return path;
}
} // namespace

TEST(SandboxInfo, FlatpakInfoGivesTheIdTheGrantsAndTheExactCommand)
{
    struct Case {
        const char* name;
        QByteArray text;
        bool homeGranted;
        QString command;
    };
    // Both home:ro and host count as granted, although the command asks for plain home. An id with
    // a semicolon and spaces still reads as Flatpak but yields an empty command, so that text
    // never ends up in a shell line.
    const std::vector<Case> cases{
        {"no home", "[Application]\nname=org.zeltrano.Virelle\n\n[Context]\nfilesystems=xdg-download;xdg-cache;\n",
            false, QStringLiteral("flatpak override --user --filesystem=home org.zeltrano.Virelle")},
        {"home read-only", "[Application]\nname=org.zeltrano.Virelle\n[Context]\nfilesystems=home:ro;\n", true,
            QStringLiteral("flatpak override --user --filesystem=home org.zeltrano.Virelle")},
        {"host", "[Application]\nname=org.zeltrano.Virelle\n[Context]\nfilesystems=host;\n", true,
            QStringLiteral("flatpak override --user --filesystem=home org.zeltrano.Virelle")},
        {"id that would break a command", "[Application]\nname=x; rm -rf ~\n", false, QString()},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        writeFlatpakInfo(root, c.text);
        const SandboxInfo info = SandboxInfo::detect(root.path(), {}, {});
        EXPECT_EQ(info.kind, SandboxInfo::Kind::Flatpak) << c.name;
        EXPECT_EQ(info.homeGranted, c.homeGranted) << c.name;
        EXPECT_EQ(info.grantCommand(), c.command) << c.name;
        EXPECT_TRUE(info.needsRestartToApply()) << c.name;
    }
}

TEST(SandboxInfo, SnapAndUnconfined)
{
    QTemporaryDir root;
    const SandboxInfo snap
        = SandboxInfo::detect(root.path(), QStringLiteral("/snap/virelle/12"), QStringLiteral("virelle"));
    EXPECT_EQ(snap.kind, SandboxInfo::Kind::Snap);
    EXPECT_EQ(snap.grantCommand(), QStringLiteral("snap connect virelle:home"));
    // The same root holds no .flatpak-info, so with empty strings nothing points to a sandbox.
    const SandboxInfo none = SandboxInfo::detect(root.path(), {}, {});
    EXPECT_FALSE(none.isSandboxed());
    EXPECT_TRUE(none.grantCommand().isEmpty());
    EXPECT_FALSE(none.needsRestartToApply());
}

TEST(SandboxInfo, FlatpakWithoutHomeNeverReadsAsGranted)
{
    SandboxInfo noHome;
    noHome.kind = SandboxInfo::Kind::Flatpak;
    AccessProbe::Report report; // the sandbox's near-empty home lists fine
    noHome.applyTo(report, QStringLiteral("/home/user"));
    ASSERT_FALSE(report.readable());
    EXPECT_EQ(report.unreadable.first().path, QStringLiteral("/home/user"));
    noHome.applyTo(report, QStringLiteral("/home/user"));
    EXPECT_EQ(report.unreadable.size(), 1) << "named once";

    SandboxInfo withHome = noHome;
    withHome.homeGranted = true;
    AccessProbe::Report clean;
    withHome.applyTo(clean, QStringLiteral("/home/user"));
    EXPECT_TRUE(clean.readable());
    SandboxInfo none;
    none.applyTo(clean, QStringLiteral("/home/user"));
    EXPECT_TRUE(clean.readable());
}
