/*
 * Checks how a web view's handler answers navigations: cached pages load, web and mail links go to
 * the desktop, and "app:" addresses run commands that are cancelled as page loads. The fixture
 * wires the handler to a fixed list of applications, settings in a temporary folder and two
 * recorders, one for opened links and one for scripts sent to the page. Tests feed in an address,
 * then compare the decision and both recordings. Maker host, page folders and consent provider are
 * static settings, so the fixture puts them back after each test.
 */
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

// A fixed list of installed applications, so results do not depend on the machine running the
// tests.
struct Registry : platform::DesktopEntryRegistry {
    QList<platform::DesktopEntry> entries;
    QList<platform::DesktopEntry> allEntries() const override { return entries; }
};

using Handler = ZTCocoaPackageHTMLControllerHandlerImp;

} // namespace

// Gives each test a new handler and collects its effects in opened and scripts instead of on the
// desktop or in a real page.
class WebBridgeLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The configuration is global, so the old one is kept here and set again in TearDown.
        previous = LinkAttribution::configuration();
        LinkAttributionConfiguration c;
        c.makerWebHost = QStringLiteral("maker.example");
        // Only com.maker.tool is both a maker's product and installed. com.maker.absent is a
        // product that is not installed, and org.other.app, registered below, is installed but no
        // product.
        c.productCodes = {{QStringLiteral("com.maker.tool"), QStringLiteral("TL")},
            {QStringLiteral("com.maker.absent"), QStringLiteral("AB")}};
        LinkAttribution::setConfiguration(c);
        auto registry = std::make_shared<Registry>();
        registry->entries = {{QStringLiteral("com.maker.tool"), dir.filePath(QStringLiteral("tool.desktop")),
                                 QStringLiteral("Tool"), {}, QStringLiteral("/bin/true"), {}, false},
            {QStringLiteral("org.other.app"), dir.filePath(QStringLiteral("other.desktop")), QStringLiteral("Other"),
                {}, QStringLiteral("/bin/true"), {}, false}};
        workspace = std::make_unique<platform::Workspace>(std::make_shared<platform::InstalledApplications>(registry));
        // Records the address and reports success, so no browser or mail program starts during a
        // test.
        workspace->setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        defaults = std::make_unique<platform::UserDefaults>(dir.filePath(QStringLiteral("defaults.plist")));
        handler = std::make_unique<Handler>();
        handler->setWorkspace(workspace.get());
        handler->setUserDefaults(defaults.get());
        handler->webViewOnLoadWithPerformJSBlock([this](const QString& script) { scripts << script; });
        // Drops anything sent while the block was being registered, so each test counts its
        // scripts from zero.
        scripts.clear();
        cache = dir.filePath(QStringLiteral("cache"));
        ASSERT_TRUE(QDir().mkpath(cache));
        // Only files below these folders may load in the view. The secret.html used later lies
        // beside the cache folder, not in it.
        Handler::setPageFolders({cache});
    }
    void TearDown() override
    {
        // These three settings are static and would otherwise carry over into later tests.
        LinkAttribution::setConfiguration(previous);
        Handler::setPageFolders({});
        Handler::registerConsentProvider({});
    }

    // "allow", "cancel" or "both"/"none" when the contract breaks.
    QString decide(const QString& url)
    {
        // Counters and not flags, because the handler has to call exactly one of the two blocks
        // exactly once. Both calls, none, or the same one twice all give "broken". The blocks
        // capture locals by reference, so the answer has to come before the call returns.
        int allowed = 0, cancelled = 0;
        handler->webViewWithLoad(
            QUrl(url), [&] { ++allowed; }, [&] { ++cancelled; });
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
    // Declared before the handler, as are the settings: it gets plain pointers to both, and
    // members are destroyed in reverse order, so the handler goes first.
    std::unique_ptr<platform::Workspace> workspace;
    std::unique_ptr<platform::UserDefaults> defaults;
    std::unique_ptr<Handler> handler;
    QList<QUrl> opened;
    QStringList scripts;
};

TEST_F(WebBridgeLogicTest, NavigationsLoadOnlyCachedPagesAndHandOnlyWebAndMailLinks)
{
    const QString inside = touch(cache + QStringLiteral("/news.html"));
    const QString outside = touch(dir.filePath(QStringLiteral("secret.html")));
    // A link that lies in the cache but leads out of it. It has to be refused, so the check must
    // follow links and not compare the path's text alone.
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
        // The recording grows with every call, so it is emptied before each case to tell that
        // case's links apart.
        opened.clear();
        EXPECT_EQ(decide(c.url), QString::fromLatin1(c.decision)) << c.url.toStdString();
        EXPECT_EQ(!opened.isEmpty(), c.handedOn) << c.url.toStdString();
    }
}

TEST_F(WebBridgeLogicTest, MakerLinksGainCampaignItemsAtTheEndOrInPlace)
{
    // The identifier becomes the value of utm_medium.
    handler->setIdentifier(QStringLiteral("news"));
    decide(QStringLiteral("https://maker.example/p?a=1"));
    ASSERT_EQ(opened.size(), 1);
    QList<QPair<QString, QString>> items = QUrlQuery(opened.first()).queryItems();
    // The page's own item stays first and the two campaign items follow: a, utm_source,
    // utm_medium.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].first, QStringLiteral("a"));
    EXPECT_EQ(items[1].first, QStringLiteral("utm_source"));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("utm_medium"), QStringLiteral("news")));

    opened.clear();
    decide(QStringLiteral("https://maker.example/p?utm_medium=x&b=2"));
    items = QUrlQuery(opened.first()).queryItems();
    // An item that is already there keeps its place and only its value changes, here from "x" to
    // "news". It is not added a second time.
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("utm_medium"), QStringLiteral("news")));

    opened.clear();
    decide(QStringLiteral("https://www.maker.example/p"));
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

TEST_F(WebBridgeLogicTest, CommandsWithoutTheTwoSlashesReadTheSame)
{
    int closed = 0;
    QStringList actions;
    handler->setCloseWithBlock([&] { ++closed; });
    handler->setAppActionWithBlock([&](const QString& text) { actions << text; });
    const struct {
        const char* url;
        int closes;
        // Null means that the action block must not run at all.
        const char* action;
    } cases[] = {
        {"app:close", 1, nullptr},
        {"app:/close", 1, nullptr},
        {"APP:close", 1, nullptr},
        {"app:preferences/general", 0, "preferences/general"},
    };
    for (const auto& c : cases) {
        closed = 0;
        actions.clear();
        // A command is never loaded as a page, so the decision is "cancel" whether or not the
        // command is known.
        EXPECT_EQ(decide(QString::fromLatin1(c.url)), QStringLiteral("cancel")) << c.url;
        EXPECT_EQ(closed, c.closes) << c.url;
        EXPECT_EQ(actions, c.action ? QStringList{QString::fromLatin1(c.action)} : QStringList()) << c.url;
    }
    // Commands with a query have to work in the short form too. No identifier was set, so the
    // stored name carries "undefined" in that place.
    decide(QStringLiteral("app:saveValue?k=v"));
    EXPECT_EQ(defaults->stringForKey(QStringLiteral("ZTCocoaPackageHTMLControllerHandlerImp_undefined_k")),
        QStringLiteral("v"));
}

TEST_F(WebBridgeLogicTest, StoredValuesComeBackAsStringsNeverAsCode)
{
    // %22 is a quotation mark, so the last value decodes to text that would end a string literal
    // and call alert if it were pasted into a script as it is.
    decide(QStringLiteral("app://saveValue?a=1&b=2&evil=%22);alert(1);(%22"));
    EXPECT_EQ(defaults->object(QStringLiteral("ZTCocoaPackageHTMLControllerHandlerImp_undefined_a")).toString(),
        QStringLiteral("1"));
    decide(QStringLiteral("app://getValue?key=a"));
    decide(QStringLiteral("app://getValue?key=never"));
    decide(QStringLiteral("app://getValue?key=evil"));
    decide(QStringLiteral("app://getValue"));
    // Four requests but three answers: getValue without a key sends nothing to the page.
    ASSERT_EQ(scripts.size(), 3);
    EXPECT_EQ(scripts[0],
        QStringLiteral(
            "if (typeof onAppNotifyValueForKey === 'function') {\n    onAppNotifyValueForKey(\"a\", \"1\");\n}"));
    // A missing value is passed as a bare undefined, not as the string "undefined", so the page
    // can tell the two apart.
    EXPECT_TRUE(scripts[1].contains(QStringLiteral("(\"never\", undefined)")));
    // The quotation marks inside the value arrive escaped, so the whole text stays one string
    // argument.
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
    // Without a bundleId there is nothing to answer, so the four commands give three scripts.
    decide(QStringLiteral("app://isAppInstalled"));
    ASSERT_EQ(scripts.size(), 3);
    EXPECT_TRUE(scripts[0].contains(QStringLiteral("(\"com.maker.tool\", true)")));
    EXPECT_TRUE(scripts[1].contains(QStringLiteral("(\"com.maker.absent\", false)")));
    // Installed, but not the maker's: not probed, not revealed.
    EXPECT_TRUE(scripts[2].contains(QStringLiteral("(\"org.other.app\", false)")));
    EXPECT_EQ(decide(QStringLiteral("app://launchApp?bundleId=org.other.app")), QStringLiteral("cancel"));
}

TEST_F(WebBridgeLogicTest, CopyPutsThePlainTextOnThePasteboard)
{
    // The text to copy travels in the item named "key", and its %20 is decoded to a space before
    // it is copied.
    decide(QStringLiteral("app://copy?key=hello%20there"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello there"));
}

TEST_F(WebBridgeLogicTest, ConsentScripts)
{
    // With no provider registered, consent counts as given.
    EXPECT_EQ(handler->earlyConsentJS(), QStringLiteral("window.__ztAnalyticsConsent = true;"));
    Handler::registerConsentProvider([] { return false; });
    EXPECT_FALSE(handler->analyticsConsent());
    // The handler listens for this notification, asks the provider again and tells the page. The
    // script is checked on the next line, so it has to be sent during the post.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("sendAnonymousDataDidChange"));
    ASSERT_EQ(scripts.size(), 1);
    EXPECT_EQ(
        scripts[0], QStringLiteral("if (typeof setAnalyticsConsent === 'function') { setAnalyticsConsent(false); }"));

    // No page and no consent view: nothing happens.
    Handler quiet;
    quiet.onConsentChanged();
}

// Only a link the user clicked in the page goes to the desktop; what scripts, redirects and
// frames navigate to stays in the view or is dropped, and frames run no commands.
TEST_F(WebBridgeLogicTest, OnlyAUsersClickHandsALinkToTheDesktop)
{
    using T = ui::NavigationType;
    const QString inside = QUrl::fromLocalFile(touch(cache + QStringLiteral("/news.html"))).toString();
    const struct {
        const char* name;
        QString url;
        T type;
        // A link goes to the desktop only if it was activated, in the main frame, and with a user
        // gesture. The rows drop these conditions in turn; the redirect has frame and gesture but
        // the wrong type.
        bool mainFrame, gesture;
        const char* decision;
        // Commands follow another rule: the main frame is enough and no gesture is needed, so one
        // sent by a script still runs.
        bool handedOn, commandRan;
    } cases[] = {
        {"clicked web link", QStringLiteral("https://other.example/a"), T::LinkActivated, true, true, "cancel", true,
            false},
        {"clicked mail link", QStringLiteral("mailto:help@maker.example"), T::LinkActivated, true, true, "cancel", true,
            false},
        {"script sets location", QStringLiteral("https://other.example/b"), T::LinkActivated, true, false, "cancel",
            false, false},
        {"redirect", QStringLiteral("https://other.example/c"), T::Redirect, true, true, "cancel", false, false},
        {"frame", QStringLiteral("https://other.example/d"), T::Other, false, false, "cancel", false, false},
        {"clicked link in a frame", QStringLiteral("https://other.example/e"), T::LinkActivated, false, true, "cancel",
            false, false},
        {"script mail", QStringLiteral("mailto:x@maker.example"), T::Other, true, false, "cancel", false, false},
        {"cached page", inside, T::Other, true, false, "allow", false, false},
        {"cached page in a frame", inside, T::Other, false, false, "allow", false, false},
        {"command from script", QStringLiteral("app://getValue?key=k"), T::Other, true, false, "cancel", false, true},
        {"command from a frame", QStringLiteral("app://getValue?key=k"), T::LinkActivated, false, true, "cancel", false,
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        scripts.clear();
        int allowed = 0, cancelled = 0;
        // Passes the whole navigation action, because decide() gives only an address and cannot
        // say who started the navigation.
        handler->webViewWithLoad(
            ui::NavigationAction{QUrl(c.url), c.type, c.mainFrame, c.gesture}, [&] { ++allowed; },
            [&] { ++cancelled; });
        ASSERT_EQ(allowed + cancelled, 1);
        EXPECT_EQ(allowed ? "allow" : "cancel", std::string(c.decision));
        EXPECT_EQ(!opened.isEmpty(), c.handedOn);
        // getValue answers with a script even for a key that was never saved, so an empty list
        // proves that the command did not run.
        EXPECT_EQ(!scripts.isEmpty(), c.commandRan);
    }
}

TEST_F(WebBridgeLogicTest, SavedValuesAreCappedInSizeAndNumber)
{
    const QString prefix = QStringLiteral("ZTCocoaPackageHTMLControllerHandlerImp_undefined_");
    // Saves through the same address a page would use, so the limits are tested where page input
    // comes in.
    auto save = [&](const QString& name, const QString& value) {
        decide(QStringLiteral("app://saveValue?") + name + QLatin1Char('=') + value);
    };
    auto stored = [&](const QString& name) { return defaults->object(prefix + name); };
    // Exactly as long as allowed and therefore kept; one more character and the value is refused.
    const QString longest(Handler::kMaxStoredValueLength, QLatin1Char('v'));
    const struct {
        const char* what;
        QString name, value;
        bool kept;
    } cases[] = {
        {"short", QStringLiteral("a"), QStringLiteral("1"), true},
        {"at the limit", QStringLiteral("b"), longest, true},
        {"one too long", QStringLiteral("c"), longest + QLatin1Char('v'), false},
        {"name too long", QString(Handler::kMaxStoredNameLength + 1, QLatin1Char('n')), QStringLiteral("1"), false},
    };
    for (const auto& c : cases) {
        save(c.name, c.value);
        EXPECT_EQ(stored(c.name).isValid(), c.kept) << c.what;
    }
    // An over-long value leaves the one stored before.
    save(QStringLiteral("a"), longest + QLatin1Char('v'));
    EXPECT_EQ(stored(QStringLiteral("a")).toString(), QStringLiteral("1"));

    // Up to the limit of names; then only names already kept change, and removing makes room.
    for (int i = 2; i < Handler::kMaxStoredValues; ++i)
        save(QStringLiteral("k%1").arg(i), QStringLiteral("x"));
    EXPECT_TRUE(stored(QStringLiteral("k%1").arg(Handler::kMaxStoredValues - 1)).isValid());
    save(QStringLiteral("extra"), QStringLiteral("x"));
    EXPECT_FALSE(stored(QStringLiteral("extra")).isValid());
    // The store is full, but this name is already in it, so its value may still change from "1" to
    // "2".
    save(QStringLiteral("a"), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("a")).toString(), QStringLiteral("2"));
    // An item without a value removes "b". That frees one place, and "extra", refused a moment
    // ago, now fits.
    decide(QStringLiteral("app://saveValue?b"));
    save(QStringLiteral("extra"), QStringLiteral("x"));
    EXPECT_TRUE(stored(QStringLiteral("extra")).isValid());
    int count = 0;
    // Only names with the handler's prefix count. One was removed and one added, so the total is
    // back at the limit.
    for (const QString& key : defaults->storedKeys())
        count += key.startsWith(prefix);
    EXPECT_EQ(count, Handler::kMaxStoredValues);
}
