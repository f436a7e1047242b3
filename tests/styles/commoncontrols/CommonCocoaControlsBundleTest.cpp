/*
 * Looks up texts in the module's string tables and checks that the caller's default comes back
 * when the key or the whole table is unknown.
 */
#include <gtest/gtest.h>

#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

TEST(CommonCocoaControlsBundle, TextsComeFromTheModulesTablesWithTheCallersDefaultForUnknownKeys)
{
    // Without the module the look-ups would say nothing about its tables, so the test stops here.
    ASSERT_TRUE(ZTCommonCocoaControlsBundle::module().has_value());
    const QString table = QStringLiteral("CommonPreferencesLocalizable");
    // The default differs from the shipped text, so only a real look-up gives "Settings".
    EXPECT_EQ(
        ZTCommonCocoaControlsBundle::localizedString(QStringLiteral("WindowTitleNew"), table, QStringLiteral("-")),
        QStringLiteral("Settings"));
    EXPECT_EQ(
        ZTCommonCocoaControlsBundle::localizedString(QStringLiteral("NoSuchKey"), table, QStringLiteral("Default")),
        QStringLiteral("Default"));
    // The key exists in another table, which must not be searched.
    EXPECT_EQ(ZTCommonCocoaControlsBundle::localizedString(
                  QStringLiteral("WindowTitleNew"), QStringLiteral("NoSuchTable"), QStringLiteral("Default")),
        QStringLiteral("Default"));
}
