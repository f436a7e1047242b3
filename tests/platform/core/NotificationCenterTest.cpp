/*
 * Posts notifications to counting lambdas and checks which of them ran. The first case covers
 * filters by name and sender; the others cover how a registration ends: by token, from inside a
 * running post, by target and name, or with the target's destruction. The last two add delivery
 * through an executor and removal while another thread is in the callback.
 */
#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <semaphore>
#include <thread>

using namespace platform;

TEST(NotificationCenter, DeliversByNameAndObjectUntilTheTokenIsRemoved)
{
    NotificationCenter center;
    int sender = 0, other = 0;
    // One counter per filter. The posts are Changed from sender, Changed from other and Unrelated
    // without a sender, so the name filter counts 2, the sender filter 1 and the empty name 3.
    int anyObject = 0, senderOnly = 0, allNames = 0;
    QVariantMap seenInfo;
    ObserverToken a = center.addObserver(QStringLiteral("Changed"), nullptr, [&](const Notification& n) {
        ++anyObject;
        seenInfo = n.userInfo;
    });
    center.addObserver(QStringLiteral("Changed"), &sender, [&](const Notification&) { ++senderOnly; });
    center.addObserver(QString(), nullptr, [&](const Notification&) { ++allNames; });

    center.post(QStringLiteral("Changed"), &sender, {{QStringLiteral("k"), 1}});
    center.post(QStringLiteral("Changed"), &other);
    center.post(QStringLiteral("Unrelated"));
    EXPECT_EQ(anyObject, 2);
    EXPECT_EQ(senderOnly, 1);
    EXPECT_EQ(allNames, 3);
    EXPECT_TRUE(seenInfo.isEmpty()); // last one had none
    center.removeObserver(a);
    center.removeObserver(a); // twice is harmless
    center.post(QStringLiteral("Changed"), &sender);
    EXPECT_EQ(anyObject, 2);
    EXPECT_EQ(senderOnly, 2);
    EXPECT_EQ(center.observerCount(), 2);
}

TEST(NotificationCenter, ObserverRemovedDuringPostIsNotCalledAfterwards)
{
    NotificationCenter center;
    int second = 0;
    // Declared first so the first callback can capture it by reference; it gets its value before
    // the post reads it. The expected 0 also relies on observers being called in registration
    // order.
    ObserverToken secondToken;
    center.addObserver(QStringLiteral("N"), nullptr, [&](const Notification&) { center.removeObserver(secondToken); });
    secondToken = center.addObserver(QStringLiteral("N"), nullptr, [&](const Notification&) { ++second; });
    center.post(QStringLiteral("N"));
    EXPECT_EQ(second, 0);
}

TEST(NotificationCenter, TargetObserversEndWithTheirTarget)
{
    NotificationCenter center;
    int calls = 0;
    auto target = std::make_unique<QObject>();
    center.addObserver(target.get(), QStringLiteral("N"), nullptr, [&](const Notification&) { ++calls; });
    center.addObserver(target.get(), QStringLiteral("M"), nullptr, [&](const Notification&) { ++calls; });
    center.post(QStringLiteral("N"));
    EXPECT_EQ(calls, 1);
    center.removeObserver(target.get(), QStringLiteral("N"));
    center.post(QStringLiteral("N"));
    center.post(QStringLiteral("M"));
    EXPECT_EQ(calls, 2);
    // The earlier removal was limited to N, so only the target's destruction ends the M
    // registration.
    target.reset();
    center.post(QStringLiteral("M"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(center.observerCount(), 0);
}

TEST(NotificationCenter, QueuedObserverRunsOnItsQueueAndNotAfterRemoval)
{
    NotificationCenter center;
    dispatch::ManualExecutor queue;
    int calls = 0;
    ObserverToken token = center.addObserver(
        QStringLiteral("N"), nullptr, [&](const Notification&) { ++calls; }, &queue);
    center.post(QStringLiteral("N"));
    EXPECT_EQ(calls, 0);
    queue.drain();
    EXPECT_EQ(calls, 1);
    center.post(QStringLiteral("N"));
    center.removeObserver(token); // a delivery already queued must not arrive
    queue.drain();
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, RemovalWaitsForACallInFlightOnAnotherThread)
{
    NotificationCenter center;
    // The callback signals entered, then waits on release. It sets finished last, so a
    // removeObserver() that returned too early could let the remover see false.
    std::binary_semaphore entered(0), release(0);
    std::atomic<bool> finished{false};
    std::atomic<bool> calledAfterRemoval{false};
    std::atomic<bool> removed{false};
    ObserverToken token = center.addObserver(QStringLiteral("N"), nullptr, [&](const Notification&) {
        if (removed)
            calledAfterRemoval = true;
        entered.release();
        release.acquire();
        finished = true;
    });
    std::thread poster([&] { center.post(QStringLiteral("N")); });
    // Starting the remover before the callback has begun could remove the observer before the post
    // reached it, and this acquire would never return.
    entered.acquire();
    std::thread remover([&] {
        center.removeObserver(token);
        removed = true;
        EXPECT_TRUE(finished.load());
    });
    release.release();
    remover.join();
    poster.join();
    center.post(QStringLiteral("N"));
    EXPECT_FALSE(calledAfterRemoval.load());
}
