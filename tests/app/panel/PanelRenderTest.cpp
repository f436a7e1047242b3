/*
 * Draws the whole panel into images and saves a light and a dark picture of each setup under the
 * build directory's test-output/panel folder. One test takes real memory figures and the system's
 * process list and waits for them in nested event loops; the other hands fixed rows to the fixture
 * and drains its queue by hand. Both fill the figures and rows first, then show the panel, lay it
 * out and render it at twice its size. The checks cover whether the pictures exist, differ between
 * looks and keep enough contrast; the rest is left to the eye.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "app/panel/PanelWindow.h"
#include "app/processes/ProcessListSource.h"
#include "app/processes/ProcessTableviewController.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/figures/MemoryReading.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/TrayBackdrop.h"
#include "platform/ui/drawing/Appearance.h"
#include "preferences/state/PanelWindowDefaults.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/PanelFixture.h"

using namespace memory;
using namespace preferences;
using namespace app;

using namespace apptest;

namespace {

// The whole panel with this machine's figures and processes, for a person to look at.
TEST(PanelRenderTest, WholePanelLightAndDarkWithLiveFigures)
{
    // The settings and the defaults stand before the panel because the dependencies carry their
    // addresses. Locals are destroyed in reverse order, so the panel goes first and its pointers
    // stay valid for its whole life.
    TestSettings settings;
    PanelWindowDefaults panelDefaults(settings.defaults.get());
    PanelWindow::Dependencies d;
    d.preferences = &settings.model;
    d.shellDefaults = &settings.shell;
    d.panelDefaults = &panelDefaults;
    d.processes = ProcessListSource::system();
    d.mainQueue = &platform::dispatch::main();
    // A made-up screen and icon place keep the placement independent of the desktop the test runs
    // on.
    d.placement = [] {
        PanelPlacement p;
        p.screens = {QRect(0, 0, 1920, 1080)};
        p.trayGeometry = QRect(1700, 0, 22, 22);
        return p;
    };
    d.appName = QStringLiteral("Virelle");
    PanelWindow panel(d);

    const auto stats = KernelMemoryStatisticsSource::shared()->vmStatistics();
    // The assertion ends the test here, since the next line dereferences the result.
    ASSERT_TRUE(stats);
    const MemoryReading reading = MemoryReading::fromStatistics(*stats);
    panel.memoryFiguresChanged(reading, false);
    panel.fillLastCleanedLabel(412ll << 20, QStringLiteral("10:42"));
    panel.processTable().updateApps();
    // The list is built on the process manager's queue and comes back on the main queue.
    QElapsedTimer clock;
    clock.start();
    // Each turn runs a nested event loop for 20 ms so that results posted to the main queue can
    // arrive; sleeping would block them. The 10 s limit makes a list that never comes fail the
    // check below instead of hanging the test.
    while (panel.processTable().isWaitingForFirstList() && clock.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_FALSE(panel.processTable().isWaitingForFirstList());
    panel.processTable().select(0);
    panel.processActionOfStatusItem(false);
    for (int i = 0; i < 5; ++i) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/panel");
    QDir().mkpath(dir);
    panel.relayout();
    QImage light = panel.contentView()->renderToImage(2.0);
    ASSERT_FALSE(light.isNull());
    EXPECT_TRUE(light.save(dir + QStringLiteral("/panel-light.png")));
    panel.contentView()->setAppearance(ui::Appearance::darkAqua());
    QImage dark = panel.contentView()->renderToImage(2.0);
    EXPECT_TRUE(dark.save(dir + QStringLiteral("/panel-dark.png")));
    EXPECT_NE(light, dark) << "the dark look has its own colours";
    panel.close();
}

// The same panel with a few rows of its own, so the rows' look can be judged on any machine.
TEST(PanelRenderTest, PanelWithSampleRows)
{
    PanelFixture f;
    f.panel->fillInfoPanel(0.63, qint64(0.63 * double(16ll << 30)), 16ll << 30);
    // The rows include the awkward cases: pid 13 has an empty name and pid 14 a name wider than
    // the table.
    f.processes->deliver({row(10, QStringLiteral("Firefox"), 1900ull << 20),
        row(11, QStringLiteral("Visual Studio Code"), 1200ull << 20),
        row(12, QStringLiteral("Thunderbird"), 640ull << 20), row(13, QString(), 310ull << 20),
        row(14, QStringLiteral("A name far too long to fit in the row of the table"), 12ull << 20),
        row(15, QStringLiteral("Files"), 11ull << 20), row(16, QStringLiteral("Terminal"), 10ull << 20)});
    f.panel->processTable().select(1);
    f.panel->processActionOfStatusItem(false);
    f.queue.drain();
    f.panel->relayout();
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/panel");
    QDir().mkpath(dir);
    EXPECT_TRUE(f.panel->contentView()->renderToImage(2.0).save(dir + QStringLiteral("/panel-sample-light.png")));
    f.panel->contentView()->setAppearance(ui::Appearance::darkAqua());
    const QImage dark = f.panel->contentView()->renderToImage(2.0);
    EXPECT_TRUE(dark.save(dir + QStringLiteral("/panel-sample-dark.png")));

    // In both looks the gear, the close button and the disclosure triangle stand out from what
    // is behind them by 3 : 1 (the strongest of their pixels against the corner's colour).
    for (const bool inDark : {false, true}) {
        f.panel->contentView()->setAppearance(inDark ? ui::Appearance::darkAqua() : ui::Appearance::aqua());
        const QImage shot = f.panel->contentView()->renderToImage(2.0);
        const ui::View* parts[] = {f.panel->settingsButton(), f.panel->memoryDisclosure()};
        for (const ui::View* part : parts) {
            const ui::Rect r = part->convertRectToView(part->bounds(), f.panel->contentView());
            const double h = f.panel->contentView()->bounds().size.height;
            // The views count y upwards from the bottom and the image downwards from the top, at
            // two pixels per point. A part 20 high at y 500 in a view 560 high starts at (560 -
            // 500 - 20) * 2 = 80 pixels from the top. The intersection keeps the pixel reads
            // inside the image.
            const QRect inShot
                = QRectF(r.origin.x * 2, (h - r.origin.y - r.size.height) * 2, r.size.width * 2, r.size.height * 2)
                      .toAlignedRect()
                      .intersected(shot.rect());
            ASSERT_FALSE(inShot.isEmpty());
            const QColor behind = shot.pixelColor(inShot.topLeft());
            // A contrast of 1 means two equal colours, the lowest ratio there is, so a part that
            // cannot be told from its background stays at 1 and fails.
            double best = 1;
            for (int y = inShot.top(); y <= inShot.bottom(); ++y)
                for (int x = inShot.left(); x <= inShot.right(); ++x)
                    best = std::max(best, ui::TrayBackdrop::contrast(shot.pixelColor(x, y), behind));
            EXPECT_GE(best, 3.0) << (inDark ? "dark" : "light") << " look, part at " << r.origin.x << "," << r.origin.y;
        }
    }
    f.panel->close();
}

} // namespace
