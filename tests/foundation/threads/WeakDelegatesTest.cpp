#include "foundation/listeners/WeakDelegates.h"
#include "foundation/logging/ZTAssert.h"
#include "foundation/threads/Atomic.h"
#include "foundation/threads/LockBasedOnDispatchSemaphore.h"
#include "foundation/threads/Locking.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual void hear() = 0;
};

struct Counter : Listener {
    int heard = 0;
    std::function<void()> onHear;
    void hear() override
    {
        ++heard;
        if (onHear)
            onHear();
    }
};

struct QtCounter : QObject, Listener {
    int heard = 0;
    void hear() override { ++heard; }
};

void call(WeakDelegates<Listener>& list)
{
    list.forEach([](Listener& l) { l.hear(); });
}

TEST(WeakDelegatesTest, HoldsEachListenerOnceAndWeakly)
{
    WeakDelegates<Listener> list;
    EXPECT_EQ(list.count(), 0);
    call(list); // nothing to call

    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    list.add(a);
    list.add(a);
    list.add(b);
    EXPECT_EQ(list.count(), 2);
    call(list);
    EXPECT_EQ(a->heard, 1);

    Counter never;
    list.remove(&never); // not there: nothing changes
    EXPECT_EQ(list.count(), 2);

    std::weak_ptr<Counter> gone = b;
    b.reset(); // freed elsewhere: drops out without a remove
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(list.count(), 1);
    call(list);
    EXPECT_EQ(a->heard, 2);
}

TEST(WeakDelegatesTest, WalkUsesTheSnapshotTakenAtItsStart)
{
    WeakDelegates<Listener> list;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    auto added = std::make_shared<Counter>();
    // Whoever is called first removes the other and itself, and adds a third.
    auto both = [&] {
        list.remove(first.get());
        list.remove(second.get());
        list.add(added);
    };
    first->onHear = both;
    second->onHear = both;
    list.add(first);
    list.add(second);

    call(list);
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(second->heard, 1); // removed during the walk, still called by it
    EXPECT_EQ(added->heard, 0); // added during the walk, first called by the next one

    call(list);
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(second->heard, 1);
    EXPECT_EQ(added->heard, 1);
}

TEST(WeakDelegatesTest, SnapshotKeepsListenersAliveForTheWalk)
{
    WeakDelegates<Listener> list;
    auto owner = std::make_shared<Counter>();
    auto other = std::make_shared<Counter>();
    std::shared_ptr<Counter>* toDrop = &other;
    owner->onHear = [&] { toDrop->reset(); }; // the last outside reference goes mid-walk
    std::weak_ptr<Counter> watch = other;
    list.add(owner);
    list.add(other);
    int calls = 0;
    list.forEach([&](Listener& l) {
        l.hear();
        ++calls;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(watch.expired()); // freed once the walk let go of it
    EXPECT_EQ(list.count(), 1);
}

TEST(WeakDelegatesTest, QObjectListenerDeletedDuringTheWalkIsSkipped)
{
    WeakDelegates<Listener> list;
    auto* doomed = new QtCounter;
    auto killer = std::make_shared<Counter>();
    killer->onHear = [&] {
        delete doomed;
        doomed = nullptr;
    };
    list.add(killer);
    list.add(doomed, doomed);
    // Whichever order the walk takes, a deleted listener is never called.
    call(list);
    EXPECT_EQ(list.count(), 1);
    call(list);
    EXPECT_EQ(killer->heard, 2);
}

TEST(WeakDelegatesTest, ConcurrentUseLosesNothing)
{
    WeakDelegates<Listener> list;
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    std::vector<std::shared_ptr<Counter>> keep(kThreads * kPerThread);
    for (auto& k : keep)
        k = std::make_shared<Counter>();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                list.add(keep[size_t(t * kPerThread + i)]);
                call(list);
                if (i % 2)
                    list.remove(keep[size_t(t * kPerThread + i)].get());
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(list.count(), kThreads * kPerThread / 2);
}

TEST(AtomicTest, CopiesShareOneBox)
{
    Atomic<QString> a(QStringLiteral("one"));
    Atomic<QString> copy = a;
    a.store(QStringLiteral("two"));
    EXPECT_EQ(copy.load(), QStringLiteral("two"));
    copy.mutate([](QString& s) { s += QStringLiteral("!"); });
    EXPECT_EQ(*a, QStringLiteral("two!"));
}

TEST(AtomicTest, ReadersOnlySeeWholeValues)
{
    const QString x(64, QLatin1Char('x'));
    const QString y(4096, QLatin1Char('y'));
    Atomic<QString> value(x);
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i)
            value.store(i % 2 ? x : y);
        stop = true;
    });
    while (!stop) {
        const QString seen = value.load();
        if (seen != x && seen != y)
            ++torn;
    }
    writer.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST(LockTest, WithLockUnlocksOnThrowAndUnlockMayComeFromAnotherThread)
{
    LockBasedOnDispatchSemaphore lock;
    EXPECT_THROW(withLock(lock, []() -> int { throw std::runtime_error("body failed"); }), std::runtime_error);
    EXPECT_TRUE(lock.try_lock()); // free again
    // Locked here, released from another thread: a waiter gets in.
    std::atomic<bool> entered{false};
    std::thread waiter([&] {
        lock.lock();
        entered = true;
        lock.unlock();
    });
    std::thread releaser([&] { lock.unlock(); });
    releaser.join();
    waiter.join();
    EXPECT_TRUE(entered.load());
    EXPECT_EQ(withLock(lock, [] { return 5; }), 5);
}

TEST(ZTAssertTest, FalseConditionReturnsQuietly)
{
    testing::internal::CaptureStderr();
    ZTAssert::shared().assertWithCondition(false, QStringLiteral("impossible state"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string());
    EXPECT_EQ(&ZTAssert::shared(), &ZTAssert::shared());
}

} // namespace
