// Shared main of the test binaries. Tests default to the offscreen platform; tests that need a
// real X server set QT_QPA_PLATFORM=xcb themselves (ctest label "x11").
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "tests/support/TestSupport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    virelle::test::installMainBundleOverride(VIRELLE_BUNDLE_DIR);
    return RUN_ALL_TESTS();
}
