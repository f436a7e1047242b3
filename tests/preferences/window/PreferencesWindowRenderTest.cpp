/*
 * Draws the preferences window for five faces in light and in dark and writes ten images. Each
 * pass builds its own access script, environment and controller, then shows the tab, refreshes the
 * access tab, lays out and draws the content, so no face inherits state from the one before. Only
 * the existence and width of an image are checked; its look is left to the viewer.
 */
#include "preferences/window/PreferencesWC.h"

#include "tests/preferences/PreferencesWindowTestSupport.h"
#include "platform/ui/drawing/Appearance.h"

#include <gtest/gtest.h>

#include <QImage>

// One picture per tab and appearance under build/test-output/, for a person to look at.
TEST(PreferencesWindowRender, EveryTabInLightAndDark)
{
    struct Face {
        const char* name;
        PreferencesMainViewTab tab;
        GrantAccessFactory::Inputs access;
    };
    GrantAccessFactory::Inputs unreadable;
    unreadable.report.unreadable.append(
        {QStringLiteral("/home/ana/.cache/pip"), 13, QStringLiteral("Permission denied")});
    unreadable.report.unreadable.append(
        {QStringLiteral("/home/ana/Downloads/shared"), 13, QStringLiteral("Permission denied")});
    // A copy of the inputs above, so this face has both unreadable paths as well as the Flatpak
    // sandbox.
    GrantAccessFactory::Inputs sandboxed = unreadable;
    sandboxed.sandbox.kind = SandboxInfo::Kind::Flatpak;
    sandboxed.sandbox.appId = QStringLiteral("org.virelle.Virelle");
    const std::vector<Face> faces{
        {"general", PreferencesMainViewTab::general, {}},
        {"automation", PreferencesMainViewTab::automation, {}},
        {"access-granted", PreferencesMainViewTab::grantAccess, {}},
        {"access-unreadable", PreferencesMainViewTab::grantAccess, unreadable},
        {"access-sandboxed", PreferencesMainViewTab::grantAccess, sandboxed},
    };
    for (const char* appearance : {"light", "dark"}) {
        // The override is static, so it is set before the windows that are to be drawn with it are
        // built.
        ui::Appearance::setOverrideForTesting(
            QByteArray(appearance) == "dark" ? ui::Appearance::darkAqua() : ui::Appearance::aqua());
        for (const Face& face : faces) {
            SCOPED_TRACE(face.name);
            ScriptedAccess access(face.access);
            PreferencesEnvironment env({{"AutoFree", true}, {"VisionPrefIndexEx", 1}});
            PreferencesWC wc(env.services());
            wc.show(face.tab, {});
            wc.mainView()->refreshGrantAccessTab();
            ui::View* content = wc.window()->contentView();
            // The drawing follows at once, so the layout is forced here rather than left to a
            // later pass.
            content->layoutSubtreeIfNeeded();
            const QImage image = content->renderToImage(2.0);
            ASSERT_FALSE(image.isNull());
            // At scale 2.0 this means content 760 units wide.
            EXPECT_EQ(image.width(), 1520);
            writeTestImage(image, QStringLiteral("preferences-%1-%2").arg(face.name, appearance));
            wc.window()->close();
        }
    }
    ui::Appearance::setOverrideForTesting(std::nullopt);
}
