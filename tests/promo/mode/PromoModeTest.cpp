/*
 * Checks the hidden test mode of the promo code: the key chords that turn it on and wipe stored
 * promo state, the feed address it changes and the badge it adds to a view. The fixture gives each
 * test a temporary store and a manager whose alert and terminate services only record the call, so
 * a test carries on after a requested termination. The mode lives in the store, so a test can turn
 * it on either by key event or by writing the store's entry directly.
 */
#include <gtest/gtest.h>

#include "tests/promo/PromoTestSupport.h"
#include "platform/ui/views/Event.h"
#include "platform/ui/views/View.h"
#include "promo/mode/PromoModeManager.h"

namespace {

struct PromoModeFixture : ::testing::Test {
    TemporaryStore temp;
    QStringList alerts;
    int terminations = 0;
    // make reads temp and its callbacks write to alerts and terminations, so this member has to
    // stay below those three. It is also destroyed before them, which matters because the manager
    // holds a raw pointer to the store.
    std::unique_ptr<PromoModeManager> manager = make(QStringLiteral("https://dl.example.org/support/appcast.xml"));

    std::unique_ptr<PromoModeManager> make(const QString& feed)
    {
        PromoModeManager::Services services;
        services.store = temp.store.get();
        services.alert = [this](const QString& message, const QString&) { alerts << message; };
        services.terminate = [this] { ++terminations; };
        services.downloadHost = QStringLiteral("dl.example.org");
        services.supportFolder = QStringLiteral("support");
        services.feedURLBase = feed;
        return std::make_unique<PromoModeManager>(services);
    }
    static ui::Event key(int code, const char* text, unsigned modifiers)
    {
        return ui::Event::key(ui::EventType::KeyDown, code, QString::fromLatin1(text), modifiers);
    }
};

TEST_F(PromoModeFixture, ChordsSwitchAndWipe)
{
    // One entry with the promo prefix and one without, to show later that a wipe removes the first
    // and keeps the second.
    temp.store->setInteger(3, QStringLiteral("PROMO_MANAGER:news:last_readed_version"));
    temp.store->setInteger(1, QStringLiteral("RATE_DIALOG_DATA:x"));
    const unsigned chord = PromoModeManager::kChord;
    const unsigned withOption = chord | ui::ModifierOption;

    // An extra Option key makes it a different chord: the event is not consumed and nothing
    // changes.
    EXPECT_FALSE(manager->handleKeyDown(key(PromoModeManager::kKeyT, "t", withOption)));
    EXPECT_FALSE(manager->isTestMode());
    // R outside test mode is swallowed and does nothing.
    EXPECT_TRUE(manager->handleKeyDown(key(PromoModeManager::kKeyR, "r", chord)));
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(temp.store->object(QStringLiteral("PROMO_MANAGER:news:last_readed_version")).isValid());

    // Turning the mode on shows one alert, clears the promo entries and asks for termination.
    EXPECT_TRUE(manager->handleKeyDown(key(PromoModeManager::kKeyT, "t", chord)));
    EXPECT_TRUE(manager->isTestMode());
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Test mode turned on")});
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(temp.store->object(QStringLiteral("PROMO_MANAGER:news:last_readed_version")).isValid());
    EXPECT_TRUE(temp.store->object(QStringLiteral("RATE_DIALOG_DATA:x")).isValid());

    // In test mode R wipes newly stored promo state and terminates again, but without a second
    // alert.
    temp.store->setInteger(3, QStringLiteral("PROMO_MANAGER:again"));
    EXPECT_TRUE(manager->handleKeyDown(key(PromoModeManager::kKeyR, "r", chord)));
    EXPECT_EQ(terminations, 2);
    EXPECT_FALSE(temp.store->object(QStringLiteral("PROMO_MANAGER:again")).isValid());
    EXPECT_EQ(alerts.size(), 1);
    // The right modifiers with an unknown key are passed on, not swallowed.
    EXPECT_FALSE(manager->handleKeyDown(key(0, "a", chord)));
}

TEST_F(PromoModeFixture, FeedReadsTheBetaTreeOnlyInTestMode)
{
    EXPECT_EQ(manager->feedURLStirng(), QStringLiteral("https://dl.example.org/support/appcast.xml"));
    // Writes the mode straight into the store. The same manager answers differently right
    // afterwards, so the mode is read on each call.
    temp.store->setString(QStringLiteral("TestMode"), QString::fromLatin1(PromoModeManager::kTestModeKey));
    EXPECT_EQ(manager->feedURLStirng(), QStringLiteral("https://dl.example.org/beta/support/appcast.xml"));
    // Test mode is still on, but this feed's host is not the download host, so its address stays
    // as given. Text that is no usable address gives no feed at all.
    auto other = make(QStringLiteral("https://other.example.net/support/appcast.xml"));
    EXPECT_EQ(other->feedURLStirng(), QStringLiteral("https://other.example.net/support/appcast.xml"));
    EXPECT_FALSE(make(QStringLiteral("not a url"))->feedURLStirng().has_value());
}

TEST_F(PromoModeFixture, BadgeOnlyInTestMode)
{
    ui::View view(ui::Rect(0, 0, 300, 200));
    manager->addIfNeedTestModeBadgeTo(&view);
    EXPECT_TRUE(view.subviews().empty());
    temp.store->setString(QStringLiteral("TestMode"), QString::fromLatin1(PromoModeManager::kTestModeKey));
    manager->addIfNeedTestModeBadgeTo(&view);
    ASSERT_EQ(view.subviews().size(), 1u);
    // Its top 22 points below the view's top, its trailing edge 22 points inside.
    EXPECT_EQ(view.subviews().front()->frame(), ui::Rect(274, 174, 4, 4));
}

} // namespace
