#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/ObserverToken.h"
#include "platform/web/WebView.h"

namespace platform {
class UserDefaults;
class Workspace;
} // namespace platform

namespace controls {

// Stands between one web view showing the maker's pages and the application: decides every
// navigation, carries out the pages' "app://" commands and answers them through scripts.
// Only pages of the feed cache (and the blank page) load inside the view; only web and mail
// links go to the desktop; application commands accept only the maker's own products.
class ZTCocoaPackageHTMLControllerHandlerImp : public QObject {
    Q_OBJECT
public:
    using Block = std::function<void()>;
    using ScriptBlock = std::function<void(const QString& script)>;
    using TextBlock = std::function<void(const QString& text)>;

    ZTCocoaPackageHTMLControllerHandlerImp();
    ~ZTCocoaPackageHTMLControllerHandlerImp() override;

    const std::optional<QString>& identifier() const { return m_identifier; }
    void setIdentifier(std::optional<QString> identifier) { m_identifier = std::move(identifier); }

    static void registerConsentProvider(std::function<bool()> provider);
    bool analyticsConsent() const;
    QString earlyConsentJS() const;

    ui::WebView* consentWebView() const { return m_consentWebView.data(); }
    void installConsentOn(ui::WebView* webView);
    void onConsentChanged();

    // Calls exactly one of the two blocks before it returns. The URL alone counts as a link the
    // user clicked.
    void webViewWithLoad(const QUrl& url, const Block& allowBlock, const Block& cancelBlock);
    // As above for a navigation of the view: only a link the user clicked in the page goes to
    // the desktop or launches an application; frames run no commands.
    void webViewWithLoad(const ui::NavigationAction& action, const Block& allowBlock, const Block& cancelBlock);

    // What one page may keep through "saveValue": longer values and further names are refused.
    static constexpr qsizetype kMaxStoredValueLength = 4096;
    static constexpr qsizetype kMaxStoredNameLength = 256;
    static constexpr int kMaxStoredValues = 64;

    const ScriptBlock& performJSBlock() const { return m_performJSBlock; }
    void webViewOnLoadWithPerformJSBlock(ScriptBlock block);
    const Block& closeBlock() const { return m_closeBlock; }
    void setCloseWithBlock(Block block) { m_closeBlock = std::move(block); }
    const TextBlock& appActionBlock() const { return m_appActionBlock; }
    void setAppActionWithBlock(TextBlock block) { m_appActionBlock = std::move(block); }

    // The store key of a name the page gives.
    QString storedKey(const QString& name) const;

    // Folders whose pages may load inside the view (the feed cache); none by default.
    static void setPageFolders(QStringList folders);
    static QStringList pageFolders();
    static bool isPageInFolders(const QUrl& fileUrl);
    // Further folders for this handler's view alone: the package its window shows now.
    void setViewPageFolders(QStringList folders) { m_viewFolders = std::move(folders); }
    const QStringList& viewPageFolders() const { return m_viewFolders; }

    // Seams: the store of the pages' values and the workspace that opens links and applications.
    void setUserDefaults(platform::UserDefaults* defaults) { m_defaults = defaults; }
    void setWorkspace(platform::Workspace* workspace) { m_workspace = workspace; }

    // A page's text as a script string literal.
    static QString javaScriptString(const QString& text);
    // Query items in order, decoded, with no value for an item without "=".
    static std::vector<std::pair<QString, std::optional<QString>>> queryItems(const QUrl& url);

private:
    void decide(const QUrl& url, bool userClick, bool mainFrame, const Block& allowBlock, const Block& cancelBlock);
    void performCommand(const QUrl& url, bool userClick);
    void saveValues(const std::vector<std::pair<QString, std::optional<QString>>>& items);
    void runScript(const QString& script) const;
    bool isMakerProduct(const QString& bundleIdentifier) const;
    platform::UserDefaults& defaults() const;
    platform::Workspace& workspace() const;

    std::optional<QString> m_identifier;
    QPointer<ui::WebView> m_consentWebView;
    ScriptBlock m_performJSBlock;
    Block m_closeBlock;
    TextBlock m_appActionBlock;
    platform::ObserverToken m_consentObserver;
    platform::UserDefaults* m_defaults = nullptr;
    platform::Workspace* m_workspace = nullptr;
    QStringList m_viewFolders;
};

} // namespace controls
