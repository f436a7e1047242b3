/*
 * Checks that the alert strings come from the module's own bundle, and that a lookup with an
 * invalid bundle still yields the English default passed in.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "alerts/alert/ZTAlertBundle.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "foundation/text/LocalizationManager.h"

TEST(AlertStrings, TableShipsInTheModulesBundle)
{
    const platform::Bundle& bundle = ZTAlertBundle::module();
    // Fatal, because the paths checked below are built from this bundle.
    ASSERT_TRUE(bundle.isValid());
    EXPECT_TRUE(bundle.bundlePath().endsWith("ZTAlert_ZTAlert.bundle"));
    EXPECT_TRUE(QFile::exists(bundle.resourcePath() + "/en.lproj/ZTCustomAlertWindowLocalizable.strings"));
    EXPECT_EQ(ZTCustomAlertWindowLocalizable::okButtonTitle(), "OK");
    EXPECT_EQ(ZTCustomAlertWindowLocalizable::cancelButtonTitle(), "Cancel");
    EXPECT_EQ(ZTCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel(), "Do not show this message again");
    // The leading blank belongs to this string; the label above has the same words without it.
    EXPECT_EQ(ZTCustomAlertWindowLocalizable::suppressionButtonTitle(), " Do not show this message again");
}

TEST(AlertStrings, NoBundleAnywhereMeansAnInvalidBundleAndEnglishDefaults)
{
    QTemporaryDir empty;
    EXPECT_FALSE(ZTAlertBundle::locate({empty.path()}).isValid());
    EXPECT_EQ(LocalizationManager::shared().localizedString(
                  "OkButtonTitle", ZTCustomAlertWindowLocalizable::tableName(), platform::Bundle(), "OK"),
        "OK");

    // A copy in the last candidate is found.
    QDir(empty.path()).mkpath("ZTAlert_ZTAlert.bundle");
    // The first path does not exist, so the search has to go on past a miss. A bare folder of the
    // right name is enough for a valid bundle.
    const platform::Bundle found = ZTAlertBundle::locate({"/nonexistent", empty.path()});
    EXPECT_TRUE(found.isValid());
}
