/*
 * Serves a feed and a zip from an in-process server, lets an HTMLDownloader fetch them into a
 * temporary cache, then opens a VendrillDialogWC on the result and inspects the loaded page. The
 * two halves meet in the Delegate, which hands the downloader to the window. The wait for the
 * change notification separates them, so the content has arrived before the window asks for it.
 */
#include <gtest/gtest.h>

#include "tests/promo/PromoTestSupport.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/net/NetworkHttpClient.h"
#include "platform/ui/app/Window.h"
#include "promo/feeds/HTMLDownloader.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/web/VendrillDialogWC.h"
#include "promo/web/VendrillDialogWCDelegate.h"

#include <QDir>
#include <QTest>

namespace {

// Counts the window's callbacks instead of reacting to them. The window gets a plain pointer to
// it, so the test declares it before the window and it is destroyed after it.
class Delegate : public VendrillDialogWCDelegate {
public:
    std::shared_ptr<HTMLDownloader> toolsDialogWCDownloader(VendrillDialogWC&) override { return downloader; }
    void toolsDialogWCWasPreseted(VendrillDialogWC&) override { ++presented; }
    void toolsDialogWCWillClose(VendrillDialogWC&) override { ++closed; }
    std::shared_ptr<HTMLDownloader> downloader;
    int presented = 0;
    int closed = 0;
};

// A feed and its package from a loopback server, all the way into the tools window.
TEST(ToolsWindowTest, DownloadedPageShowsInTheWindowWithTheConsentSet)
{
    TemporaryStore temp;
    QTemporaryDir cache;
    FeedServer server;
    platform::net::NetworkHttpClient client;
    server.set("/tools.xml",
        {"200 OK", {},
            "<root><vendrill><url>" + server.url("/tools.zip").toUtf8()
                + "</url><version>4</version><majorVersion>1</majorVersion><width>420</width><height>260</height>"
                  "</vendrill></root>"});
    // The archive entry must carry the name given as file_name_to_load below. Registering it after
    // the feed is fine, because nothing is requested until the downloader is created.
    server.set("/tools.zip",
        {"200 OK", {},
            makeZip({{"vendrill.html",
                "<html><body style='background:#2a6'><h1 id='t'>Tools from the feed</h1></body></html>"}})});

    auto config = std::make_shared<HTMLDownloaderInitData>();
    config->configureKeysWithPrefix(QStringLiteral("V:"));
    config->userDefaults = temp.store;
    config->seconds_between_update = 86400;
    config->xml_url = QUrl(server.url("/tools.xml"));
    config->xml_root_tag = QStringLiteral("vendrill");
    config->xml_content_url_tag = QStringLiteral("url");
    config->version.xmlTag = QStringLiteral("version");
    config->majorVersion.xmlTag = QStringLiteral("majorVersion");
    config->width.xmlTag = QStringLiteral("width");
    config->height.xmlTag = QStringLiteral("height");
    config->file_name_to_load = QStringLiteral("vendrill.html");
    config->cache_folder_path = cache.path();
    config->html_folder_prefix = QStringLiteral("Vendrill_v");
    config->htmlChangedNotificationName = VendrillDialogWC::HtmlChangedNotificationName();
    bool changed = false;
    // The observer is in place before the downloader exists, so an early notification cannot be
    // missed.
    auto token
        = platform::NotificationCenter::defaultCenter().addObserver(VendrillDialogWC::HtmlChangedNotificationName(),
            nullptr, [&](const platform::Notification&) { changed = true; });
    HTMLDownloader::Services services;
    services.client = &client;
    Delegate delegate;
    delegate.downloader = HTMLDownloader::create(config, services);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed; }, 15000));
    platform::NotificationCenter::defaultCenter().removeObserver(token);

    VendrillDialogWC tools;
    tools.setDelegate(&delegate);
    bool loaded = false;
    tools.window();
    // Connected before the window is shown, or a quick load could finish unseen.
    QObject::connect(tools.webView(), &ui::WebView::loadFinished, [&](bool ok) { loaded = ok; });
    tools.pleaseShowWindow();
    EXPECT_EQ(delegate.presented, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 30000));
    // toLocalFile() is empty for a URL that is not a file, so this also proves that the page comes
    // from the cache and not from the server.
    EXPECT_TRUE(tools.webView()->url().toLocalFile().startsWith(cache.path()));
    // 420 is the feed's width element, carried through the width.xmlTag setting to the window
    // frame.
    EXPECT_EQ(tools.window()->frame().size.width, 420);

    QVariant consent;
    bool done = false;
    // String() turns the value into text, so an unset variable would arrive as "undefined" and
    // fail the comparison. The answer comes through a callback, hence the separate done flag.
    tools.webView()->evaluateJavaScript(
        QStringLiteral("String(window.__ztAnalyticsConsent)"), [&](const QVariant& r, const QString&) {
            consent = r;
            done = true;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(consent.toString(), QStringLiteral("true"));

    QTest::qWait(300);
    QDir().mkpath(QStringLiteral(VIRELLE_BUILD_DIR "/test-output"));
    tools.window()->grab().save(QStringLiteral(VIRELLE_BUILD_DIR "/test-output/promo-tools-window.png"));
    tools.hideItself();
    EXPECT_EQ(delegate.closed, 1);
}

} // namespace
