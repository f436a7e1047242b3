/*
 * Checks that sheets begun on one parent window are shown one after another, while different
 * parents do not hold each other up. SheetPresenter takes the begin and end calls, and the shared
 * SheetsManager holds one queue per parent, which the tests read to see what is shown or waiting.
 * Three kinds of sheet go through it: transparent windows shown as child windows, alert objects,
 * and plain windows attached through sheetParent(). The next sheet appears only once the event
 * loop has run, so the tests wait after ending one. The manager outlives each test, so the tests
 * drain their queues or delete the parent.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <vector>

#include "controls/windows/CustomPresentableSheet.h"
#include "controls/windows/SheetPresenter.h"
#include "controls/windows/SheetsManager.h"
#include "controls/windows/SimplePresentableSheet.h"
#include "controls/windows/TransparentWindow.h"
#include "platform/ui/app/Window.h"

namespace {

// The content view starts without subviews, which lets a test count exactly what is laid over it.
// The caller owns the window.
ui::Window* makeParent()
{
    auto* w = new ui::Window(ui::Rect(100, 100, 500, 400));
    w->setContentView(new ui::View(ui::Rect(0, 0, 500, 400)));
    return w;
}

ui::Window* makeSheetWindow()
{
    return new TransparentWindow(ui::Rect(0, 0, 200, 100));
}

// Only a sheet on screen is among the parent's child windows; one that waits or has ended is not,
// so this tells the states apart.
bool isShownOver(ui::Window* sheet, ui::Window* parent)
{
    const auto children = parent->childWindows();
    return std::find(children.begin(), children.end(), sheet) != children.end();
}

// An alert stand-in: remembers its completion so the test can end it.
class FakeAlert : public SimplePresentableSheet {
public:
    // Keeps the completion instead of calling it, so the alert stays open until the test calls it
    // with a response. A non-empty completion therefore also serves as the sign that the alert was
    // begun.
    void begin(ui::Window* window, std::function<void(int)> completion) override
    {
        begunOn = window;
        this->completion = std::move(completion);
    }
    // A QPointer turns null when its window is destroyed, so the test can check that the window is
    // still alive before reading its frame.
    QPointer<ui::Window> begunOn;
    std::function<void(int)> completion;
};

} // namespace

TEST(SheetQueueTest, WindowSheetsOfOneParentShowOneAtATimeInOrder)
{
    std::unique_ptr<ui::Window> parent(makeParent());
    ui::Window* a = makeSheetWindow();
    ui::Window* b = makeSheetWindow();
    ui::Window* c = makeSheetWindow();
    std::vector<char> ended;
    SheetPresenter::beginSheet(parent.get(), a, [&] { ended.push_back('a'); });
    SheetPresenter::beginSheet(parent.get(), b, [&] { ended.push_back('b'); });
    SheetPresenter::beginSheet(parent.get(), c, [&] { ended.push_back('c'); });

    // The queue counts the sheet being shown as well as those waiting: a is on screen, b and c
    // wait.
    EXPECT_EQ(SheetsManager::shared().queue(parent.get()).size(), 3u);
    EXPECT_TRUE(isShownOver(a, parent.get()));
    EXPECT_FALSE(isShownOver(b, parent.get()));
    EXPECT_EQ(SheetPresenter::topSheet(parent.get()), a);

    SheetPresenter::endSheet(a);
    // The following sheet is not shown inside endSheet itself but from the event loop, so a check
    // without waiting could come too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShownOver(b, parent.get()); }));
    EXPECT_EQ(ended, std::vector<char>{'a'});
    EXPECT_FALSE(isShownOver(a, parent.get()));
    EXPECT_FALSE(isShownOver(c, parent.get()));

    SheetPresenter::endSheet(b);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShownOver(c, parent.get()); }));
    SheetPresenter::endSheet(c);
    // The last sheet also leaves the queue with a delay. The test waits for that before it looks
    // at topSheet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(parent.get()).empty(); }));
    EXPECT_EQ(ended, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(SheetPresenter::topSheet(parent.get()), nullptr);
    EXPECT_EQ(SheetPresenter::topSheetSelfIfNoSheets(parent.get()), parent.get());
    // The presenter does not delete window sheets when they end; they remain the caller's to free.
    for (ui::Window* w : {a, b, c})
        delete w;
}

TEST(SheetQueueTest, EndingAWaitingSheetTakesItOutOfTheQueue)
{
    std::unique_ptr<ui::Window> parent(makeParent());
    ui::Window* a = makeSheetWindow();
    ui::Window* b = makeSheetWindow();
    ui::Window* c = makeSheetWindow();
    std::vector<char> ended;
    SheetPresenter::beginSheet(parent.get(), a, [&] { ended.push_back('a'); });
    SheetPresenter::beginSheet(parent.get(), b, [&] { ended.push_back('b'); });
    SheetPresenter::beginSheet(parent.get(), c, [&] { ended.push_back('c'); });

    // The caller gives up on b before it was ever shown: it must not pop up later.
    SheetPresenter::endSheet(b);
    // A waiting sheet has its completion run at once, with no wait needed, though a is still on
    // screen. That is why the final order is b, a, c and not the order of beginning.
    EXPECT_EQ(ended, std::vector<char>{'b'});
    EXPECT_EQ(SheetsManager::shared().queue(parent.get()).size(), 2u);

    SheetPresenter::endSheet(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShownOver(c, parent.get()); }));
    EXPECT_FALSE(isShownOver(b, parent.get()));
    SheetPresenter::endSheet(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(parent.get()).empty(); }));
    EXPECT_EQ(ended, (std::vector<char>{'b', 'a', 'c'}));
    for (ui::Window* w : {a, b, c})
        delete w;
}

TEST(SheetQueueTest, ClosedParentDropsItsQueueAndANewWindowIsNotBlocked)
{
    // The manager is shared by the whole process, so the count is compared with its value at the
    // start and not with zero.
    const int before = SheetsManager::shared().queueCount();
    ui::Window* parent = makeParent();
    ui::Window* a = makeSheetWindow();
    ui::Window* b = makeSheetWindow();
    int waitingEnded = 0;
    SheetPresenter::beginSheet(parent, a);
    SheetPresenter::beginSheet(parent, b, [&] { ++waitingEnded; });
    EXPECT_EQ(SheetsManager::shared().queueCount(), before + 1);

    // Kept only to compare addresses in the message further down; it is not dereferenced after the
    // delete.
    const void* oldAddress = parent;
    delete parent;
    EXPECT_EQ(SheetsManager::shared().queueCount(), before);
    // The sheet that never got its turn still has its completion run, exactly once, so a caller
    // waiting on it is not left hanging.
    EXPECT_EQ(waitingEnded, 1);

    // Often the allocator hands the same address to the next window; either way it starts afresh.
    std::unique_ptr<ui::Window> next(makeParent());
    ui::Window* c = makeSheetWindow();
    SheetPresenter::beginSheet(next.get(), c);
    EXPECT_TRUE(isShownOver(c, next.get())) << "same address as the closed window: " << (next.get() == oldAddress);
    EXPECT_EQ(SheetsManager::shared().queue(next.get()).size(), 1u);
    SheetPresenter::endSheet(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(next.get()).empty(); }));
    for (ui::Window* w : {a, b, c})
        delete w;
}

TEST(SheetQueueTest, SheetsOfDifferentParentsDoNotWaitForEachOther)
{
    std::unique_ptr<ui::Window> p1(makeParent()), p2(makeParent());
    ui::Window* a = makeSheetWindow();
    ui::Window* b = makeSheetWindow();
    SheetPresenter::beginSheet(p1.get(), a);
    SheetPresenter::beginSheet(p2.get(), b);
    // No event loop runs between beginning and checking: the first sheet of an empty queue is
    // shown at once, and the queue of p1 has no say over p2.
    EXPECT_TRUE(isShownOver(a, p1.get()));
    EXPECT_TRUE(isShownOver(b, p2.get()));
    EXPECT_TRUE(SheetPresenter::hasAnyParent(a));
    SheetPresenter::endSheet(a);
    SheetPresenter::endSheet(b);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return SheetsManager::shared().queue(p1.get()).empty() && SheetsManager::shared().queue(p2.get()).empty();
    }));
    EXPECT_FALSE(SheetPresenter::hasAnyParent(a));
    delete a;
    delete b;
}

TEST(SheetQueueTest, AlertSheetsRunTheirCompletionBeforeTheNextIsShown)
{
    std::unique_ptr<ui::Window> parent(makeParent());
    auto first = std::make_shared<FakeAlert>();
    auto second = std::make_shared<FakeAlert>();
    std::vector<int> responses;
    // Starts as true so that the later check for false can pass only if the first completion
    // really ran and found the second alert not yet begun.
    bool secondBegunWhenFirstCompleted = true;
    SheetPresenter::beginSheetModal(parent.get(), first, [&](int r) {
        responses.push_back(r);
        secondBegunWhenFirstCompleted = bool(second->completion);
    });
    SheetPresenter::beginSheetModal(parent.get(), second, [&](int r) { responses.push_back(r); });

    ASSERT_TRUE(first->completion);
    EXPECT_FALSE(second->completion);
    // Begun on the transparent window over the parent, not on the parent itself.
    ASSERT_TRUE(first->begunOn);
    EXPECT_NE(first->begunOn.data(), parent.get());
    EXPECT_EQ(first->begunOn->frame().size, parent->frame().size);

    // Ends the alert the way a pressed button would: the number passed here must come out
    // unchanged in responses.
    first->completion(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(second->completion); }));
    EXPECT_FALSE(secondBegunWhenFirstCompleted);
    second->completion(1001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return responses.size() == 2; }));
    EXPECT_EQ(responses, (std::vector<int>{1000, 1001}));
    EXPECT_TRUE(SheetsManager::shared().queue(parent.get()).empty());
}

TEST(SheetQueueTest, WindowSheetIsCentredAndMovedUpByItsOffset)
{
    std::unique_ptr<ui::Window> parent(makeParent());
    parent->setFrame(ui::Rect(100, 100, 500, 400));
    ui::Window* a = makeSheetWindow();
    // With a 200 by 100 sheet over a parent at (100, 100) sized 500 by 400, x is 100 + 300 / 2 =
    // 250 and y is 100 + 300 / 2 + 40 = 290. The origin is at the bottom, so adding the offset
    // moves the sheet up.
    SheetPresenter::beginSheet(parent.get(), a, 40, {});
    const ui::Rect p = parent->frame();
    const ui::Rect s = a->frame();
    EXPECT_DOUBLE_EQ(s.x(), p.x() + (p.width() - s.width()) / 2);
    EXPECT_DOUBLE_EQ(s.y(), p.y() + (p.height() - s.height()) / 2 + 40);
    SheetPresenter::endSheet(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(parent.get()).empty(); }));
    delete a;
}

TEST(SheetQueueTest, RealSheetOverTheTransparentWindowEndsThroughItsParent)
{
    std::unique_ptr<ui::Window> parent(makeParent());
    auto* sheet = new ui::Window(ui::Rect(0, 0, 200, 100));
    auto* next = new ui::Window(ui::Rect(0, 0, 200, 100));
    std::vector<int> responses;
    // A plain window takes a completion with an int, unlike the transparent windows above, and
    // gets the code given to endSheet.
    SheetPresenter::beginSheet(parent.get(), sheet, [&](int r) { responses.push_back(r); });
    SheetPresenter::beginSheet(parent.get(), next, [&](int r) { responses.push_back(r); });
    // The sheet hangs on an in-between window and not on the parent, yet topSheet still finds it
    // from the parent. A waiting sheet has no sheet parent at all, which is what the test later
    // polls for.
    ASSERT_NE(sheet->sheetParent(), nullptr);
    EXPECT_NE(sheet->sheetParent(), parent.get());
    EXPECT_EQ(SheetPresenter::topSheet(parent.get()), sheet);
    EXPECT_EQ(next->sheetParent(), nullptr);
    // The parent's content is covered while the sheet shows.
    const auto covered = parent->contentView()->subviews().size();
    // The content view began empty, so both subviews belong to the cover. They must be gone again
    // after the last sheet, or the parent would stay covered.
    EXPECT_EQ(covered, 2u);

    SheetPresenter::endSheet(sheet, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->sheetParent() != nullptr; }));
    EXPECT_EQ(responses, std::vector<int>{7});
    SheetPresenter::endSheet(next, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return responses.size() == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return parent->contentView()->subviews().empty(); }));
    EXPECT_EQ(SheetPresenter::topSheet(parent.get()), nullptr);
    delete sheet;
    delete next;
}
