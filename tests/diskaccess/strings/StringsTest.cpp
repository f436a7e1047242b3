/*
 * Checks the texts of the disk access screens, both as shipped in the bundle's English tables and
 * as defaults written in code. Lookups go by table and key, and an absent table or key gives the
 * default passed in. Further tests cover names put into placeholders, tabs turned into spaces,
 * numbered step prefixes and the tab name, which is looked up once and kept.
 */
#include "diskaccess/strings/DiskAccessStrings.h"
#include "diskaccess/strings/FullDiskAccessWindowLocalizable.h"
#include "diskaccess/strings/GrantAccessHelpViewLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessAlertLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessInstructionPopupLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessTabName.h"
#include "platform/core/StringsFile.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

// Every table's file as the bundle carries it.
QMap<QString, QString> tableFile(const QString& table)
{
    // An absent bundle and an unreadable file both give an empty map, so the caller has to check
    // the size to notice either.
    const auto& bundle = ZTCommonCocoaControlsBundle::module();
    if (!bundle)
        return {};
    const QString path = bundle->resourcePath() + QStringLiteral("/en.lproj/") + table + QStringLiteral(".strings");
    return platform::StringsFile::read(path).valueOr({});
}

} // namespace

TEST(DiskAccessStrings, EveryTableShipsInTheBundleAndNoTextNamesAnotherPlatform)
{
    const QStringList tables{QStringLiteral("ZTDiskAccessLocalizable"), QStringLiteral("ZTDiskAccessAlertLocalizable"),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable"), QStringLiteral("FullDiskAccessWindowLocalizable"),
        QStringLiteral("GrantAccessHelpViewLocalizable")};
    // The pattern needs a word end after Mac, so Machine passes while Mac alone fails, and the
    // optional space catches both spellings of the last name. Matching is case sensitive, as no
    // option is set.
    const QRegularExpression foreign(QStringLiteral(
        "System Settings|System Preferences|Privacy & Security|Security & Privacy|Full Disk Access|lock icon|"
        "plus sign|macOS|Mac\\b|Safari|HomeKit|Apple|File ?Vault"));
    for (const QString& table : tables) {
        const QMap<QString, QString> entries = tableFile(table);
        // With an empty table the loop below would check nothing and pass, so this lower bound is
        // what reveals a table that failed to load.
        EXPECT_GE(entries.size(), 5) << table.toStdString();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            EXPECT_FALSE(foreign.match(it.value()).hasMatch()) << table.toStdString() << " " << it.key().toStdString();
    }
    // The defaults in code follow the same rule (a missing table shows them).
    for (const QString& text : {ZTDiskAccessLocalizable::btnTitleOpenSettingsToGrantAccess(),
             ZTDiskAccessAlertLocalizable::fullDiskAccessNotProvidedAlertTitle(),
             ZTDiskAccessInstructionPopupLocalizable::systemSettingsPathInstruction(),
             FullDiskAccessWindowLocalizable::windowDescriptionNewWithAppName(QStringLiteral("V")),
             GrantAccessHelpViewLocalizable::secrionDescription()})
        EXPECT_FALSE(foreign.match(text).hasMatch()) << text.toStdString();
}

TEST(DiskAccessStrings, MissingKeyOrTableGivesTheDefault)
{
    EXPECT_EQ(DiskAccessStrings::text(
                  QStringLiteral("ZTDiskAccessLocalizable"), QStringLiteral("NoSuchKey"), QStringLiteral("fallback")),
        QStringLiteral("fallback"));
    EXPECT_EQ(DiskAccessStrings::text(QStringLiteral("NoSuchTable"), QStringLiteral("TabName"), QStringLiteral("x")),
        QStringLiteral("x"));
    // The default goes through the same formatting as a found text: "enabled for %@" with V gives
    // "enabled for V".
    EXPECT_EQ(DiskAccessStrings::format(QStringLiteral("NoSuchTable"), QStringLiteral("k"),
                  QStringLiteral("enabled for %@"), {QStringLiteral("V")}),
        QStringLiteral("enabled for V"));
}

TEST(DiskAccessStrings, NamesAreInsertedOnceAndLiterallyAndTabsWiden)
{
    // A name holding a placeholder is not formatted again.
    EXPECT_EQ(ZTDiskAccessLocalizable::fullDiskAccessGrantedTitleWithAppName(QStringLiteral("A%@B")),
        QStringLiteral("Disk access enabled for A%@B"));
    const QString steps = ZTDiskAccessLocalizable::grantDiskAccessStepsDescriptionStartFromVenturaWithAppName(
        QStringLiteral("Virelle"));
    EXPECT_EQ(steps.count(QStringLiteral("Virelle")), 2) << "the same name in both places";
    EXPECT_EQ(steps.count(QLatin1Char('\n')), 2);
    // One tab widens to five spaces, and the space and line break at the end stay.
    EXPECT_EQ(DiskAccessStrings::expandTabs(QStringLiteral("a\tb \n")), QStringLiteral("a     b \n"));
    EXPECT_EQ(DiskAccessStrings::stepPrefix(2), QStringLiteral("<b>«n»2.«/n»</b> "));
    const QString sandbox = ZTDiskAccessLocalizable::grantDiskAccessSandboxStepsWithCommandAndAppName(
        QStringLiteral("flatpak override --user --filesystem=home org.x.V"), QStringLiteral("Virelle"));
    EXPECT_TRUE(sandbox.contains(QStringLiteral("flatpak override --user --filesystem=home org.x.V")));
    EXPECT_TRUE(sandbox.contains(QStringLiteral("start Virelle again")));
}

TEST(DiskAccessStrings, TabNameIsKeptAfterTheFirstLookup)
{
    const QString& first = ZTDiskAccessTabName::name();
    EXPECT_EQ(first, ZTDiskAccessLocalizable::tabName());
    // Equal addresses, not just equal texts, show that the second call hands out the same stored
    // string.
    EXPECT_EQ(&first, &ZTDiskAccessTabName::name());
}
