#include <gtest/gtest.h>

#include "platform/core/Bundle.h"

TEST(Bundle, TestsSeeTheBuildsBundleAsMainBundle)
{
    EXPECT_TRUE(platform::Bundle::mainBundleOverride().endsWith("Virelle.app"));
}
