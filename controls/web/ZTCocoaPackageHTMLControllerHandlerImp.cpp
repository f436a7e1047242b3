/*
 * Decides each navigation of a web view and turns "app:" URLs into actions of the application. A
 * URL goes through decide, which allows the blank page and local pages in the known folders and
 * cancels the rest, after opening a link or running a command where that applies. Answers go back
 * as scripts through the block stored by webViewOnLoadWithPerformJSBlock, so until that call they
 * are dropped. Analytics consent comes from one provider shared by all handlers and reaches the
 * page twice: as a script at document start, and again at each change notification.
 */
#include "controls/web/ZTCocoaPackageHTMLControllerHandlerImp.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include "controls/services/LinkAttribution.h"
#include "foundation/links/UrlExtensions.h"
#include "foundation/system/BundleInfo.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/desktop/Workspace.h"
#include "platform/web/WebView.h"

using namespace foundation;

namespace controls {

namespace {

// A function-local static, built on first use and shared by all handlers; it holds an empty
// function until a provider is registered.
std::function<bool()>& consentProvider()
{
    static std::function<bool()> provider;
    return provider;
}

QStringList& folders()
{
    static QStringList list;
    return list;
}

const QString kConsentNotification = QStringLiteral("sendAnonymousDataDidChange");

bool isCommand(const QString& host, const char* name)
{
    return host.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The first item of that name decides, even without a value: for "key&key=a" the result is empty,
// just as when the name is missing.
std::optional<QString> firstValue(
    const std::vector<std::pair<QString, std::optional<QString>>>& items, const QString& name)
{
    for (const auto& [key, value] : items)
        if (key == name)
            return value;
    return std::nullopt;
}

} // namespace

ZTCocoaPackageHTMLControllerHandlerImp::ZTCocoaPackageHTMLControllerHandlerImp()
{
    QPointer<ZTCocoaPackageHTMLControllerHandlerImp> weak(this);
    m_consentObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kConsentNotification, nullptr, [weak](const platform::Notification&) {
            if (weak)
                weak->onConsentChanged();
        });
}

ZTCocoaPackageHTMLControllerHandlerImp::~ZTCocoaPackageHTMLControllerHandlerImp()
{
    platform::NotificationCenter::defaultCenter().removeObserver(m_consentObserver);
}

void ZTCocoaPackageHTMLControllerHandlerImp::registerConsentProvider(std::function<bool()> provider)
{
    consentProvider() = std::move(provider);
}

bool ZTCocoaPackageHTMLControllerHandlerImp::analyticsConsent() const
{
    // Without a registered provider consent counts as given.
    return consentProvider() ? consentProvider()() : true;
}

QString ZTCocoaPackageHTMLControllerHandlerImp::earlyConsentJS() const
{
    return QStringLiteral("window.__ztAnalyticsConsent = ") + boolText(analyticsConsent()) + QLatin1Char(';');
}

void ZTCocoaPackageHTMLControllerHandlerImp::installConsentOn(ui::WebView* webView)
{
    if (!webView)
        return;
    // Clears every user script of the view, not just the consent one, so other scripts have to be
    // added after this call. Installing again thus leaves one consent script, with the current
    // value.
    webView->removeAllUserScripts();
    webView->addUserScript({earlyConsentJS(), ui::UserScriptInjectionTime::AtDocumentStart, true});
    m_consentWebView = webView;
}

// The script installed for document start keeps the value it was built with, so a page already
// loaded has to be told here. The typeof test makes the call do nothing on a page without that
// function.
void ZTCocoaPackageHTMLControllerHandlerImp::onConsentChanged()
{
    const QString script = QStringLiteral("if (typeof setAnalyticsConsent === 'function') { setAnalyticsConsent(")
        + boolText(analyticsConsent()) + QStringLiteral("); }");
    if (m_performJSBlock)
        m_performJSBlock(script);
    if (m_consentWebView)
        m_consentWebView->evaluateJavaScript(script);
}

void ZTCocoaPackageHTMLControllerHandlerImp::setPageFolders(QStringList list)
{
    folders() = std::move(list);
}

QStringList ZTCocoaPackageHTMLControllerHandlerImp::pageFolders()
{
    return folders();
}

namespace {

bool isPageIn(const QUrl& fileUrl, const QStringList& roots)
{
    if (!fileUrl.isLocalFile())
        return false;
    // Links and ".." are resolved first, so a page cannot step out of its folder.
    const QString page = QFileInfo(fileUrl.toLocalFile()).canonicalFilePath();
    // The canonical path of a file that does not exist is empty, so a missing page is refused
    // before any folder is compared.
    if (page.isEmpty())
        return false;
    for (const QString& folder : roots) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The added slash keeps a sibling folder out: with root "/cache/feed" the page
        // "/cache/feed/a.html" matches and "/cache/feed2/a.html" does not. A folder that does not
        // exist has an empty root and matches nothing.
        if (!root.isEmpty() && page.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

bool ZTCocoaPackageHTMLControllerHandlerImp::isPageInFolders(const QUrl& fileUrl)
{
    return isPageIn(fileUrl, folders());
}

void ZTCocoaPackageHTMLControllerHandlerImp::webViewWithLoad(
    const QUrl& url, const Block& allowBlock, const Block& cancelBlock)
{
    decide(url, true, true, allowBlock, cancelBlock);
}

void ZTCocoaPackageHTMLControllerHandlerImp::webViewWithLoad(
    const ui::NavigationAction& action, const Block& allowBlock, const Block& cancelBlock)
{
    decide(action.url, action.isUserLinkClick(), action.targetIsMainFrame, allowBlock, cancelBlock);
}

// Goes through the schemes in order, and each path ends in exactly one of the two blocks. Web
// links, commands and mail do their work first and are then cancelled, so the view stays on the
// page it shows.
void ZTCocoaPackageHTMLControllerHandlerImp::decide(
    const QUrl& url, bool userClick, bool mainFrame, const Block& allowBlock, const Block& cancelBlock)
{
    auto allow = [&] {
        if (allowBlock)
            allowBlock();
    };
    auto cancel = [&] {
        if (cancelBlock)
            cancelBlock();
    };
    // Compared as a whole: "about:blank#x" does not match and ends in the cancel at the bottom.
    if (url.toString(QUrl::FullyEncoded) == QLatin1String("about:blank"))
        return allow();
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return cancel();
    if (scheme == QLatin1String("file")) {
        // The folders shared by all handlers are tried first, then those of this handler alone.
        if (isPageInFolders(url) || isPageIn(url, m_viewFolders))
            return allow();
        return cancel();
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // Scripts, redirects and frames never open the desktop's browser.
        if (!userClick)
            return cancel();
        if (LinkAttribution::pointsAtMakerHost(url)) {
            QUrl tagged
                = UrlExtensions::replacingQueryItem(url, QStringLiteral("utm_source"), LinkAttribution::utmSource());
            // Starts from the URL already tagged, so both items are kept; without an identifier
            // only utm_source is set.
            if (m_identifier)
                tagged = UrlExtensions::replacingQueryItem(tagged, QStringLiteral("utm_medium"), *m_identifier);
            // If tagging gave an invalid URL, the link is opened untagged rather than lost.
            workspace().openURL(tagged.isValid() ? tagged : url);
        } else {
            workspace().openURL(url);
        }
        return cancel();
    }
    if (scheme == QLatin1String("app")) {
        // The click is passed on, not required: a script in the main frame may copy, store or
        // close, while launchApp tests the click itself.
        if (mainFrame)
            performCommand(url, userClick);
        return cancel();
    }
    // Mail goes to the user's mail program; other schemes could start any registered handler.
    if (scheme == QLatin1String("mailto") && userClick)
        workspace().openURL(url);
    cancel();
}

void ZTCocoaPackageHTMLControllerHandlerImp::webViewOnLoadWithPerformJSBlock(ScriptBlock block)
{
    // Stored before the early return below, so command answers and consent changes reach the page
    // even when the bundle lacks an identifier, version or build and onViewLoaded is not called.
    m_performJSBlock = std::move(block);
    const platform::Bundle bundle = platform::Bundle::main();
    const QString identifier = bundle.bundleIdentifier();
    const auto version = BundleInfo::appVersion(bundle);
    const auto build = BundleInfo::appBuildVersion(bundle);
    if (identifier.isEmpty() || !version || !build)
        return;
    runScript(QStringLiteral("if (typeof onViewLoaded === 'function') {\n    onViewLoaded(")
        + javaScriptString(identifier) + QStringLiteral(", ") + javaScriptString(*version) + QStringLiteral(", ")
        + javaScriptString(*build) + QStringLiteral(");\n}"));
}

// The identifier keeps the values of different handlers apart: identifier "news" and name "seen"
// give "ZTCocoaPackageHTMLControllerHandlerImp_news_seen". A handler without one uses the word
// "undefined" in its place. Changing the identifier or this format leaves values saved earlier out
// of reach.
QString ZTCocoaPackageHTMLControllerHandlerImp::storedKey(const QString& name) const
{
    return QStringLiteral("ZTCocoaPackageHTMLControllerHandlerImp_")
        + m_identifier.value_or(QStringLiteral("undefined")) + QLatin1Char('_') + name;
}

QString ZTCocoaPackageHTMLControllerHandlerImp::javaScriptString(const QString& text)
{
    // The text is wrapped in an array because QJsonDocument takes only an array or an object at
    // the top. JSON escapes quotes, backslashes and line breaks, so the text cannot end the
    // literal early.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["…"] → "…"
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

std::vector<std::pair<QString, std::optional<QString>>> ZTCocoaPackageHTMLControllerHandlerImp::queryItems(
    const QUrl& url)
{
    std::vector<std::pair<QString, std::optional<QString>>> items;
    if (!url.hasQuery())
        return items;
    // Split while still percent-encoded, and decoded piece by piece, so that an encoded "&" or "="
    // stays inside its value. "key=a%26b&flag&x=" gives key with "a&b", flag with no value and x
    // with an empty text. A "+" stays a plus.
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& part : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString name = QUrl::fromPercentEncoding(part.left(eq < 0 ? part.size() : eq).toUtf8());
        std::optional<QString> value;
        if (eq >= 0)
            value = QUrl::fromPercentEncoding(part.mid(eq + 1).toUtf8());
        items.emplace_back(name, value);
    }
    return items;
}

void ZTCocoaPackageHTMLControllerHandlerImp::performCommand(const QUrl& url, bool userClick)
{
    // The command follows "app:" with or without the "//" of an authority ("app:close" too).
    const QString absolute = url.toString(QUrl::FullyEncoded);
    qsizetype start = absolute.indexOf(QLatin1Char(':')) + 1;
    while (start < absolute.size() && absolute[start] == QLatin1Char('/'))
        ++start;
    const QString command = absolute.mid(start);
    // Only the bare word closes; "close?x=1" matches no command here and goes to the app action
    // block at the end.
    if (command == QLatin1String("close")) {
        if (m_closeBlock)
            m_closeBlock();
        return;
    }
    // URLs reach us with their host lower-cased, so command names compare without case.
    qsizetype end = 0;
    while (end < command.size() && command[end] != QLatin1Char('/') && command[end] != QLatin1Char('?')
        && command[end] != QLatin1Char('#'))
        ++end;
    const QString host = command.left(end);
    const auto items = queryItems(url);

    if (isCommand(host, "copy")) {
        const auto text = firstValue(items, QStringLiteral("key"));
        if (!text)
            return;
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            // A request without a value has returned by now, so it leaves the clipboard's content
            // alone; "key=" does reach this and copies an empty text.
            clipboard->clear();
            clipboard->setText(*text);
        }
    } else if (isCommand(host, "saveValue")) {
        saveValues(items);
    } else if (isCommand(host, "getValue")) {
        const auto name = firstValue(items, QStringLiteral("key"));
        if (!name)
            return;
        // A name with nothing stored is answered with the bare word undefined, which the page can
        // tell from a saved text "undefined", as that arrives in quotes.
        const QVariant stored = defaults().object(storedKey(*name));
        // The stored text goes back as a string, never as code.
        const QString value = stored.isValid() ? javaScriptString(stored.toString()) : QStringLiteral("undefined");
        runScript(QStringLiteral("if (typeof onAppNotifyValueForKey === 'function') {\n    onAppNotifyValueForKey(")
            + javaScriptString(*name) + QStringLiteral(", ") + value + QStringLiteral(");\n}"));
    } else if (isCommand(host, "launchApp")) {
        const auto bundleId = firstValue(items, QStringLiteral("bundleId"));
        // Launching needs a click as well as a listed product; otherwise the request is dropped
        // without an answer to the page.
        if (!userClick || !bundleId || !isMakerProduct(*bundleId))
            return;
        if (!workspace().urlForApplicationWithBundleIdentifier(*bundleId).isEmpty())
            workspace().launchApplication(*bundleId);
    } else if (isCommand(host, "isAppInstalled")) {
        const auto bundleId = firstValue(items, QStringLiteral("bundleId"));
        if (!bundleId)
            return;
        // Other applications are not probed: the page learns only about the maker's products.
        const bool installed
            = isMakerProduct(*bundleId) && !workspace().urlForApplicationWithBundleIdentifier(*bundleId).isEmpty();
        // The page gets an answer whenever it names a bundle; one outside the product list is
        // reported as false even if it is installed.
        runScript(
            QStringLiteral("if (typeof onAppNotifyIsAppInstalled === 'function') {\n    onAppNotifyIsAppInstalled(")
            + javaScriptString(*bundleId) + QStringLiteral(", ") + boolText(installed) + QStringLiteral(");\n}"));
    } else if (m_appActionBlock) {
        // Gets the whole command with its path and query, still percent-encoded, not just the name
        // in front.
        m_appActionBlock(command);
    }
}

// Works through the items in order, so a removal makes room for a name later in the same URL. With
// 64 values stored, "c=1" for a new name c is skipped, while "a&c=1" removes a stored a and then
// saves c.
void ZTCocoaPackageHTMLControllerHandlerImp::saveValues(
    const std::vector<std::pair<QString, std::optional<QString>>>& items)
{
    // A page keeps a few short values, never enough to fill the settings file.
    const QString prefix = storedKey(QString());
    QSet<QString> stored;
    for (const QString& key : defaults().storedKeys())
        if (key.startsWith(prefix))
            stored.insert(key);
    for (const auto& [name, value] : items) {
        const QString key = storedKey(name);
        // An item without "=" deletes the value, whereas "name=" stores an empty text.
        if (!value) {
            stored.remove(key);
            defaults().removeObject(key);
            continue;
        }
        // The limits themselves are allowed: a value of 4096 UTF-16 units is stored, one of 4097
        // is skipped and the older value stays.
        if (name.size() > kMaxStoredNameLength || value->size() > kMaxStoredValueLength)
            continue;
        // The count limits new names only; a name already stored can be overwritten when the store
        // is full.
        if (!stored.contains(key) && stored.size() >= kMaxStoredValues)
            continue;
        defaults().setObject(*value, key);
        // Keeps the set in step with the store, so the names added by this URL count towards the
        // limit too.
        stored.insert(key);
    }
}

void ZTCocoaPackageHTMLControllerHandlerImp::runScript(const QString& script) const
{
    if (m_performJSBlock)
        m_performJSBlock(script);
}

bool ZTCocoaPackageHTMLControllerHandlerImp::isMakerProduct(const QString& bundleIdentifier) const
{
    // The identifier has to match a configured one exactly, including case.
    for (const auto& [identifier, code] : LinkAttribution::configuration().productCodes)
        if (identifier == bundleIdentifier)
            return true;
    return false;
}

platform::UserDefaults& ZTCocoaPackageHTMLControllerHandlerImp::defaults() const
{
    // A store set from outside is held as a bare pointer and not owned, so it has to outlive its
    // use here; the workspace below follows the same rule.
    return m_defaults ? *m_defaults : platform::UserDefaults::standard();
}

platform::Workspace& ZTCocoaPackageHTMLControllerHandlerImp::workspace() const
{
    return m_workspace ? *m_workspace : platform::Workspace::shared();
}

} // namespace controls
