/*
 * Checks colours from parsing to resolving: hex text, light and dark pairs, blending, and names
 * looked up in a catalogue. A dynamic colour gets its value only when it is resolved, from the
 * appearance passed in, the one being drawn with, or the application's. Several tests set the
 * application's appearance through an override shared by the whole process, and clear it before
 * they end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/ColorCatalog.h"
#include "platform/ui/views/View.h"

using namespace ui;

namespace {

// The channel values are compared only when valid is true; for bad text they are fillers.
struct HexCase {
    const char* text;
    bool valid;
    int r, g, b, a;
};

TEST(Color, ParsesHexWithAlphaLast)
{
    const HexCase cases[] = {
        {"FF8000", true, 255, 128, 0, 255},
        {"#ff8000", true, 255, 128, 0, 255},
        {"00000080", true, 0, 0, 0, 128}, // alpha last, not first as QColor reads it
        {"#11223344", true, 0x11, 0x22, 0x33, 0x44},
        {"  0A0B0C ", true, 10, 11, 12, 255},
        {"FFF", false, 0, 0, 0, 0},
        {"#", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"GG0000", false, 0, 0, 0, 0},
        {"12345", false, 0, 0, 0, 0},
        {"1234567", false, 0, 0, 0, 0},
        {"##112233", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = Color::parseHex(QString::fromLatin1(c.text));
        // This has to be an ASSERT: the code below dereferences the result, which must not happen
        // when parsing failed.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (!c.valid) {
            // Bad text gives the fallback, never a crash.
            EXPECT_EQ(Color::fromHex(QString::fromLatin1(c.text), Color::green()), Color::green()) << c.text;
            continue;
        }
        const QColor q = parsed->toQColor();
        EXPECT_EQ(q.red(), c.r) << c.text;
        EXPECT_EQ(q.green(), c.g) << c.text;
        EXPECT_EQ(q.blue(), c.b) << c.text;
        EXPECT_EQ(q.alpha(), c.a) << c.text;
    }
    // The text comes back with all eight digits, alpha included, and without a leading #.
    EXPECT_EQ(Color::fromHex(u"11223344").hexString(), QStringLiteral("11223344"));
}

TEST(Color, DynamicColoursResolvePerAppearance)
{
    // The first colour is for the light appearance, the second for the dark one.
    const Color c = Color::dynamic(Color::white(), Color::black());
    EXPECT_TRUE(c.isDynamic());
    EXPECT_EQ(c.resolved(Appearance::aqua()), Color::white());
    EXPECT_EQ(c.resolved(Appearance::darkAqua()), Color::black());
    {
        // Applies to this block only; toQColor takes no appearance and picks up the one in force.
        ScopedDrawingAppearance dark(Appearance::darkAqua());
        EXPECT_EQ(c.toQColor(), QColor(Qt::black));
        // Half of 255 is 127.5, which rounds to 128.
        EXPECT_EQ(c.withAlphaComponent(0.5).toQColor().alpha(), 128) << "alpha kept on the resolved colour";
    }
    Appearance::setOverrideForTesting(Appearance::darkAqua());
    EXPECT_EQ(c.toQColor(), QColor(Qt::black)) << "the application's appearance applies without a drawing one";
    Appearance::setOverrideForTesting(Appearance::aqua());
    EXPECT_EQ(c.toQColor(), QColor(Qt::white));
    // Clears the override, as tests that run later in this process would see it too.
    Appearance::setOverrideForTesting(std::nullopt);
}

TEST(Color, AppearanceChangeReachesViews)
{
    struct Watcher : View {
        int changes = 0;
        void viewDidChangeEffectiveAppearance() override { ++changes; }
    };
    // Fixes a light start, so that the switch to dark below is a real change on every desktop and
    // is counted exactly once.
    Appearance::setOverrideForTesting(Appearance::aqua());
    View root(Rect(0, 0, 10, 10));
    auto* w = new Watcher();
    root.addSubview(w);
    Appearance::setOverrideForTesting(Appearance::darkAqua());
    EXPECT_EQ(w->changes, 1);
    EXPECT_TRUE(w->effectiveAppearance().isDark());
    // A view with its own appearance keeps it.
    root.setAppearance(Appearance::aqua());
    // The application is still dark here; the watcher has no appearance of its own and takes the
    // light one from its superview.
    EXPECT_FALSE(w->effectiveAppearance().isDark());
    Appearance::setOverrideForTesting(std::nullopt);
}

TEST(Color, BlendAndAlphaAreClamped)
{
    const Color mid = Color::black().blended(0.5, Color::white());
    EXPECT_NEAR(mid.redComponent(), 0.5, 1e-9);
    // A fraction of 2.0 is held to 1, which gives the second colour in full.
    EXPECT_EQ(Color::black().blended(2.0, Color::white()), Color::white());
    // NaN cannot be ordered against the limits, so it needs its own outcome: fully transparent.
    EXPECT_EQ(Color::red().withAlphaComponent(std::numeric_limits<double>::quiet_NaN()).alphaComponent(), 0);
    EXPECT_EQ(Color::fromRGBA(2, -1, 0.5, 1).redComponent(), 1);
    EXPECT_EQ(Color::clear().alphaComponent(), 0);
}

TEST(Color, NamedColoursComeFromTheCatalogueWithHexFallback)
{
    const auto catalog = ColorCatalog::load(VIRELLE_FIXTURES_DIR "/ui_views", "Test");
    ASSERT_FALSE(catalog->isEmpty());
    // The last argument is the fallback. Black differs from both expected values, so a failed
    // lookup would show.
    const Color accent = Color::named("accent", catalog, u"000000");
    EXPECT_TRUE(accent.isDynamic());
    EXPECT_EQ(accent.resolved(Appearance::aqua()).hexString(), QStringLiteral("007AFFFF"));
    EXPECT_EQ(accent.resolved(Appearance::darkAqua()).hexString(), QStringLiteral("0A84FFFF"));
    // This entry has its own alpha, 80 in hex, while the fallback would have ended in FF.
    EXPECT_EQ(Color::named("shade", catalog, u"000000").hexString(), QStringLiteral("00000080"));
    // Unknown names, broken entries and missing catalogues fall back to the given hex.
    EXPECT_EQ(Color::named("missing", catalog, u"F2D049").hexString(), QStringLiteral("F2D049FF"));
    EXPECT_EQ(Color::named("broken", catalog, u"112233").hexString(), QStringLiteral("112233FF"));
    const auto none = ColorCatalog::load("/nonexistent", "Nope");
    EXPECT_TRUE(none->isEmpty());
    // Both sources fail here, the empty catalogue and the text that is not hex, so clear is the
    // last resort.
    EXPECT_EQ(Color::named("accent", none, u"zz"), Color::clear()) << "bad fallback: clear";
    EXPECT_EQ(Color::named("accent", static_cast<const ColorCatalog*>(nullptr), u"FFFFFF"), Color::white());
}

} // namespace

namespace {

TEST(Color, SemanticColoursKeepTheirIdentity)
{
    EXPECT_EQ(ui::Color::labelColor(), ui::Color::labelColor());
    // The two must compare as different colours, whatever values they resolve to.
    EXPECT_FALSE(ui::Color::labelColor() == ui::Color::textColor());
    EXPECT_TRUE(ui::Color::labelColor().resolved(ui::Appearance::darkAqua()).redComponent() > 0.9);
}

} // namespace

#include <QThread>

namespace {

TEST(Color, OtherThreadsSeeTheApplicationsAppearance)
{
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    bool dark = false;
    // The new thread has set no drawing appearance, so resolved() has to find the application's
    // dark one, where text is light.
    std::unique_ptr<QThread> t(QThread::create([&] { dark = ui::Color::textColor().resolved().redComponent() > 0.5; }));
    t->start();
    // The worker writes dark and this thread reads it only after wait() returns, so no lock is
    // needed.
    t->wait();
    EXPECT_TRUE(dark);
    ui::Appearance::setOverrideForTesting(std::nullopt);
}

} // namespace
