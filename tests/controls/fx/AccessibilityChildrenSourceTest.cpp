/*
 * Tests sources that hold a list of accessibility children and tell listeners when it changes. A
 * plain implementation stores the list, proxies follow another source, bridged variants forward to
 * one, and a combination joins two. A change travels from the inner source outwards, and the outer
 * object announces it as itself. A listener is therefore attached to the outermost object, and
 * both the number of calls and the sender are checked.
 */
#include <gtest/gtest.h>

#include "controls/fx/AtomAccessibilityChildrenSourceCombined.h"
#include "controls/fx/AtomAccessibilityChildrenSourceImp.h"
#include "controls/fx/AtomAccessibilityChildrenSourceImpBridged.h"
#include "controls/fx/AtomAccessibilityChildrenSourceProxy.h"
#include "controls/fx/AtomAccessibilityChildrenSourceProxyBridged.h"

namespace {

// Counts the calls and remembers the latest sender, which is used for comparing addresses only.
struct Counter : AtomAccessibilityChildrenSourceListener {
    int calls = 0;
    AtomAccessibilityChildrenSourceNative* last = nullptr;
    void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative& source) override
    {
        ++calls;
        last = &source;
    }
};

// A source that is not native: it cannot be followed.
struct PlainSource : AtomAccessibilityChildrenSource {
    // The list is public so that a test can see directly whether a write reached this source.
    AccessibilityChildren list;
    AccessibilityChildren children() const override { return list; }
    void setChildren(AccessibilityChildren c) override { list = std::move(c); }
    void manualNotifyOfChanges() override {}
};

class AccessibilityChildrenSourceTest : public ::testing::Test {
protected:
    // The elements carry no content: the lists hold their addresses, and the tests compare those.
    // As fixture members they outlive the sources created inside a test.
    ui::AccessibilityElement a, b, c;
    // The fixture holds the owning pointer. Listener lists do not keep the counter alive, which
    // the reset in the first test depends on.
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
};

} // namespace

TEST_F(AccessibilityChildrenSourceTest, ImpAnnouncesWritesButNotCreation)
{
    auto source = AtomAccessibilityChildrenSourceImp::create({&a});
    source->listeners().add(counter);
    EXPECT_EQ(counter->calls, 0);
    // The same list is written again and still counts as a change, because the source does not
    // compare old and new.
    source->setChildren({&a});
    EXPECT_EQ(counter->calls, 1);
    source->manualNotifyOfChanges();
    EXPECT_EQ(counter->calls, 2);

    // A freed listener is simply skipped.
    counter.reset();
    // There is nothing left to count. The test passes if the announcement runs without reaching
    // the freed counter.
    source->setChildren({});
}

TEST_F(AccessibilityChildrenSourceTest, ProxyFollowsItsSourceAndAnnouncesOnce)
{
    auto proxy = AtomAccessibilityChildrenSourceProxy::create();
    // A proxy made without a source is usable and acts as an empty list.
    EXPECT_TRUE(proxy->children().empty());
    // The listener is attached before the source is set, so taking over the source's list is
    // itself counted as one change.
    proxy->listeners().add(counter);

    auto source = AtomAccessibilityChildrenSourceImp::create({&a, &b});
    proxy->setSource(source);
    EXPECT_EQ(proxy->children(), (AccessibilityChildren{&a, &b}));
    EXPECT_EQ(counter->calls, 1);

    source->setChildren({&c});
    EXPECT_EQ(proxy->children(), (AccessibilityChildren{&c}));
    EXPECT_EQ(counter->calls, 2);
    // The sender is the proxy, not the source behind it, so a listener needs to know just the
    // object it was attached to.
    EXPECT_EQ(counter->last, proxy.get());

    // Its own copy changes; the followed source does not.
    proxy->setChildren({&a});
    EXPECT_EQ(source->children(), (AccessibilityChildren{&c}));
}

TEST_F(AccessibilityChildrenSourceTest, BridgedProxyWritesThroughAndIgnoresPlainSources)
{
    auto source = AtomAccessibilityChildrenSourceImp::create({&a});
    auto bridged = AtomAccessibilityChildrenSourceProxyBridged::create(source);
    bridged->listeners().add(counter);
    // Unlike the unbridged proxy above, this write goes to the source itself.
    bridged->setChildren({&b});
    EXPECT_EQ(source->children(), (AccessibilityChildren{&b}));
    // The write goes down and the source's announcement comes back up, yet the listener hears it
    // once and not twice.
    EXPECT_EQ(counter->calls, 1);

    auto plain = std::make_shared<PlainSource>();
    plain->list = {&a};
    // The plain source already holds a child, but the proxy shows an empty list, and writing to
    // the proxy does not reach it either.
    auto ignoring = AtomAccessibilityChildrenSourceProxyBridged::create(plain);
    EXPECT_TRUE(ignoring->children().empty());
    ignoring->setChildren({&c});
    EXPECT_EQ(plain->list, (AccessibilityChildren{&a}));
}

TEST_F(AccessibilityChildrenSourceTest, BridgedImpPassesOnAsItself)
{
    auto bridged = AtomAccessibilityChildrenSourceImpBridged::create({&a});
    bridged->listeners().add(counter);
    bridged->setChildren({&b});
    EXPECT_EQ(bridged->impl()->children(), (AccessibilityChildren{&b}));
    EXPECT_EQ(counter->calls, 1);
    // The inner object made the change, but the announcement names the outer one.
    EXPECT_EQ(counter->last, bridged.get());
}

TEST_F(AccessibilityChildrenSourceTest, CombinationConcatenatesAndRecomputes)
{
    auto first = AtomAccessibilityChildrenSourceImp::create({&a, &b});
    auto second = AtomAccessibilityChildrenSourceImp::create({&c});
    auto combined = combineAccessibilityChildrenSources(first, second);
    ASSERT_NE(combined, nullptr);
    // The order is that of the arguments: the first source's children come before the second's.
    EXPECT_EQ(combined->children(), (AccessibilityChildren{&a, &b, &c}));

    // The combination is returned under the general source type, which has no listener list, so it
    // is converted before attaching the counter.
    auto native = AtomAccessibilityChildrenSourceNative::asNative(combined);
    native->listeners().add(counter);
    // Emptying one part rebuilds the joined list from both, here {a, b} followed by nothing, with
    // a single announcement.
    second->setChildren({});
    EXPECT_EQ(combined->children(), (AccessibilityChildren{&a, &b}));
    EXPECT_EQ(counter->calls, 1);

    // With one side absent no wrapper is made and the other source itself comes back.
    EXPECT_EQ(combineAccessibilityChildrenSources(nullptr, second), second);
    auto plain = std::make_shared<PlainSource>();
    // A source that cannot be followed is dropped in the same way, leaving the first source and
    // not a combination that would go stale.
    EXPECT_EQ(combineAccessibilityChildrenSources(first, plain), first);
}
