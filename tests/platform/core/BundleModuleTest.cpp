#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/BundleModule.h"

using platform::BundleModule;

namespace {

TEST(BundleModule, SaysWhyAModuleGivesNoEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath("libNotAModule.so");
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();

    QString why;
    EXPECT_EQ(BundleModule::entry({dir.filePath("libMissing.so"), QString()}, "entry", "sample", &why), nullptr);
    EXPECT_EQ(why, QStringLiteral("the sample component is not installed"));
    // The first path that exists is the one tried.
    EXPECT_EQ(BundleModule::entry({dir.filePath("libMissing.so"), notALibrary}, "entry", "sample", &why), nullptr);
    EXPECT_TRUE(why.startsWith(QStringLiteral("the sample component cannot be loaded: "))) << qPrintable(why);
    EXPECT_EQ(BundleModule::entry({}, "entry", "sample"), nullptr) << "no reason asked for";
}

} // namespace
