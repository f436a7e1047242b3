/*
 * Checks the popup button: its selection, title and menu ticks, the action it sends, its layout
 * and border, and the list it opens. The selected index is the state that ties these together, as
 * setting it rewrites the title and the ticks, and choosing a menu item sets it before the action
 * goes out. The tests work on the private menu directly, except the last, which opens a real list
 * in a window. Tests that override the appearance must remove the override again.
 */
#include "preferences/controls/ZTPopupButton.h"

#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layers/Layer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

using namespace preferences;

namespace {

std::unique_ptr<ZTPopupButton> popup(std::initializer_list<const char*> titles)
{
    auto p = std::make_unique<ZTPopupButton>();
    // The button is made in code and not loaded from a nib, so its set-up step has to be called by
    // hand, before items are added.
    p->awakeFromNib();
    for (const char* t : titles)
        p->addItemWithTitle(QString::fromLatin1(t));
    return p;
}

// Returns the tick of each item in menu order, so a comparison also catches a second item left
// ticked.
std::vector<bool> ticks(const ZTPopupButton& p)
{
    std::vector<bool> out;
    for (ui::MenuItem* item : p.privateMenu()->items())
        out.push_back(item->state() == ui::ControlStateValue::On);
    return out;
}

} // namespace

TEST(ZTPopupButton, SelectingShowsTheTitleAndTicksExactlyThatItem)
{
    auto p = popup({"No Text", "Used in Percents", "Free Size"});
    // An empty selection shows a single space, not an empty string.
    EXPECT_EQ(p->titleLabel()->stringValue(), QStringLiteral(" ")) << "nothing selected yet";
    EXPECT_EQ(p->indexOfSelectedItem(), -1);
    struct Case {
        int index;
        const char* title;
        std::vector<bool> ticked;
    };
    // One button goes through the cases in turn, so each also checks that the former tick is
    // cleared. Index 3 is one past the last item and acts like -1.
    for (const Case& c : {Case{1, "Used in Percents", {false, true, false}}, Case{-1, " ", {false, false, false}},
             Case{3, " ", {false, false, false}}, Case{2, "Free Size", {false, false, true}}}) {
        p->setIndexOfSelectedItem(c.index);
        EXPECT_EQ(p->titleLabel()->stringValue(), QString::fromLatin1(c.title)) << c.index;
        EXPECT_EQ(ticks(*p), c.ticked) << c.index;
    }
    // Emptying the menu leaves the shown title and the selection.
    p->removeAllItems();
    EXPECT_EQ(p->indexOfSelectedItem(), 2);
    EXPECT_EQ(p->titleLabel()->stringValue(), QStringLiteral("Free Size"));
}

TEST(ZTPopupButton, TitleAttributesApplyFromTheNextSelection)
{
    auto p = popup({"A", "B"});
    p->setIndexOfSelectedItem(0);
    ui::TextAttributes red;
    red.foregroundColor = ui::Color::red();
    // The title already shown keeps its look: the attributes are used when a selection writes the
    // title, so the red appears with index 1.
    p->setTitleAttributes(red);
    EXPECT_FALSE(p->titleLabel()->attributedStringValue().attributesAt(0).foregroundColor == ui::Color::red());
    p->setIndexOfSelectedItem(1);
    EXPECT_TRUE(p->titleLabel()->attributedStringValue().attributesAt(0).foregroundColor == ui::Color::red());
}

TEST(ZTPopupButton, ChoosingAnItemSelectsItAndSendsTheActionWhenThereIsOne)
{
    auto p = popup({"A", "B", "C"});
    // Stands for a click on the item in the open list; no target is set yet.
    p->privateMenu()->itemAtIndex(2)->performAction();
    EXPECT_EQ(p->indexOfSelectedItem(), 2) << "selected even without an action";
    int sent = 0;
    int seen = -1;
    QObject target;
    p->setTarget(&target, [&](QObject* sender) {
        ++sent;
        // Read inside the action, because a check after the call could not tell whether the
        // selection was made before or after sending.
        seen = static_cast<ZTPopupButton*>(sender)->indexOfSelectedItem();
    });
    p->privateMenu()->itemAtIndex(1)->performAction();
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(seen, 1) << "the receiver reads the new selection";
}

TEST(ZTPopupButton, ArrowSitsAtTheRightAndTheBorderFollowsTheAppearance)
{
    auto p = popup({"A"});
    p->setFrame(ui::Rect(0, 0, 180, 24));
    p->layoutSubtreeIfNeeded();
    // x is 180 − 12 − 10 = 158 and y is (24 − 10) / 2 = 7.
    EXPECT_EQ(p->imageView()->frame(), ui::Rect(158, 7, 10, 10)) << "10 x 10, 12 from the right, centred";
    EXPECT_DOUBLE_EQ(p->titleLabel()->frame().minX(), 12);
    // The title ends 9 points before the arrow at 158, so a long title cannot run under it.
    EXPECT_DOUBLE_EQ(p->titleLabel()->frame().maxX(), 149);

    const ui::Color border = ui::Color::dynamic(ui::Color::fromRGBA8(10, 20, 30), ui::Color::fromRGBA8(200, 210, 220));
    // Fixes the light appearance, so the colour does not depend on the desktop the test runs on.
    ui::Appearance::setOverrideForTesting(ui::Appearance::aqua());
    p->setBorder(border, 1.0, 0);
    ASSERT_TRUE(p->layer());
    EXPECT_EQ(p->layer()->cornerRadius(), 0) << "a radius of 0 leaves the layer's corners";
    EXPECT_EQ(p->layer()->borderWidth(), 1.0);
    EXPECT_EQ(p->layer()->borderColor().toQColor(), QColor(10, 20, 30));
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    // A layer holds a resolved colour, so the button has to look the dynamic one up again when the
    // appearance changes. The test makes the call that announces this.
    p->viewDidChangeEffectiveAppearance();
    EXPECT_EQ(p->layer()->borderColor().toQColor(), QColor(200, 210, 220));
    // The override is global and would colour later tests if it stayed.
    ui::Appearance::setOverrideForTesting(std::nullopt);
    p->setBorder(border, 1.0, 4.0);
    EXPECT_EQ(p->layer()->cornerRadius(), 4.0);
    EXPECT_TRUE(p->layer()->masksToBounds());
}

TEST(ZTPopupButton, TheListDropsAtLeastAsWideAsTheButton)
{
    QWidget window;
    window.resize(400, 200);
    auto p = popup({"No Text", "Used in Percents", "Free in Percents"});
    p->setParent(&window);
    p->setFrame(ui::Rect(20, 20, 190, 26));
    window.show();
    int listWidth = -1;
    // Queued before the press, because the open list runs its own event loop; the timer fires in
    // there, measures the list and closes it so that the press can return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            listWidth = menu->width();
            menu->close();
        }
    });
    p->accessibilityPerformPress();
    // The -1 set at the start also fails here, so a list that did not open is not taken for a
    // pass.
    EXPECT_GE(listWidth, 190) << "a list narrower than the button it drops from";
    // Takes the button out of the window, since the unique_ptr owns it and not the parent.
    p->setParent(nullptr);
}
