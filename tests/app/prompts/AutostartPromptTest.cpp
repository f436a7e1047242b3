/*
 * Exercises the prompt that shows how much memory was freed and offers to free it automatically:
 * what its two buttons store, where its window lands, what takes the focus and how the No button
 * looks. Apart from the last test, which reads button pictures from the bundle, the tests hand the
 * shell and model of a TestSettings to an AutostartWC and drive it by direct calls. Answers are
 * read back from those same settings, positions from the window's frame converted to Qt's global
 * coordinates.
 */
#include "app/prompts/AutostartWC.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cstdlib>

#include "app/panel/PanelPlacement.h"
#include "app/prompts/AutostartWCLocalizable.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/drawing/Image.h"
#include "styles/FigmaColor.h"
#include "tests/app/AppTestSupport.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

using namespace app;

using namespace apptest;

namespace {

TEST(AutostartPromptTest, YesTurnsOnAutoFreeAndTellsTheUserWhenLaunchAtLoginFailed)
{
    TestSettings settings;
    // Launch at login is made to fail, yet the Yes answer must still switch automatic freeing on;
    // the failure costs one alert and leaves the popup flag set.
    settings.login.succeeds = false;
    AutostartWC prompt(settings.shell, settings.model);
    int alerts = 0;
    prompt.setLoginFailureAlert([&] { ++alerts; });
    prompt.setCleanedSize(150ull << 20);
    prompt.showWindow();
    prompt.mainButtonPressed();
    EXPECT_TRUE(settings.model.autoFreeUpMemory()->value());
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(settings.shell.showAutostartPopupAfterPurge()) << "it may come again";

    settings.login.succeeds = true;
    // A second prompt on the same settings plays the next time it appears. With the login step
    // working, the shared counter must stay at 1, so success raises no alert.
    AutostartWC again(settings.shell, settings.model);
    again.setLoginFailureAlert([&] { ++alerts; });
    again.mainButtonPressed();
    EXPECT_EQ(alerts, 1);
}

TEST(AutostartPromptTest, NoNeverAsksAgain)
{
    TestSettings settings;
    AutostartWC prompt(settings.shell, settings.model);
    prompt.secondaryButtonPressed();
    EXPECT_FALSE(settings.shell.showAutostartPopupAfterPurge());
    EXPECT_FALSE(settings.defaults->object(QStringLiteral("KEY_showAutostartPopupAfterClean")).toBool());
    EXPECT_FALSE(settings.model.autoFreeUpMemory()->value());
}

TEST(AutostartPromptTest, HangsUnderTheItemAndShowsTheFreedAmount)
{
    TestSettings settings;
    AutostartWC prompt(settings.shell, settings.model);
    PanelPlacement p;
    p.screens = {QRect(0, 0, 1920, 1080)};
    p.trayGeometry = QRect(1000, 0, 22, 22);
    prompt.placeUnder(p);
    // The icon covers x from 1000 to 1021, so QRect's integer centre is 1010 while the exact one
    // is 1011; the tolerance of 1 accepts either.
    const QRectF frame = ui::Screen::toQtGlobal(prompt.window()->frame());
    // Centred on the item, its arrow there, just below it.
    EXPECT_NEAR(frame.left(), 1010 - AutostartWC::kWidth / 2, 1);
    EXPECT_NEAR(frame.top(), 22 + PanelPlacement::kGap, 1);
    EXPECT_EQ(prompt.arrowEdge(), TrayEdge::Top);
    EXPECT_TRUE(prompt.isArrowShown());
    // 157286400 is 150 x 1024 x 1024, so the label counts in steps of 1024 although it writes MB.
    prompt.setCleanedSize(157286400);
    EXPECT_TRUE(prompt.cleanedMemoryLabel()->stringValue().contains(QStringLiteral("150 MB")))
        << qPrintable(prompt.cleanedMemoryLabel()->stringValue());
    EXPECT_FALSE(prompt.cleanedMemoryLabel()->stringValue().contains(QStringLiteral("<progress>")));

    // An undecorated popup, shown or not: no title bar of the window manager over the panel.
    prompt.showWindow();
    EXPECT_TRUE(prompt.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The login option is in our own Settings window.
    const QString hint = AutostartWCLocalizable::preferencesHint();
    EXPECT_FALSE(hint.contains(QStringLiteral("System Settings"))) << qPrintable(hint);
    EXPECT_TRUE(hint.contains(QStringLiteral("Virelle's Settings"))) << qPrintable(hint);

    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/prompts");
    // Saving a picture does not create folders, so the path has to exist first.
    QDir().mkpath(dir);
    EXPECT_TRUE(prompt.window()->contentView()->renderToImage(2.0).save(dir + QStringLiteral("/autostart.png")));
}

// On a bottom or side tray the prompt stands next to the icon with its arrow towards it; with the
// panel open under the icon it stands beside the panel, over none of its header.
TEST(AutostartPromptTest, FacesTheIconOnEveryEdgeAndStandsBesideAnOpenPanel)
{
    TestSettings settings;
    AutostartWC prompt(settings.shell, settings.model);
    // The full screen and the work area differ by the strip the tray takes: in the bottom case the
    // work area ends at y = 868 and the icon starts at 873. In the bottom and top cases the icon's
    // centre is about 20 pixels from the right screen edge, so a prompt more than 40 pixels wide
    // has to shift left of centre to stay inside.
    const QRect full(0, 0, 1440, 900);
    struct Case {
        const char* name;
        QRect icon;
        QRect workArea;
        TrayEdge edge;
    };
    const Case cases[] = {
        {"bottom", QRect(1410, 873, 22, 22), QRect(0, 0, 1440, 868), TrayEdge::Bottom},
        {"right", QRect(1413, 439, 22, 22), QRect(0, 0, 1408, 900), TrayEdge::Right},
        {"top", QRect(1410, 5, 22, 22), QRect(0, 32, 1440, 868), TrayEdge::Top},
    };
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/prompts");
    QDir().mkpath(dir);
    for (const Case& c : cases) {
        PanelPlacement p;
        p.trayGeometry = c.icon;
        p.screens = {c.workArea};
        p.fullScreens = {full};
        // One prompt serves all the cases, so each placement must replace the edge left by the one
        // before.
        prompt.placeUnder(p);
        const QRect frame = ui::Screen::toQtGlobal(prompt.window()->frame()).toAlignedRect();
        EXPECT_EQ(prompt.arrowEdge(), c.edge) << c.name;
        EXPECT_TRUE(c.workArea.contains(frame)) << c.name;
        EXPECT_FALSE(frame.intersects(c.icon)) << c.name;
        EXPECT_TRUE(prompt.window()->contentView()->renderToImage(2.0).save(
            dir + QStringLiteral("/autostart-%1.png").arg(QLatin1String(c.name))));

        // The panel open beside the icon (its body, without the arrow): the prompt keeps clear of
        // it, its own body level with the panel's top on every edge.
        const QRect panel(c.edge == TrayEdge::Right ? 1100 : 1132, c.edge == TrayEdge::Bottom ? 868 - 8 - 560 : 40,
            c.edge == TrayEdge::Right ? 308 : 300, 560);
        // For the bottom tray the panel runs from 868 - 8 - 560 = 300 to 860, otherwise it starts
        // at 40. Its right end is at 1408 or 1432, with at most 8 pixels of work area beyond, so a
        // prompt level with its top can only fit on its left.
        prompt.placeUnder(p, panel);
        const QRect beside = ui::Screen::toQtGlobal(prompt.window()->frame()).toAlignedRect();
        EXPECT_FALSE(beside.intersects(panel)) << c.name << ": over the panel";
        EXPECT_TRUE(c.workArea.contains(beside)) << c.name;
        EXPECT_FALSE(prompt.isArrowShown()) << c.name;
        EXPECT_EQ(beside.top(), panel.top()) << c.name << ": level with the panel";
        EXPECT_EQ(beside.height(), int(AutostartWC::kHeight)) << c.name << ": no room kept for an arrow it lacks";
    }
}

} // namespace

namespace {

// Every view of the window that takes the keyboard focus and is on screen.
void collectFocusStops(ui::View* view, std::vector<ui::View*>& out)
{
    // A hidden view ends the descent, so nothing below it counts even if a child is not marked
    // hidden itself.
    if (!view || view->isHidden())
        return;
    if (view->acceptsFirstResponder())
        out.push_back(view);
    for (ui::View* sub : view->subviews())
        collectFocusStops(sub, out);
}

} // namespace

TEST(AutostartPromptTest, OnlyItsDrawnButtonsTakeTheFocusAndEscapeStillCloses)
{
    TestSettings settings;
    AutostartWC prompt(settings.shell, settings.model);
    prompt.showWindow();
    auto* window = dynamic_cast<controls::WindowWithCustomControls*>(prompt.window());
    ASSERT_NE(window, nullptr);
    // Keyed again, the window's buttons stay away.
    window->updateButtons();
    ASSERT_NE(window->customButton(controls::WindowButton::Close), nullptr);
    EXPECT_TRUE(window->customButton(controls::WindowButton::Close)->isHidden());
    std::vector<ui::View*> stops;
    collectFocusStops(window->contentView(), stops);
    std::vector<QString> names;
    for (ui::View* v : stops)
        names.push_back(v->accessibilityLabel());
    // The views come in tree order, so both lists are sorted and only their contents count. An
    // extra focus stop without a label would still show up, as an empty string.
    std::sort(names.begin(), names.end());
    std::vector<QString> buttons{
        AutostartWCLocalizable::mainButtonTitle(), AutostartWCLocalizable::secondaryButtonTitle()};
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(names, buttons) << "a 14 x 14 close button nothing draws takes no Tab stop";
    EXPECT_TRUE(window->cancelOperation()) << "Escape closes it";
}

// The No button's pictures: each face and the outline in the prompt's own palette colours.
TEST(AutostartPromptTest, TheNoButtonIsDrawnInThePalettesColours)
{
    using styles::FigmaColor;
    const QColor stroke = FigmaColor(FigmaColor::popups_button_secondary_stroke).color().toQColor();
    const struct {
        const char* name;
        FigmaColor face;
    } states[] = {
        {"secondary_button_state", FigmaColor::popups_button_secondary_state},
        {"secondary_button_hover", FigmaColor::popups_button_secondary_hover},
        {"secondary_button_click", FigmaColor::popups_button_secondary_click},
    };
    // Each channel may differ by up to 6 of 255; alpha is not compared.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6
            && std::abs(a.blue() - b.blue()) <= 6;
    };
    for (const auto& s : states) {
        const QImage picture
            = ui::Image::named(QString::fromLatin1(s.name), platform::Bundle::main().resourcePath()).toQImage(2.0);
        ASSERT_FALSE(picture.isNull()) << s.name;
        const QColor face = s.face.color().toQColor();
        // At scale 2.0 one point covers two pixels, so row 1, sampled below for the outline, still
        // belongs to the first point from the top.
        EXPECT_TRUE(near(picture.pixelColor(picture.width() / 2, picture.height() / 2), face)) << s.name;
        // The top edge's middle, where the outline runs straight.
        EXPECT_TRUE(near(picture.pixelColor(picture.width() / 2, 1), stroke))
            << s.name << ": " << qPrintable(picture.pixelColor(picture.width() / 2, 1).name());
    }
}
