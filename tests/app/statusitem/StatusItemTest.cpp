/*
 * Checks what the tray icon shows and when it changes, from the bottom up: the short text derived
 * from a memory reading, the view that lays out text and ring, the ring's picture, and the
 * controller that joins them and hands icons to the tray. Made-up readings of a 16 GiB machine go
 * in through memoryFiguresChanged, and the picture, tip and names are read back. Drawing is judged
 * by helpers that go by alpha, lightness or contrast with a tray colour, not by stored reference
 * pictures. The title mode in visionIndex and the tray's colour steer the controller tests.
 */
#include "app/statusitem/StatusItemController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "app/statusitem/CircularProgressImageGenerator.h"
#include "app/statusitem/MenuBarView.h"
#include "app/statusitem/StatusItemTitle.h"
#include "memory/figures/MemoryReading.h"
#include "platform/ui/app/StatusItem.h"
#include "platform/ui/app/TrayBackdrop.h"
#include "platform/ui/drawing/Appearance.h"
#include "tests/app/AppTestSupport.h"

using namespace memory;
using namespace app;

using namespace apptest;

namespace {

// Builds a reading in which the given share of 4194304 pages of 4096 bytes is in use. The page
// count is cut down, not rounded: 0.62 gives 2600468.48 and so 2600468 pages, a hair under 62 %.
// The fraction must not be negative, since converting a negative double to an unsigned integer is
// undefined.
MemoryReading readingWithUsed(double fraction)
{
    MemoryReading r;
    r.pageSize = 4096;
    r.totalPages = 4194304; // 16 GiB
    r.usedPages = uint64_t(double(r.totalPages) * fraction);
    return r;
}

QString outputDir()
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/statusitem");
    QDir().mkpath(dir);
    return dir;
}

// Share of opaque pixels of the progress colour on the ring's right half versus its left half.
int darkPixels(const QImage& image, bool rightHalf)
{
    // Two columns around the middle belong to neither half: at a width of 56 the left half is x 0
    // to 26 and the right half 29 to 55. Paint that spills a pixel over the centre line is thus
    // not counted for the wrong side. Only alpha is tested, not the colour.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = rightHalf ? image.width() / 2 + 1 : 0; x < (rightHalf ? image.width() : image.width() / 2 - 1);
             ++x)
            if (qAlpha(image.pixel(x, y)) > 200)
                ++count;
    return count;
}

TEST(StatusItemTitleTest, ModesAndPercentRules)
{
    // At half use, used and free are equal, so modes 1 and 2 read alike, as do 3 and 4. What
    // separates 1 from 2 is checked further down, where 93 % used must read 7 % in mode 2.
    const MemoryReading r = readingWithUsed(0.5);
    struct Case {
        qint64 mode;
        QString text;
        std::optional<StatusItemTitle::TextSizeType> type;
    };
    const Case cases[] = {
        {0, QString(), StatusItemTitle::NoText},
        {1, QStringLiteral("50%"), StatusItemTitle::PercentText},
        {2, QStringLiteral("50%"), StatusItemTitle::PercentText},
        {3, QStringLiteral("8.00 GB"), StatusItemTitle::SizeText},
        {4, QStringLiteral("8.00 GB"), StatusItemTitle::SizeText},
        {7, QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        const StatusItemTitle t = StatusItemTitle::forMode(c.mode, r);
        EXPECT_EQ(t.text, c.text) << c.mode;
        EXPECT_EQ(t.sizeType, c.type) << c.mode;
    }
    // The percentage is rounded to a whole number: 99.5 goes up to 100 and 99.49 down to 99. A
    // single digit gets a leading space, which keeps the title two digits wide.
    EXPECT_EQ(StatusItemTitle::formatTitlePercentString(0.995), QStringLiteral("100%"));
    EXPECT_EQ(StatusItemTitle::formatTitlePercentString(0.9949), QStringLiteral("99%"));
    EXPECT_EQ(StatusItemTitle::formatTitlePercentString(0.07), QStringLiteral(" 7%"));
    EXPECT_EQ(StatusItemTitle::forMode(2, readingWithUsed(0.93)).text, QStringLiteral(" 7%"));
    // The icon's text drops the padding and the unit and keeps at most three characters of the
    // number. For 12.30 these are "12.", and the dangling point goes too, leaving 12.
    EXPECT_EQ(StatusItemTitle::iconText(QStringLiteral(" 7%"), StatusItemTitle::PercentText), QStringLiteral("7"));
    EXPECT_EQ(StatusItemTitle::iconText(QStringLiteral("5.21 GB"), StatusItemTitle::SizeText), QStringLiteral("5.2"));
    EXPECT_EQ(StatusItemTitle::iconText(QStringLiteral("12.30 GB"), StatusItemTitle::SizeText), QStringLiteral("12"));
}

TEST(StatusItemTitleTest, TheIconShowsTheFirstNumberOfTheTitle)
{
    // The rows cover the awkward titles: 1234 is cut to 123, a comma counts as a decimal mark,
    // letters before the number are skipped, and NoText yields nothing even though the title holds
    // a number.
    const struct {
        const char* title;
        StatusItemTitle::TextSizeType type;
        const char* icon;
    } cases[] = {
        {"100%", StatusItemTitle::PercentText, "100"},
        {"no figure", StatusItemTitle::PercentText, ""},
        {"1234 MB", StatusItemTitle::SizeText, "123"},
        {"0,75 GB", StatusItemTitle::SizeText, "0,7"},
        {"1. GB", StatusItemTitle::SizeText, "1"},
        {"v2.5x 7", StatusItemTitle::SizeText, "2.5"},
        {"5.21 GB", StatusItemTitle::NoText, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusItemTitle::iconText(QString::fromUtf8(c.title), c.type), QString::fromUtf8(c.icon)) << c.title;
}

TEST(MenuBarViewTest, WidthsFollowTheTextAndStateRules)
{
    double width = 30;
    // The measurer ignores its text and returns the local variable. Setting Usage again after each
    // change of that variable is what makes the view measure anew.
    MenuBarView view([&](const QString&) { return width; });
    view.setTextSizeType(StatusItemTitle::PercentText);
    view.setViewState(MenuBarView::ViewState::Usage);
    EXPECT_EQ(view.barWidth(), 42);
    width = 30.5;
    view.setViewState(MenuBarView::ViewState::Usage);
    EXPECT_EQ(*view.barWidthRounded(), 45); // 14 + 30.5 rounded half away from zero
    view.setTextSizeType(StatusItemTitle::SizeText);
    width = 48.5;
    view.setViewState(MenuBarView::ViewState::Usage);
    EXPECT_EQ(view.barWidth(), 65);

    // Repeating Cleaning costs nothing, so two calls add one layout. Repeating Usage lays out each
    // time, which is how a new text or share gets into the picture, so two more calls bring the
    // total to 3.
    const int layouts = view.layoutCount();
    view.setViewState(MenuBarView::ViewState::Cleaning);
    view.setViewState(MenuBarView::ViewState::Cleaning);
    EXPECT_EQ(view.layoutCount(), layouts + 1);
    view.setViewState(MenuBarView::ViewState::Usage);
    view.setViewState(MenuBarView::ViewState::Usage);
    EXPECT_EQ(view.layoutCount(), layouts + 3);

    // A new share shows only at the next layout.
    view.setUsedPercent(0.7);
    EXPECT_NE(view.shownProgress(), 0.7);
    view.updateLayout();
    EXPECT_EQ(view.shownProgress(), 0.7);

    int sent = 0;
    view.setAction([&] {
        ++sent;
        EXPECT_FALSE(view.isHighlighted()) << "the action goes before the highlight";
    });
    view.press();
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(view.isHighlighted());
    view.release();
    EXPECT_FALSE(view.isHighlighted());
}

// The title is shaped again only when its text or its font changed, never for the same pair.
TEST(MenuBarViewTest, TheTitleIsMeasuredAgainOnlyWhenItsTextOrFontChanged)
{
    // Captured by reference, so each change made to the font below reaches the cached measurer at
    // its next call.
    QFont font(QStringLiteral("Sans"), 12);
    int measured = 0;
    const MenuBarView::TextWidth width = MenuBarView::cachedWidth([&] { return font; },
        [&](const QString& text, const QFont& f) {
            // The fake width is characters times point size, so 42% at 12 points gives 3 x 12 = 36
            // and 100% at 14 points gives 4 x 14 = 56.
            ++measured;
            return double(text.size() * f.pointSize());
        });
    EXPECT_EQ(width(QStringLiteral("42%")), 36);
    EXPECT_EQ(width(QStringLiteral("42%")), 36);
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(width(QStringLiteral("100%")), 48);
    EXPECT_EQ(measured, 2);
    font.setPointSize(14);
    EXPECT_EQ(width(QStringLiteral("100%")), 56);
    EXPECT_EQ(measured, 3);
    font.setBold(true);
    width(QStringLiteral("100%"));
    EXPECT_EQ(measured, 4) << "any change of the font counts";
    // 42% was measured at the start, but with the regular 12 point font; with 14 point bold it is
    // a new pair and gives 3 x 14 = 42.
    EXPECT_EQ(width(QStringLiteral("42%")), 42);
    EXPECT_EQ(measured, 5);

    // The view's own measurer follows the same rule through the layout.
    MenuBarView view;
    view.setTextSizeType(StatusItemTitle::SizeText);
    view.setText(QStringLiteral("8.00 GB"));
    view.setViewState(MenuBarView::ViewState::Usage);
    const double first = view.barWidth();
    view.setViewState(MenuBarView::ViewState::Usage);
    EXPECT_EQ(view.barWidth(), first);
    view.setText(QStringLiteral("18.00 GB and more"));
    view.setViewState(MenuBarView::ViewState::Usage);
    EXPECT_GT(view.barWidth(), first) << "a longer text is measured, not taken from before";
}

TEST(CircularProgressTest, RingAtZeroHalfFullAndOutOfRange)
{
    CircularProgressImageGenerator ring;
    // The sweep is in degrees and negative because Qt counts arc angles counterclockwise, while
    // the ring fills clockwise. Shares outside 0 to 1 are held to the ends, so 1.7 gives one full
    // turn of -360.
    EXPECT_EQ(ring.sweepFor(-0.2), 0);
    EXPECT_EQ(ring.sweepFor(1.7), -360);
    // NaN compares false with every number, so a clamp made of comparisons alone could let it
    // through to the drawing.
    EXPECT_EQ(ring.sweepFor(std::nan("")), 0);
    const QImage empty = ring.generate(0, 56);
    const QImage half = ring.generate(0.5, 56);
    const QImage full = ring.generate(1.0, 56);
    // The empty track must stay at or below an alpha of 200, or the helper would count it as
    // progress.
    EXPECT_EQ(darkPixels(empty, true), 0);
    // p = 0.5 draws the right half: clockwise from the top.
    EXPECT_GT(darkPixels(half, true), 100);
    EXPECT_EQ(darkPixels(half, false), 0);
    EXPECT_GT(darkPixels(full, false), 100);
}

// Rows of the picture with something drawn in them, from the first to the last.
int drawnHeight(const QImage& image)
{
    // -1 marks that no drawn row has been met. Gaps inside the drawing count as well: with paint
    // only in rows 3 and 10 the result is 8. A blank picture gives 0.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Whether dark pixels or light pixels carry the drawing.
bool drawnInLightColour(const QImage& image)
{
    // Averages the lightness of the nearly opaque pixels, leaving out soft edges and faint parts.
    // A picture without such pixels gives false, so false alone does not prove a dark drawing.
    qint64 lightness = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 200) {
                lightness += c.lightness();
                ++count;
            }
        }
    return count > 0 && lightness / count > 128;
}

// Gives each controller test its own settings and a counter of panel toggles. Controllers are
// locals of the test's body, so they are gone before the counter their action writes to.
class StatusItemControllerTest : public ::testing::Test {
protected:
    TestSettings settings;
    int toggles = 0;
    // Read by make() when it builds the controller; changing it later affects only controllers
    // made afterwards.
    bool menuOnTray = false;
    std::unique_ptr<StatusItemController> make()
    {
        StatusItemController::Actions actions;
        actions.togglePanel = [this] { ++toggles; };
        auto c = std::make_unique<StatusItemController>(settings.model, actions, QStringLiteral("Virelle"), menuOnTray);
        c->setDarkTray(false);
        return c;
    }
};

TEST_F(StatusItemControllerTest, IconIsPushedOnlyWhenItsPictureChanges)
{
    auto c = make();
    settings.model.visionIndex()->setValue(1);
    c->memoryFiguresChanged(readingWithUsed(0.5), false);
    ui::StatusItem* item = c->statusItem();
    item->refresh();
    const int pushes = c->iconPushes();
    const int trayPushes = item->pushCount();
    const int tips = item->toolTipPushCount();
    // A QIcon's cache key changes when another icon takes its place, so an equal key later means
    // that the tray still holds the same icon.
    const qint64 shown = item->trayIcon()->icon().cacheKey();
    c->memoryFiguresChanged(readingWithUsed(0.5), false);
    c->memoryFiguresChanged(readingWithUsed(0.5), false);
    EXPECT_FALSE(item->refresh());
    // Nothing new for the tray: no new icon handed to it (each would be a NewIcon) and no tip.
    EXPECT_EQ(item->trayIcon()->icon().cacheKey(), shown);
    EXPECT_EQ(item->pushCount(), trayPushes);
    EXPECT_EQ(item->toolTipPushCount(), tips);
    // 50.01 % still reads 50%, and the tiny growth of the ring must not count as a new picture
    // either.
    c->memoryFiguresChanged(readingWithUsed(0.5001), false);
    EXPECT_EQ(c->iconPushes(), pushes);
    c->memoryFiguresChanged(readingWithUsed(0.62), false);
    EXPECT_EQ(c->iconPushes(), pushes + 1);
    c->memoryFiguresChanged(readingWithUsed(0.62), true); // stale looks different
    EXPECT_EQ(c->iconPushes(), pushes + 2);
    EXPECT_TRUE(c->toolTip().contains(QStringLiteral("Virelle")));
    EXPECT_EQ(c->toolTip().count(QLatin1Char('\n')) >= 2, true) << qPrintable(c->toolTip());
    EXPECT_TRUE(c->memoryInfoTitle().startsWith(QStringLiteral("62% of 16"))) << qPrintable(c->memoryInfoTitle());
    EXPECT_TRUE(c->memoryInfoTitle().endsWith(QStringLiteral(" GB used")));
}

TEST_F(StatusItemControllerTest, TheInformationItemDropsTrailingZerosOfThePercentage)
{
    auto c = make();
    // The figure is rounded to two places before zeros are dropped: 0.1 of the pages is 419430
    // after the cut, or 9.99999 %, which becomes 10.00 and then 10. Only zeros after the decimal
    // point may go, otherwise 10 would turn into 1.
    const struct {
        double used;
        const char* starts;
    } cases[] = {{0.62, "62% of"}, {0.625, "62.5% of"}, {0.6254, "62.54% of"}, {0.1, "10% of"}, {0.0, "0% of"}};
    for (const auto& k : cases) {
        c->memoryFiguresChanged(readingWithUsed(k.used), false);
        EXPECT_TRUE(c->memoryInfoTitle().startsWith(QString::fromUtf8(k.starts))) << qPrintable(c->memoryInfoTitle());
    }
}

TEST_F(StatusItemControllerTest, ClickTogglesThePanelAndPurgeShowsTheCleaningIcon)
{
    auto c = make();
    c->statusItem()->simulateClick(QSystemTrayIcon::Trigger);
    EXPECT_EQ(toggles, 1);
    // Without a menu on the tray a right press acts as a press.
    c->statusItem()->simulateClick(QSystemTrayIcon::Context);
    EXPECT_EQ(toggles, 2);
    menuOnTray = true;
    auto withMenu = make();
    EXPECT_EQ(withMenu->statusItem()->menu(), withMenu->menu());
    EXPECT_EQ(c->openPanelItem()->title(), QStringLiteral("Open Virelle")) << "the item says it opens the panel";
    c->memoryFiguresChanged(readingWithUsed(0.3), false);
    const QImage usage = c->lastIcon();
    c->purgeStarted();
    EXPECT_EQ(c->view().viewState(), MenuBarView::ViewState::Cleaning);
    EXPECT_NE(c->lastIcon(), usage);
}

TEST_F(StatusItemControllerTest, TrayIconFillsTheSlotAtEverySizeAndScale)
{
    auto c = make();
    for (qint64 mode : {0, 1, 3}) {
        settings.model.visionIndex()->setValue(mode);
        c->memoryFiguresChanged(readingWithUsed(0.62), false);
        ui::StatusItem* item = c->statusItem();
        // refresh() answers false when nothing is left to push, so a picture already in place is
        // accepted as well.
        ASSERT_TRUE(item->refresh() || !item->currentImage().isNull());
        EXPECT_GE(drawnHeight(item->currentImage()), item->currentImage().height() * 7 / 10) << "mode " << mode;
        // What the tray host asks for: the icon at its slot size, on ordinary and doubled screens.
        const QIcon icon = item->trayIcon()->icon();
        for (int side : {16, 22, 24, 32})
            for (double scale : {1.0, 2.0}) {
                // The scale multiplies the pixels asked for: 22 at scale 2.0 may come back 44
                // pixels high, and 44 x 7 / 10 then asks for at least 30 drawn rows.
                const QImage shown = icon.pixmap(QSize(side, side), scale).toImage();
                ASSERT_FALSE(shown.isNull());
                EXPECT_GE(drawnHeight(shown), shown.height() * 7 / 10)
                    << "mode " << mode << " at " << side << " px, scale " << scale << ": " << drawnHeight(shown)
                    << " of " << shown.height();
            }
    }
}

// The share of the icon, laid on a tray of the colour, that stands out from it by 4.5 : 1.
double strongShareOn(const QImage& icon, const QColor& tray)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(tray);
    // The painter is a temporary that ends with this statement, which finishes the drawing before
    // the pixels are read.
    QPainter(&shown).drawImage(0, 0, icon);
    int strong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            strong += ui::TrayBackdrop::contrast(shown.pixelColor(x, y), tray) >= 4.5 ? 1 : 0;
    // The share is of the whole square, empty corners included, so the 0.10 asked for later is a
    // tenth of all pixels.
    return double(strong) / (shown.width() * shown.height());
}

// The icon takes its shade from the tray behind it, not from the desktop's colour scheme: on a
// dark, a light and a mid-grey tray, under a light, a dark and no scheme, ring and figure keep
// 4.5 : 1 with the tray; where the tray's colour is unknown (a status-notifier host), the icon
// carries an outline and reads on all of them.
TEST_F(StatusItemControllerTest, IconStandsOutFromAnyTrayUnderAnyScheme)
{
    auto c = make();
    const QColor trays[] = {QColor(0x20, 0x20, 0x20), QColor(0x2b, 0x2b, 0x2b), QColor(0xee, 0xee, 0xee),
        QColor(0xd6, 0xd6, 0xd6), QColor(0x80, 0x80, 0x80), QColor(0x3c, 0x5a, 0x99)};
    const std::optional<ui::Appearance> schemes[] = {ui::Appearance::aqua(), ui::Appearance::darkAqua(), std::nullopt};
    for (qint64 mode : {0, 1}) {
        settings.model.visionIndex()->setValue(mode);
        for (const auto& scheme : schemes) {
            // The override outlives the test unless it is cleared at the end. The checks in
            // between are EXPECTs, which do not leave the function and so cannot skip that step.
            ui::Appearance::setOverrideForTesting(scheme);
            for (const QColor& tray : trays) {
                c->setTrayBackground(tray);
                c->memoryFiguresChanged(readingWithUsed(0.62), false);
                EXPECT_FALSE(c->hasHalo()) << qPrintable(tray.name());
                EXPECT_GE(strongShareOn(c->lastIcon(), tray), 0.10)
                    << "mode " << mode << " on " << qPrintable(tray.name()) << " under "
                    << (scheme ? (scheme->isDark() ? "a dark" : "a light") : "no") << " scheme";
            }
            // With no colour known, one picture has to serve all six trays, so it is drawn once
            // and then measured against each.
            c->setTrayBackground(std::nullopt);
            c->memoryFiguresChanged(readingWithUsed(0.62), false);
            EXPECT_TRUE(c->hasHalo());
            for (const QColor& tray : trays)
                EXPECT_GE(strongShareOn(c->lastIcon(), tray), 0.10)
                    << "outlined, mode " << mode << " on " << qPrintable(tray.name());
        }
    }
    ui::Appearance::setOverrideForTesting(std::nullopt);
    // A dark scheme on a light tray keeps the dark figure, and the reverse.
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    // No new reading follows this call, so the change of the tray's colour must by itself renew
    // the icon.
    c->setTrayBackground(QColor(0xee, 0xee, 0xee));
    EXPECT_FALSE(c->isDarkTray());
    EXPECT_FALSE(drawnInLightColour(c->lastIcon()));
    ui::Appearance::setOverrideForTesting(ui::Appearance::aqua());
    c->setTrayBackground(QColor(0x20, 0x20, 0x20));
    EXPECT_TRUE(c->isDarkTray());
    EXPECT_TRUE(drawnInLightColour(c->lastIcon())) << "a dark tray needs a light figure";
    ui::Appearance::setOverrideForTesting(std::nullopt);
}

TEST_F(StatusItemControllerTest, RendersEveryModeForAPerson)
{
    auto c = make();
    const QString dir = outputDir();
    const double shares[] = {0.0, 0.5, 0.59, 1.0};
    for (bool dark : {false, true}) {
        c->setDarkTray(dark);
        // One strip per mode: the icon at 22 and 64 pixels for each share, and stale.
        for (qint64 mode = 0; mode <= 4; ++mode) {
            settings.model.visionIndex()->setValue(mode);
            // Each of the five cells is 76 wide: 6 of margin, the 64 pixel icon and 6 more. The
            // small icon is centred beneath at (64 - 22) / 2 = 21 and ends at 76 + 22 = 98,
            // leaving 6 of the 104 rows.
            QImage strip(5 * 76, 104, QImage::Format_ARGB32_Premultiplied);
            strip.fill(dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xee, 0xee, 0xee));
            QPainter p(&strip);
            int x = 6;
            for (int i = 0; i < 5; ++i) {
                c->memoryFiguresChanged(readingWithUsed(i < 4 ? shares[i] : 0.5), i == 4);
                p.drawImage(x, 6, c->lastIcon());
                p.drawImage(QRectF(x + 21, 76, 22, 22), c->lastIcon());
                x += 76;
            }
            p.end();
            const QString name = QStringLiteral("%1/mode%2-%3.png").arg(dir).arg(mode).arg(dark ? "dark" : "light");
            ASSERT_TRUE(strip.save(name)) << qPrintable(name);
        }
    }
    // Outlined, as a status-notifier host gets it, on a dark, a mid-grey and a light tray.
    c->setTrayBackground(std::nullopt);
    for (qint64 mode : {0, 1}) {
        settings.model.visionIndex()->setValue(mode);
        c->memoryFiguresChanged(readingWithUsed(0.62), false);
        // A new QImage holds undefined pixels; the three fills of 76 columns below cover all of
        // it, so it needs no fill of its own.
        QImage strip(3 * 76, 104, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&strip);
        const QColor trays[] = {QColor(0x20, 0x20, 0x20), QColor(0x80, 0x80, 0x80), QColor(0xee, 0xee, 0xee)};
        for (int i = 0; i < 3; ++i) {
            p.fillRect(QRect(i * 76, 0, 76, 104), trays[i]);
            p.drawImage(i * 76 + 6, 6, c->lastIcon());
            p.drawImage(QRectF(i * 76 + 27, 76, 22, 22), c->lastIcon());
        }
        p.end();
        ASSERT_TRUE(strip.save(QStringLiteral("%1/mode%2-outlined.png").arg(dir).arg(mode)));
    }
    c->setDarkTray(false);
    MenuBarView initial;
    ASSERT_FALSE(initial.render(64, false).isNull()) << "icon_start is in the bundle";
    initial.render(64, false).save(dir + QStringLiteral("/initial.png"));
    c->purgeStarted();
    c->lastIcon().save(dir + QStringLiteral("/cleaning.png"));
}

// The box of the pixels drawn (alpha over 40).
QRect drawnBox(const QImage& image)
{
    // A default QRect is null, and uniting it with a pixel gives just that pixel. A blank picture
    // keeps the null box of width 0, which fails the caller's size checks.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

// What a tray host asks for (a status-notifier host reads every size the icon has, an embedding
// tray one at its slot): the picture fills the square and sits in its middle, in every state and
// whether or not the tray's colour is known.
TEST_F(StatusItemControllerTest, TheTrayPictureStaysCentredAndFullSizeInEveryState)
{
    auto c = make();
    settings.model.visionIndex()->setValue(1);
    for (const std::optional<QColor>& tray : {std::optional<QColor>(), std::optional<QColor>(QColor(0, 0, 0)),
             std::optional<QColor>(QColor(0xee, 0xee, 0xee))}) {
        for (const char* state : {"initial", "usage", "cleaning"}) {
            // Each state gets a fresh controller, as the initial picture can only be seen before
            // the first reading. The actions stay empty because nothing is clicked.
            auto item = std::make_unique<StatusItemController>(
                settings.model, StatusItemController::Actions{}, QStringLiteral("Virelle"), menuOnTray);
            item->setTrayBackground(tray);
            if (QByteArray(state) != "initial")
                item->memoryFiguresChanged(readingWithUsed(0.62), false);
            if (QByteArray(state) == "cleaning")
                item->purgeStarted();
            item->statusItem()->refresh();
            const QIcon icon = item->statusItem()->trayIcon()->icon();
            QList<QSize> sizes = icon.availableSizes();
            ASSERT_FALSE(sizes.isEmpty());
            sizes << QSize(22, 22);
            for (const QSize& size : sizes) {
                const QImage shown = icon.pixmap(size).toImage();
                const QRect box = drawnBox(shown);
                const QString where = QStringLiteral("%1 on %2 at %3 px: drawn %4,%5 %6x%7")
                                          .arg(QLatin1String(state), tray ? tray->name() : QStringLiteral("a host"))
                                          .arg(size.width())
                                          .arg(box.x())
                                          .arg(box.y())
                                          .arg(box.width())
                                          .arg(box.height());
                EXPECT_GE(box.width(), shown.width() * 8 / 10) << qPrintable(where);
                EXPECT_GE(box.height(), shown.height() * 8 / 10) << qPrintable(where);
                // QRectF gives centres with halves, which QRect would cut off. The tolerance grows
                // with the size: about 1.69 pixels at 22 and 3 at 64.
                const QPointF off = QRectF(box).center() - QRectF(shown.rect()).center();
                EXPECT_LE(std::abs(off.x()), 1.0 + shown.width() / 32.0) << qPrintable(where);
                EXPECT_LE(std::abs(off.y()), 1.0 + shown.height() / 32.0) << qPrintable(where);
            }
        }
    }
}

// The colour a pixel of the icon shows over a tray.
QColor shownOn(const QImage& icon, QPoint at, const QColor& tray)
{
    // For a premultiplied 32-bit picture pixel() returns the stored channels, already scaled by
    // alpha, so only the tray's part needs the factor 1 - a. A channel of 100 at alpha 128 over
    // 238 gives 100 + 238 x 0.498 = 218.5, stored as 219. The sum holds only for premultiplied
    // pictures.
    const QRgb p = icon.pixel(at);
    const double a = qAlpha(p) / 255.0;
    const auto mix = [&](int premultiplied, int under) { return int(std::lround(premultiplied + under * (1 - a))); };
    return QColor(mix(qRed(p), tray.red()), mix(qGreen(p), tray.green()), mix(qBlue(p), tray.blue()));
}

// The ring's empty track keeps 3 : 1 with what lies right around it and the cleaning star 4.5 : 1,
// on light and dark trays, GNOME's black bar among them, and where the host's tray is unknown
// (the outline is then what lies around the ring).
TEST_F(StatusItemControllerTest, TheTrackAndTheCleaningPictureStandOutFromTheTray)
{
    auto c = make();
    // Mode 0 has no text, so no figure covers the points sampled below.
    settings.model.visionIndex()->setValue(0);
    const QColor trays[] = {QColor(0, 0, 0), QColor(0x20, 0x20, 0x20), QColor(0x3c, 0x3c, 0x3c),
        QColor(0xee, 0xee, 0xee), QColor(0xff, 0xff, 0xff), QColor(0xc0, 0xc0, 0xc0), QColor(0x80, 0x80, 0x80)};
    const int side = StatusItemController::kIconPixels;
    for (bool known : {true, false}) {
        for (const QColor& tray : trays) {
            c->setTrayBackground(known ? std::optional<QColor>(tray) : std::nullopt);
            // An outline takes a rim off each side, and the ring's design units are scaled to what
            // is left. With a known tray there is no outline and the ring gets the full square.
            const int rim = known ? 0 : int(std::lround(side * MenuBarView::kHaloShare));
            const double unit = (side - 2 * rim) / CircularProgressImageGenerator::kDesignSize;
            const QPoint track(rim + int(1.5 * unit), side / 2); // the middle of the line, left of centre
            // What lies around the ring: the tray in the corner, or the outline just outside it.
            const QPoint around = known ? QPoint(0, 0) : QPoint(rim / 2, side / 2);
            const QString where = QStringLiteral("%1 tray %2").arg(known ? "known" : "unknown", tray.name());

            c->memoryFiguresChanged(readingWithUsed(0.0), false);
            const QImage empty = c->lastIcon();
            const QColor behind = shownOn(empty, around, tray);
            EXPECT_GE(ui::TrayBackdrop::contrast(shownOn(empty, track, tray), behind), 3.0)
                << "empty track, " << qPrintable(where);

            c->purgeStarted();
            const QImage cleaning = c->lastIcon();
            EXPECT_GE(ui::TrayBackdrop::contrast(shownOn(cleaning, track, tray), shownOn(cleaning, around, tray)), 3.0)
                << "cleaning ring, " << qPrintable(where);
            EXPECT_GE(ui::TrayBackdrop::contrast(
                          shownOn(cleaning, QPoint(side / 2, side / 2), tray), shownOn(cleaning, around, tray)),
                4.5)
                << "cleaning star, " << qPrintable(where);
            c->memoryFiguresChanged(readingWithUsed(0.0), false);
        }
    }
}

// Whatever the title mode, the tray says what its number counts: the tip and the name a reader
// hears carry the unit, and the ring carries it too where there is room.
TEST_F(StatusItemControllerTest, TheTipTheNameAndThePictureSayWhatTheNumberCounts)
{
    auto c = make();
    // 62 % of 16 GiB is 9.92 and the remaining 38 % is 6.08, so the texts tell used from free as
    // well as naming the unit.
    const struct {
        qint64 mode;
        const char* inTip;
    } cases[] = {{1, "62% used"}, {2, "38% free"}, {3, "Used memory: 9.92 GB"}, {4, "Free memory: 6.08 GB"}};
    for (const auto& k : cases) {
        settings.model.visionIndex()->setValue(k.mode);
        c->memoryFiguresChanged(readingWithUsed(0.62), false);
        c->statusItem()->refresh();
        EXPECT_TRUE(c->toolTip().contains(QLatin1String(k.inTip))) << k.mode << ": " << qPrintable(c->toolTip());
        EXPECT_TRUE(c->statusItem()->accessibleName().contains(QLatin1String(k.inTip)))
            << k.mode << ": " << qPrintable(c->statusItem()->accessibleName());
        EXPECT_FALSE(c->statusItem()->accessibleName().contains(QLatin1Char('\n')));
    }

    // A size gives the first letter of its unit. Without a unit after the number, or without a
    // number as in "none", the result is empty, so letters alone are not taken for a unit.
    const struct {
        const char* title;
        StatusItemTitle::TextSizeType type;
        const char* unit;
    } units[] = {{"16.00 GB", StatusItemTitle::SizeText, "G"}, {"512 MB", StatusItemTitle::SizeText, "M"},
        {"62%", StatusItemTitle::PercentText, "%"}, {"16.00", StatusItemTitle::SizeText, ""},
        {"none", StatusItemTitle::SizeText, ""}};
    for (const auto& u : units)
        EXPECT_EQ(StatusItemTitle::iconUnit(QString::fromUtf8(u.title), u.type), QString::fromUtf8(u.unit)) << u.title;

    // The size's unit is drawn: the picture differs from the one of the bare number.
    const auto picture = [](const QString& text) {
        // The fixed width gives both pictures the same text measure, so a difference between them
        // comes from drawing the unit.
        MenuBarView view([](const QString&) { return 40.0; });
        view.setTextSizeType(StatusItemTitle::SizeText);
        view.setText(text);
        view.setUsedPercent(0.62);
        // Comes last because setting the state triggers the layout that takes up the text and
        // share set above.
        view.setViewState(MenuBarView::ViewState::Usage);
        return view.render(64, false);
    };
    // Both titles shorten to the same number, 16 here and 5.8 in the next line, so pictures that
    // left out the unit would be equal.
    EXPECT_NE(picture(QStringLiteral("16.00 GB")), picture(QStringLiteral("16.00")));
    EXPECT_NE(picture(QStringLiteral("5.80 GB")), picture(QStringLiteral("5.80")));
}

} // namespace
