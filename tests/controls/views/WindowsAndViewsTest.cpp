/*
 * Checks the window with custom title-bar buttons, the borderless transparent window, small
 * decorative views, special-folder tests and the switch for an alternative update feed. Most tests
 * set a property and read the derived result straight away: which buttons show, which image name
 * is picked, what a constraint's constant becomes. Several of the classes keep static state, such
 * as the modifier-key provider and the feed table, and the environment is shared as well, so a
 * test that changes one of these sets it back before it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "controls/colors/CocoaPackageBundle.h"
#include "controls/services/WorkspaceExtensions.h"
#include "controls/views/NSViewWindowDraggable.h"
#include "controls/views/NSViewWindowNotDraggable.h"
#include "controls/views/ZTCustomDrawView.h"
#include "controls/views/ZTSeparatorView.h"
#include "controls/views/ZTShadowView.h"
#include "controls/windows/TransparentWindow.h"
#include "controls/windows/TransparentWindowController.h"
#include "controls/windows/UpdateTo10000Manager.h"
#include "controls/windows/WindowWithCustomControls.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layout/Constraint.h"

namespace {

// Fakes the Option key for the lifetime of the object. The provider is static, so the destructor
// clears it; otherwise later tests would still see the faked key.
struct OptionKey {
    explicit OptionKey(bool held)
    {
        WindowWithCustomControls::setModifierFlagsProviderForTesting(
            [held] { return held ? unsigned(ui::ModifierOption) : 0u; });
    }
    ~OptionKey() { WindowWithCustomControls::setModifierFlagsProviderForTesting({}); }
};

// A button that was never created counts as not shown, so callers need no null check.
bool isShown(WindowWithCustomControls& w, WindowButton type)
{
    CustomControlButton* b = w.customButton(type);
    return b && !b->isHidden();
}

} // namespace

TEST(WindowWithCustomControlsTest, ButtonsFollowTheStyleMaskAndParents)
{
    // The miniaturize bit is left out on purpose: its button has to be hidden now and appear as
    // soon as setStyleMask adds the bit.
    WindowWithCustomControls w(ui::Rect(0, 0, 300, 200),
        ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable | ui::WindowStyleMaskResizable);
    EXPECT_TRUE(isShown(w, WindowButton::Close));
    EXPECT_FALSE(isShown(w, WindowButton::Miniaturize));
    EXPECT_TRUE(isShown(w, WindowButton::Zoom));
    w.setStyleMask(w.styleMask() | ui::WindowStyleMaskMiniaturizable);
    EXPECT_TRUE(isShown(w, WindowButton::Miniaturize));

    ui::Window parent;
    parent.addChildWindow(&w);
    // As a child window it keeps only the close button, although the style mask still allows all
    // three. The buttons are refreshed by hand after the parent changes.
    w.updateButtons();
    EXPECT_TRUE(isShown(w, WindowButton::Close));
    EXPECT_FALSE(isShown(w, WindowButton::Miniaturize));
    EXPECT_FALSE(isShown(w, WindowButton::Zoom));
    parent.removeChildWindow(&w);

    EXPECT_EQ(w.customButton(WindowButton::Toolbar), nullptr);
    // There is no toolbar button at this point, so setting a target for it has to pass without
    // effect, even with a null object.
    w.setTarget(WindowButton::Toolbar, nullptr, [](QObject*) {});
    EXPECT_EQ(w.customButton(WindowButton::Close)->accessibilityIdentifier(), "window.close.button");
}

TEST(WindowWithCustomControlsTest, ImageNamesAndSpacing)
{
    WindowWithCustomControls w;
    w.makeKeyAndOrderFront();
    (void)QTest::qWaitFor([&] { return w.isKeyWindow(); }, 1000);
    // Coloured images are used only for a key window, so without that state the names below cannot
    // be tested.
    if (!w.isKeyWindow())
        GTEST_SKIP() << "the offscreen platform did not make the window key";
    {
        // Without Option the hovered zoom button uses the "-1" image; with Option held it uses the
        // plain selected one.
        OptionKey option(false);
        EXPECT_EQ(w.imageNames(WindowButton::Close)->main, "window_btn_red");
        EXPECT_EQ(w.imageNames(WindowButton::Close)->hovered, "window_btn_red_select");
        EXPECT_EQ(w.imageNames(WindowButton::Zoom)->hovered, "window_btn_green_select-1");
    }
    {
        OptionKey option(true);
        EXPECT_EQ(w.imageNames(WindowButton::Zoom)->hovered, "window_btn_green_select");
    }
    // The modern type puts "m_" before the image names and widens the spacing from 8 to 9.
    w.setControlsType(WindowWithCustomControls::ControlsType::Modern);
    EXPECT_EQ(w.imageNames(WindowButton::Close)->main, "m_window_btn_red");
    EXPECT_EQ(w.stackView()->spacing(), 9);
    w.close();

    WindowWithCustomControls full(ui::Rect(0, 0, 300, 200),
        ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable | ui::WindowStyleMaskMiniaturizable
            | ui::WindowStyleMaskResizable | ui::WindowStyleMaskFullScreen);
    full.makeKeyAndOrderFront();
    if (!QTest::qWaitFor([&] { return full.isKeyWindow(); }, 1000))
        GTEST_SKIP() << "the offscreen platform did not make the full-screen window key";
    // In full screen the miniaturize button stays grey even when hovered, although the window is
    // key and its mask has the miniaturize bit.
    EXPECT_EQ(full.imageNames(WindowButton::Miniaturize)->main, "window_btn_0");
    EXPECT_EQ(full.imageNames(WindowButton::Miniaturize)->hovered, "window_btn_0");
    EXPECT_EQ(full.imageNames(WindowButton::Zoom)->hovered, "window_btn_green_select-2");
}

TEST(WindowWithCustomControlsTest, NotKeyShowsGreyAndEveryImageExists)
{
    // Never shown, so it cannot be key and its close button is grey.
    WindowWithCustomControls w;
    EXPECT_EQ(w.imageNames(WindowButton::Close)->main, "window_btn_0");
    EXPECT_EQ(w.stackView()->spacing(), 8);
    const QString folder = CocoaPackageBundle::module().resourcePath() + "/TitleBar";
    // Two prefixes times nine names: each of the 18 images has to load from the package's folder,
    // so a missing or renamed file is caught here.
    for (const char* prefix : {"", "m_"})
        for (const char* name : {"window_btn_0", "window_btn_red", "window_btn_red_select", "window_btn_yellow",
                 "window_btn_yellow_select", "window_btn_green", "window_btn_green_select", "window_btn_green_select-1",
                 "window_btn_green_select-2"}) {
            const QString full = QString(prefix) + name;
            EXPECT_TRUE(ui::Image::named(full, folder).isValid()) << full.toStdString();
        }
    EXPECT_TRUE(w.customButton(WindowButton::Close)->mainImage().isValid());
}

TEST(WindowWithCustomControlsTest, ControlsInstallOncePerContentView)
{
    WindowWithCustomControls w;
    // No content view is set yet, so there is no constraint to change. The value 30 is kept and
    // used when the controls are installed.
    w.setControlsLeading(30);
    EXPECT_FALSE(w.controlsLeadingConstraint());
    auto* content = new ui::View(ui::Rect(0, 0, 480, 360));
    w.setContentView(content);
    ASSERT_TRUE(w.controlsLeadingConstraint());
    EXPECT_EQ(w.controlsLeadingConstraint()->constant(), 30);
    EXPECT_EQ(w.stackView()->superview(), content);
    const auto first = w.controlsLeadingConstraint();
    // Setting the same content view again must not install the controls twice, so the constraint
    // has to be the same object as before.
    w.setContentView(content);
    EXPECT_EQ(w.controlsLeadingConstraint(), first);
    // Once the controls are installed, a new value goes straight into the existing constraint.
    w.setControlsTop(12);
    EXPECT_EQ(w.controlsTopConstraint()->constant(), 12);
}

TEST(WindowWithCustomControlsTest, ControlsShowOnTopOfEachContentViewAndOutliveTheOldOne)
{
    WindowWithCustomControls w;
    ASSERT_TRUE(w.stackView());
    // The stack exists from the start but stays hidden until a content view is there to hold it.
    EXPECT_TRUE(w.stackView()->isHidden());
    for (int round = 0; round < 2; ++round) {
        auto* content = new ui::View(ui::Rect(0, 0, 480, 360));
        // Covers the whole content view, so the controls would be hidden behind it unless they are
        // added after it.
        content->addSubview(new ui::View(ui::Rect(0, 0, 480, 360)));
        // The old content view goes down here; the controls must not go with it.
        w.setContentView(content);
        ASSERT_TRUE(w.stackView()) << "round " << round;
        EXPECT_EQ(w.stackView()->superview(), content);
        EXPECT_FALSE(w.stackView()->isHidden());
        ASSERT_FALSE(content->subviews().empty());
        // The last subview is drawn on top.
        EXPECT_EQ(content->subviews().back(), w.stackView());
    }
}

TEST(TransparentWindowTest, BorderlessWhateverItIsAskedAndLoadedFromItsNib)
{
    TransparentWindow titled(ui::Rect(0, 0, 100, 100), ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable);
    // The requested titled and closable bits are dropped, which leaves an empty mask.
    EXPECT_EQ(titled.styleMask(), 0u);
    EXPECT_FALSE(titled.hasShadow());
    EXPECT_TRUE(titled.canBecomeKeyWindow());
    TransparentWindowController controller;
    ASSERT_NE(controller.window(), nullptr);
    // The controller has to produce this window class itself, not just some window.
    EXPECT_NE(qobject_cast<TransparentWindow*>(controller.window()), nullptr);
}

TEST(DraggableViewsTest, AnswersAreFixed)
{
    NSViewWindowDraggable drag;
    NSViewWindowNotDraggable noDrag;
    EXPECT_TRUE(drag.mouseDownCanMoveWindow());
    EXPECT_FALSE(noDrag.mouseDownCanMoveWindow());
}

TEST(DecorativeViewsTest, SeparatorGradientDirectionAndExclusiveFills)
{
    struct Case {
        // Only a separator taller than it is wide gets 90 degrees. The square 10 by 10 case falls
        // to 0.
        double w, h, angle;
    } cases[] = {{1, 40, 90}, {40, 1, 0}, {10, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ZTSeparatorView(ui::Rect(0, 0, c.w, c.h)).gradientAngle(), c.angle);
    ZTSeparatorView s;
    s.setColor(ui::Color::red());
    // Colour and gradient exclude each other: setting the gradient clears the colour, and removing
    // the gradient later does not bring it back.
    s.setGradient(ui::Gradient::make(ui::Color::red(), ui::Color::blue()));
    EXPECT_FALSE(s.color());
    s.setGradient(std::nullopt);
    EXPECT_FALSE(s.color());
}

TEST(DecorativeViewsTest, HalfPointSeparatorIsOneDevicePixelAtScaleOne)
{
    ui::View container(ui::Rect(0, 0, 100, 100));
    auto* s = new ZTSeparatorView(ui::Rect(0, 0, 100, 0.5));
    container.addSubview(s);
    auto half = s->heightAnchor().constraintEqualToConstant(0.5);
    half->setActive(true);
    // Called by hand, since this is the step that rewrites the half-point height constraint for
    // the screen's scale.
    s->viewDidMoveToWindow();
    // Computed from the actual scale, because the right thickness differs from screen to screen.
    const double expected = ColoredView::hairlineLineWidth(0.5, ColoredView::screenScaleOf(s));
    EXPECT_EQ(half->constant(), expected);

    auto* thick = new ZTSeparatorView(ui::Rect(0, 0, 100, 1));
    container.addSubview(thick);
    auto one = thick->heightAnchor().constraintEqualToConstant(1);
    one->setActive(true);
    thick->viewDidMoveToWindow();
    // A separator of a full point is no hairline, so its constraint stays as it was.
    EXPECT_EQ(one->constant(), 1);
}

TEST(DecorativeViewsTest, ShadowFrameAndCustomDrawing)
{
    ZTShadowView shadow(ui::Rect(0, 0, 50, 50));
    shadow.setShadowRadius(4);
    shadow.setShadowOffset(ui::Size(0, -6));
    EXPECT_EQ(shadow.frameExtent(), 30);
    EXPECT_FALSE(shadow.shadowLayer()->shadowPath().has_value());
    // Setting the block builds the path at once, with no layout or drawing in between, and also
    // gives the layer a mask.
    shadow.setBuildShadowPathBlock([](const ui::Rect& r) { return ui::BezierPath::oval(r); });
    ASSERT_TRUE(shadow.shadowLayer()->shadowPath().has_value());
    EXPECT_TRUE(shadow.shadowLayer()->mask());

    ZTCustomDrawView custom(ui::Rect(0, 0, 10, 10));
    custom.setBackgroundColor(ui::Color::red());
    int calls = 0;
    custom.customDrawBody = [&](const ui::Rect& r) {
        ++calls;
        EXPECT_EQ(r, ui::Rect(0, 0, 10, 10));
    };
    const QImage image = custom.renderToImage();
    EXPECT_EQ(calls, 1);
    // The background was set to red, yet the pixel is clear: a custom body replaces the normal
    // drawing and does not add to it.
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
}

TEST(WorkspaceExtensionsTest, SpecialFolders)
{
    QTemporaryDir dir;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QString data = dir.filePath("data");
    // On Linux desktops the user's trash lies under this directory, so the test works on a
    // temporary one and leaves the real trash alone.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    QDir().mkpath(data + "/Trash/files");
    // A second way to the same folder: "linked/Trash" has to be recognised although its text
    // differs from the real path.
    QFile::link(data, dir.filePath("linked"));
    struct Case {
        QString path;
        bool trash, dropBox;
    } cases[] = {
        {data + "/Trash", true, false},
        {data + "/Trash/", true, false},
        {data + "/Trash/files", true, false},
        {dir.filePath("linked/Trash"), true, false},
        {data + "/Trash/files/report.pdf", false, false},
        {data + "/trash", false, false},
        {data, false, false},
        {"/Users/user/.Trash", false, false},
        {"", false, false},
        {"/Users/user/Public/Drop Box", false, true},
        {"/home/user/Public/Drop Box", false, false},
        {"/Users", false, false},
    };
    // The trash folder and its "files" folder match, with or without a final slash, but a file in
    // them does not, nor does a lower-case "trash". The drop box is recognised under /Users but
    // not under /home.
    for (const Case& c : cases) {
        EXPECT_EQ(WorkspaceExtensions::isUserTrashFolder(c.path), c.trash) << c.path.toStdString();
        EXPECT_EQ(WorkspaceExtensions::isUserDropBoxFolder(c.path), c.dropBox) << c.path.toStdString();
    }
    qputenv("XDG_DATA_HOME", oldData);
    EXPECT_FALSE(WorkspaceExtensions::openAppWithBundleId("invalid.no-such-application.virelle-test"));
}

TEST(UpdateTo10000ManagerTest, InertUntilConfiguredAndOneMenuItem)
{
    QTemporaryDir dir;
    // Settings go to a temporary file, so the user's own are neither read nor changed.
    platform::UserDefaults defaults(dir.filePath("defaults.plist"));
    UpdateTo10000Manager manager("test.prefix", &defaults);
    EXPECT_EQ(manager.enabledKey(), "test.prefix.updateTo10000");
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_TRUE(UpdateTo10000Manager::feedTable().isEmpty());
    EXPECT_FALSE(manager.mappedURLFor("https://example.invalid/feed.xml"));

    // The table is static and shared by all managers, so it is emptied again a few lines below.
    // The mapping answers although the manager is not enabled.
    UpdateTo10000Manager::setFeedTable({{"https://example.invalid/feed.xml", "https://example.invalid/beta/feed.xml"}});
    EXPECT_EQ(
        manager.mappedURLFor("https://example.invalid/feed.xml"), QString("https://example.invalid/beta/feed.xml"));
    // Addresses are compared exactly: one extra slash at the end and there is no mapping.
    EXPECT_FALSE(manager.mappedURLFor("https://example.invalid/feed.xml/"));
    UpdateTo10000Manager::setFeedTable({});

    ui::Menu menu;
    ui::MenuItem* check = menu.addItemWithTitle("Check for Updates…", {});
    menu.addItemWithTitle("Quit", {});
    manager.addMenuItemBelow(check);
    // Adding twice inserts once: two items plus one make three, and the new one sits right below
    // the given item.
    manager.addMenuItemBelow(check);
    ASSERT_EQ(menu.numberOfItems(), 3);
    ui::MenuItem* item = menu.itemAtIndex(1);
    EXPECT_EQ(item->title(), "Enable Update to 10000 build");
    EXPECT_EQ(item->state(), ui::ControlStateValue::Off);
    item->performAction();
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_EQ(item->state(), ui::ControlStateValue::On);
    manager.reset();
    EXPECT_FALSE(manager.isEnabled());
    // Resetting clears the stored setting but leaves the mark on the menu item as it was.
    EXPECT_EQ(item->state(), ui::ControlStateValue::On);
}
