// Shared main of the test binaries. Tests default to the offscreen platform; tests that need a
// real X server set QT_QPA_PLATFORM=xcb themselves (ctest label "x11").
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

#include "tests/support/TestSupport.h"

#ifdef VIRELLE_HAVE_PLATFORM_UI
#include "platform/ui/views/LayoutLoopGuard.h"
#include "platform/ui/views/View.h"
#endif

namespace {

// Settings, caches and logs of a test binary go to folders of its own, also when it is run by
// hand outside the test runner; child processes it starts inherit the same folders.
std::unique_ptr<QTemporaryDir> privateXdgFolders()
{
    if (!qEnvironmentVariableIsEmpty("VIRELLE_TEST_XDG"))
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/virelle-test-xdg-XXXXXX"));
    if (!dir->isValid())
        return nullptr;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = dir->filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    qputenv("VIRELLE_TEST_XDG", QFile::encodeName(dir->path()));
    return dir;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto xdg = privateXdgFolders();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    virelle::test::installMainBundleOverride(VIRELLE_BUNDLE_DIR);
#ifdef VIRELLE_HAVE_PLATFORM_UI
    ui::setLayoutLoopHandler([](const ui::View& view) {
        ADD_FAILURE() << view.metaObject()->className() << " asked for layout again from inside its own layout";
    });
#endif
    return RUN_ALL_TESTS();
}
