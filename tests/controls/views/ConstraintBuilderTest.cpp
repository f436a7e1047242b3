/*
 * Checks the helper that builds layout constraints, and a container that loads a blend view and
 * keeps it at its own size. The constraint tests read the fields of the returned objects, which
 * come back inactive, so the caller decides when they take effect. The blend tests call
 * awakeFromNib by hand, then go through the container's controller to the loaded view and look at
 * its colour and subviews.
 */
#include <gtest/gtest.h>

#include "controls/views/AdaptiveBlendViewController.h"
#include "controls/views/AdaptiveBlendViewControllerContainer.h"
#include "controls/views/ColoredView.h"
#include "controls/views/ConstraintBuilder.h"
#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/controls/VisualEffectView.h"

TEST(ConstraintBuilderTest, OneInactiveEqualityPerAttribute)
{
    ui::View a, b;
    const auto list
        = ConstraintBuilder::equalityConstraints(&a, &b, {ui::LayoutAttribute::Width, ui::LayoutAttribute::Height});
    ASSERT_EQ(list.size(), 2u);
    // Each constraint ties an attribute of the first view to the same attribute of the second, as
    // in a.width = 1 * b.width + 0.
    for (const auto& c : list) {
        EXPECT_EQ(c->firstItem(), &a);
        EXPECT_EQ(c->secondItem(), &b);
        EXPECT_EQ(c->firstAttribute(), c->secondAttribute());
        EXPECT_EQ(c->relation(), ui::LayoutRelation::Equal);
        EXPECT_EQ(c->multiplier(), 1.0);
        EXPECT_EQ(c->constant(), 0.0);
        EXPECT_FALSE(c->isActive());
    }
    // An empty attribute list is valid and gives no constraints.
    EXPECT_TRUE(ConstraintBuilder::equalityConstraints(&a, &b, {}).empty());
}

TEST(ConstraintBuilderTest, ConstantConstraintHasNoSecondItem)
{
    ui::View a;
    const auto c = ConstraintBuilder::constraint(&a, ui::LayoutAttribute::Width, 42);
    // Without a second item the multiplier is 0 and the constant alone sets the value: width = 42.
    EXPECT_EQ(c->secondItem(), nullptr);
    EXPECT_EQ(c->secondAttribute(), ui::LayoutAttribute::NotAnAttribute);
    EXPECT_EQ(c->multiplier(), 0.0);
    EXPECT_EQ(c->constant(), 42);
    EXPECT_FALSE(c->isActive());
}

TEST(AdaptiveBlendTest, ContainerFillsItselfWithTheBlendView)
{
    ui::View host(ui::Rect(0, 0, 300, 200));
    auto* container = new AdaptiveBlendViewControllerContainer(ui::Rect(10, 10, 120, 80));
    host.addSubview(container);
    container->awakeFromNib();
    ui::View* content = container->contentController().view();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->superview(), container);
    // The size changes after loading, so the content can follow only through the layout pass. Its
    // frame is in the container's coordinates, which is why it starts at (0, 0) and not at (10,
    // 10).
    container->setFrameSize(ui::Size(150, 90));
    host.layoutSubtreeIfNeeded();
    EXPECT_EQ(content->frame(), ui::Rect(0, 0, 150, 90));

    auto* colored = qobject_cast<ColoredView*>(content);
    ASSERT_NE(colored, nullptr);
    ASSERT_FALSE(content->subviews().empty());
    auto* blend = qobject_cast<ui::VisualEffectView*>(content->subviews().front());
    ASSERT_NE(blend, nullptr);
    EXPECT_FALSE(blend->isHidden());
    // With a blend view present, the coloured view around it keeps a clear background and adds no
    // colour of its own.
    EXPECT_EQ(colored->backgroundColor(), ui::Color::clear());
}

TEST(AdaptiveBlendTest, OldSystemColourIsKeptButNotShown)
{
    AdaptiveBlendViewControllerContainer container;
    container.awakeFromNib();
    // The colour is stored and can be read back, but it isn't passed on to the loaded view, whose
    // background stays clear.
    container.setOldOSBackgroundColor(ui::Color::red());
    EXPECT_EQ(container.oldOSBackgroundColor(), ui::Color::red());
    auto* colored = qobject_cast<ColoredView*>(container.contentController().view());
    ASSERT_NE(colored, nullptr);
    EXPECT_EQ(colored->backgroundColor(), ui::Color::clear());
}

TEST(AdaptiveBlendTest, NibWithoutABlendViewIsLeftAsLoaded)
{
    const QString name = QStringLiteral("AdaptiveBlendTestPlainNib");
    // Stands in for a nib file: it builds the root, lists it as a top-level object and hands it to
    // the owner. The subview is a plain view, so a search for a blend view finds none.
    // Registration comes first, so that the controller can find the name when it loads.
    ui::NibRegistry::registerNib(name, [](QObject* owner, std::vector<QObject*>& top) {
        auto* root = new ColoredView(ui::Rect(0, 0, 10, 10));
        root->setBackgroundColor(ui::Color::red());
        root->addSubview(new ui::View(ui::Rect(0, 0, 5, 5)));
        top.push_back(root);
        qobject_cast<AdaptiveBlendViewController*>(owner)->setView(root);
    });
    AdaptiveBlendViewController controller(name, platform::Bundle());
    auto* colored = qobject_cast<ColoredView*>(controller.view());
    ASSERT_NE(colored, nullptr);
    // Red survives because the background is made clear only when a blend view was found.
    EXPECT_EQ(colored->backgroundColor(), ui::Color::red());
    // The registry outlives the test, so the name is taken out again.
    ui::NibRegistry::unregisterNib(name);
}
