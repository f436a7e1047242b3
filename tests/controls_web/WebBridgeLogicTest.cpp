#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <unistd.h>

#include "controls/services/LinkAttribution.h"
#include "controls/web/ZTCocoaPackageHTMLControllerHandlerImp.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/Workspace.h"
#include "platform/web/WebView.h"

namespace {

// A fixed list of entries, so what counts as installed does not depend on the machine running the
// tests.
struct Registry : platform::DesktopEntryRegistry {
    QList<platform::DesktopEntry> entries;
    QList<platform::DesktopEntry> allEntries() const override { return entries; }
};

using Handler = ZTCocoaPackageHTMLControllerHandlerImp;

} // namespace

// Tests call decide() and then read opened and scripts. Both lists only grow, so a test that makes
// several calls clears them in between or counts on the total.
class WebBridgeLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = LinkAttribution::configuration();
        LinkAttributionConfiguration c;
        c.makerWebHost = QStringLiteral("maker.example");
        // The codes and the registry below overlap on purpose: com.maker.tool has a code and is
        // installed, com.maker.absent has a code only, and org.other.app is installed without a
        // code.
        c.productCodes = {{QStringLiteral("com.maker.tool"), QStringLiteral("TL")},
            {QStringLiteral("com.maker.absent"), QStringLiteral("AB")}};
        LinkAttribution::setConfiguration(c);
        auto registry = std::make_shared<Registry>();
        registry->entries = {{QStringLiteral("com.maker.tool"), dir.filePath(QStringLiteral("tool.desktop")),
                                 QStringLiteral("Tool"), {}, QStringLiteral("/bin/true"), {}, false},
            {QStringLiteral("org.other.app"), dir.filePath(QStringLiteral("other.desktop")), QStringLiteral("Other"),
                {}, QStringLiteral("/bin/true"), {}, false}};
        workspace = std::make_unique<platform::Workspace>(std::make_shared<platform::InstalledApplications>(registry));
        // Records the link instead of launching anything; returning true reports it as opened.
        workspace->setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        defaults = std::make_unique<platform::UserDefaults>(dir.filePath(QStringLiteral("defaults.plist")));
        handler = std::make_unique<Handler>();
        handler->setWorkspace(workspace.get());
        handler->setUserDefaults(defaults.get());
        handler->webViewOnLoadWithPerformJSBlock([this](const QString& script) { scripts << script; });
        // Drops any script that arrived while the handler was being set up, so that tests can
        // index the list from 0.
        scripts.clear();
        cache = dir.filePath(QStringLiteral("cache"));
        ASSERT_TRUE(QDir().mkpath(cache));
        // Only the cache subfolder is a page folder; a file directly in dir lies outside it.
        Handler::setPageFolders({cache});
    }
    void TearDown() override
    {
        // These settings are static and outlive the fixture, so without the reset the next test
        // would inherit them.
        LinkAttribution::setConfiguration(previous);
        Handler::setPageFolders({});
        Handler::registerConsentProvider({});
    }

    // "allow", "cancel" or "both"/"none" when the contract breaks.
    QString decide(const QString& url)
    {
        int allowed = 0, cancelled = 0;
        handler->webViewWithLoad(
            QUrl(url), [&] { ++allowed; }, [&] { ++cancelled; });
        // Exactly one callback has to run, once, before webViewWithLoad returns. No answer (0),
        // both answers (2) or a late answer (0 at this point) all end as "broken".
        if (allowed + cancelled != 1)
            return QStringLiteral("broken");
        return allowed ? QStringLiteral("allow") : QStringLiteral("cancel");
    }

    QString touch(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
        return path;
    }

    QTemporaryDir dir;
    QString cache;
    LinkAttributionConfiguration previous;
    std::unique_ptr<platform::Workspace> workspace;
    std::unique_ptr<platform::UserDefaults> defaults;
    // Declared after the workspace and the defaults, whose raw pointers it is given, so that it is
    // destroyed before them.
    std::unique_ptr<Handler> handler;
    QList<QUrl> opened;
    QStringList scripts;
};

TEST_F(WebBridgeLogicTest, NavigationsLoadOnlyCachedPagesAndHandOnlyWebAndMailLinks)
{
    const QString inside = touch(cache + QStringLiteral("/news.html"));
    const QString outside = touch(dir.filePath(QStringLiteral("secret.html")));
    // The link sits in the cache folder but leads out of it. Its "cancel" case shows that the
    // decision follows the target and not the path of the link itself.
    QFile::link(outside, cache + QStringLiteral("/link.html"));
    const struct {
        QString url;
        const char* decision;
        bool handedOn;
    } cases[] = {
        {QStringLiteral("about:blank"), "allow", false},
        {QUrl::fromLocalFile(inside).toString(), "allow", false},
        {QUrl::fromLocalFile(outside).toString(), "cancel", false},
        {QUrl::fromLocalFile(cache + QStringLiteral("/../secret.html")).toString(), "cancel", false},
        {QUrl::fromLocalFile(cache + QStringLiteral("/link.html")).toString(), "cancel", false},
        {QStringLiteral("https://other.example/page"), "cancel", true},
        {QStringLiteral("mailto:help@maker.example"), "cancel", true},
        {QStringLiteral("smb://host/share"), "cancel", false},
        {QStringLiteral("javascript:alert(1)"), "cancel", false},
        {QStringLiteral("relative/path"), "cancel", false},
    };
    for (const auto& c : cases) {
        // Without this, a link opened by an earlier case would make a later one look handed on.
        opened.clear();
        EXPECT_EQ(decide(c.url), QString::fromLatin1(c.decision)) << c.url.toStdString();
        // The decision alone cannot tell an https link from an smb one, since both are cancelled
        // in the page. Only the https link must also reach the workspace.
        EXPECT_EQ(!opened.isEmpty(), c.handedOn) << c.url.toStdString();
    }
}

TEST_F(WebBridgeLogicTest, MakerLinksGainCampaignItemsAtTheEndOrInPlace)
{
    // The identifier turns up in the links as the value of utm_medium.
    handler->setIdentifier(QStringLiteral("news"));
    decide(QStringLiteral("https://maker.example/p?a=1"));
    ASSERT_EQ(opened.size(), 1);
    QList<QPair<QString, QString>> items = QUrlQuery(opened.first()).queryItems();
    // The link's own item stays in front and two are appended: a, utm_source, utm_medium.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].first, QStringLiteral("a"));
    EXPECT_EQ(items[1].first, QStringLiteral("utm_source"));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("utm_medium"), QStringLiteral("news")));

    opened.clear();
    decide(QStringLiteral("https://maker.example/p?utm_medium=x&b=2"));
    items = QUrlQuery(opened.first()).queryItems();
    // An item that is already there keeps its place and has its value replaced: utm_medium=x at
    // index 0 becomes utm_medium=news.
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("utm_medium"), QStringLiteral("news")));

    opened.clear();
    decide(QStringLiteral("https://www.maker.example/p"));
    // The configured host is matched exactly, so the www host gets no campaign items and the link
    // goes out unchanged.
    EXPECT_EQ(opened.first(), QUrl(QStringLiteral("https://www.maker.example/p")));
}

TEST_F(WebBridgeLogicTest, CloseAndUnknownCommands)
{
    int closed = 0;
    QStringList actions;
    handler->setCloseWithBlock([&] { ++closed; });
    handler->setAppActionWithBlock([&](const QString& text) { actions << text; });
    decide(QStringLiteral("app://close"));
    decide(QStringLiteral("app://close?x=1"));
    decide(QStringLiteral("app://preferences/general"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(actions, (QStringList{QStringLiteral("close?x=1"), QStringLiteral("preferences/general")}));
}

TEST_F(WebBridgeLogicTest, StoredValuesComeBackAsStringsNeverAsCode)
{
    // Three items are stored by one command. The value of evil decodes to text that begins and
    // ends with a double quote.
    decide(QStringLiteral("app://saveValue?a=1&b=2&evil=%22);alert(1);(%22"));
    // No identifier is set in this test, and the key then has "undefined" between the class name
    // and the item's name.
    EXPECT_EQ(defaults->object(QStringLiteral("ZTCocoaPackageHTMLControllerHandlerImp_undefined_a")).toString(),
        QStringLiteral("1"));
    decide(QStringLiteral("app://getValue?key=a"));
    decide(QStringLiteral("app://getValue?key=never"));
    decide(QStringLiteral("app://getValue?key=evil"));
    decide(QStringLiteral("app://getValue"));
    // Four requests give three scripts: the one without a key gets no answer, while a key that was
    // never stored is answered with undefined.
    ASSERT_EQ(scripts.size(), 3);
    EXPECT_EQ(scripts[0],
        QStringLiteral(
            "if (typeof onAppNotifyValueForKey === 'function') {\n    onAppNotifyValueForKey(\"a\", \"1\");\n}"));
    EXPECT_TRUE(scripts[1].contains(QStringLiteral("(\"never\", undefined)")));
    // Each quote of the stored value arrives as \" so that the whole value stays inside one string
    // literal.
    EXPECT_TRUE(scripts[2].contains(QStringLiteral("\"\\\");alert(1);(\\\"\"")));

    // An item without a value removes what was stored.
    decide(QStringLiteral("app://saveValue?a"));
    EXPECT_FALSE(defaults->object(QStringLiteral("ZTCocoaPackageHTMLControllerHandlerImp_undefined_a")).isValid());
}

TEST_F(WebBridgeLogicTest, ApplicationCommandsAcceptOnlyTheMakersProducts)
{
    decide(QStringLiteral("app://isAppInstalled?bundleId=com.maker.tool"));
    decide(QStringLiteral("app://isAppInstalled?bundleId=com.maker.absent"));
    decide(QStringLiteral("app://isAppInstalled?bundleId=org.other.app"));
    decide(QStringLiteral("app://isAppInstalled"));
    // The request without a bundleId gets no answer, which leaves three scripts for four requests.
    ASSERT_EQ(scripts.size(), 3);
    EXPECT_TRUE(scripts[0].contains(QStringLiteral("(\"com.maker.tool\", true)")));
    // A product code alone is not enough: this product has no registry entry, so the answer is
    // false.
    EXPECT_TRUE(scripts[1].contains(QStringLiteral("(\"com.maker.absent\", false)")));
    // Installed, but not the maker's: not probed, not revealed.
    EXPECT_TRUE(scripts[2].contains(QStringLiteral("(\"org.other.app\", false)")));
    EXPECT_EQ(decide(QStringLiteral("app://launchApp?bundleId=org.other.app")), QStringLiteral("cancel"));
}

TEST_F(WebBridgeLogicTest, CopyPutsThePlainTextOnThePasteboard)
{
    decide(QStringLiteral("app://copy?key=hello%20there"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello there"));
}

TEST_F(WebBridgeLogicTest, ConsentScripts)
{
    // With no provider registered, consent is reported as given.
    EXPECT_EQ(handler->earlyConsentJS(), QStringLiteral("window.__ztAnalyticsConsent = true;"));
    Handler::registerConsentProvider([] { return false; });
    EXPECT_FALSE(handler->analyticsConsent());
    // The script is checked right after the post with no event loop in between, so the handler has
    // to react before post() returns.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("sendAnonymousDataDidChange"));
    ASSERT_EQ(scripts.size(), 1);
    EXPECT_EQ(
        scripts[0], QStringLiteral("if (typeof setAnalyticsConsent === 'function') { setAnalyticsConsent(false); }"));

    // No page and no consent view: nothing happens.
    Handler quiet;
    quiet.onConsentChanged();
}
