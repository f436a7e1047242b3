/*
 * Checks how observable booleans tell their listeners and how derived ones follow their sources. A
 * setValue on a simple boolean passes through the compound, inverted or connectable boolean built
 * on it, and a listener there hears of it when the derived value itself changes. Listeners are
 * added before the change they are to record, since adding one sends no notice for the value
 * already held.
 */
#include "foundation/listeners/CompoundConnectableObservableBoolean.h"
#include "foundation/listeners/CompoundObservableBoolean.h"
#include "foundation/listeners/InversedObservableBoolean.h"
#include "foundation/listeners/ObservableBooleanWithBlock.h"
#include "foundation/listeners/SimpleObservableBoolean.h"

#include <gtest/gtest.h>

namespace {

// The raw pointers are just counted and compared, not followed, so an entry may outlive the
// boolean that sent it.
struct Recorder : ObservableBooleanListener {
    std::vector<ObservableBoolean*> told;
    void observableBooleanValueChanged(ObservableBoolean& b) override { told.push_back(&b); }
};

TEST(ObservableBooleanTest, SimpleTellsOnlyRealChanges)
{
    auto b = std::make_shared<SimpleObservableBoolean>(false);
    auto r = std::make_shared<Recorder>();
    b->addWithListener(r);
    b->setValue(false);
    EXPECT_TRUE(r->told.empty());
    b->setValue(true);
    ASSERT_EQ(r->told.size(), 1u);
    EXPECT_EQ(r->told.front(), b.get());
    b->removeWithListener(r.get());
    // This is a real change from true to false, so the count staying at 1 is due to the removal.
    b->setValue(false);
    EXPECT_EQ(r->told.size(), 1u);
}

TEST(ObservableBooleanTest, AndOrNot)
{
    auto a = std::make_shared<SimpleObservableBoolean>(false);
    auto b = std::make_shared<SimpleObservableBoolean>(false);
    auto both = CompoundObservableBoolean::m_and(a, b);
    auto either = CompoundObservableBoolean::m_or(a, b);
    auto r = std::make_shared<Recorder>();
    both->addWithListener(r);
    a->setValue(true);
    EXPECT_TRUE(r->told.empty()); // still false
    EXPECT_TRUE(either->value());
    b->setValue(true);
    EXPECT_EQ(r->told.size(), 1u);
    EXPECT_TRUE(both->value());

    auto s = std::make_shared<SimpleObservableBoolean>(true);
    auto negation = CompoundObservableBoolean::m_not(s);
    EXPECT_FALSE(negation->value());
    s->setValue(false);
    EXPECT_TRUE(negation->value());

    auto inversed = InversedObservableBoolean::create(s);
    auto ri = std::make_shared<Recorder>();
    inversed->addWithListener(ri);
    EXPECT_TRUE(inversed->value());
    s->setValue(true);
    EXPECT_FALSE(inversed->value());
    EXPECT_EQ(ri->told.size(), 1u);
}

TEST(ObservableBooleanTest, ConnectableFollowsFirstUntilSecondIsConnected)
{
    auto one = std::make_shared<SimpleObservableBoolean>(true);
    auto two = std::make_shared<SimpleObservableBoolean>(false);
    auto c = CompoundConnectableObservableBoolean::create(one, [](bool x, bool y) { return x && y; });
    EXPECT_TRUE(c->value());
    auto r = std::make_shared<Recorder>();
    c->addWithListener(r);
    // Until now the value was that of one alone. Connecting two gives true && false, so the
    // listener is told at once, without either source changing.
    c->setObservable2(two);
    EXPECT_FALSE(c->value());
    EXPECT_EQ(r->told.size(), 1u);
    two->setValue(true);
    EXPECT_TRUE(c->value());
    // Null disconnects the second source. The value stays true here, since one is true by itself,
    // and the last step shows that one is still followed.
    c->setObservable2(nullptr);
    two->setValue(false); // no longer followed
    EXPECT_TRUE(c->value());
    one->setValue(false);
    EXPECT_FALSE(c->value());
}

TEST(ObservableBooleanTest, BlockObserverAndReleaseUnregisters)
{
    auto s = std::make_shared<SimpleObservableBoolean>(false);
    std::vector<bool> seen;
    // The block holds seen by reference, so the vector is declared first and destroyed after the
    // observer.
    auto observer = ObservableBooleanWithBlock::create(s, [&](bool v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty()); // not called at creation
    s->setValue(true);
    s->setValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    auto a = std::make_shared<SimpleObservableBoolean>(false);
    auto derived = CompoundObservableBoolean::m_and(a, s);
    derived.reset(); // released: gone from its sources' lists
    auto r = std::make_shared<Recorder>();
    a->addWithListener(r);
    a->setValue(true);
    EXPECT_EQ(r->told.size(), 1u);
}

} // namespace
