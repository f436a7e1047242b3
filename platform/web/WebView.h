#pragma once

#include "platform/ui/views/View.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <vector>

class QWebEngineProfile;
class QWebEngineView;

namespace ui {

class WebView;

enum class NavigationType { LinkActivated, FormSubmitted, BackForward, Reload, Typed, Redirect, Other };
enum class NavigationActionPolicy { Cancel, Allow };

struct NavigationAction {
    QUrl url;
    NavigationType type = NavigationType::Other;
    bool targetIsMainFrame = true;
    // The user clicked or pressed a key in the page just before; scripts, redirects and frames
    // that navigate on their own carry none.
    bool userGesture = false;

    // A link the user clicked in the page itself: the only navigation that may leave the view
    // for the desktop.
    bool isUserLinkClick() const { return type == NavigationType::LinkActivated && targetIsMainFrame && userGesture; }
};

class WebViewNavigationDelegate {
public:
    virtual ~WebViewNavigationDelegate() = default;
    // Without a delegate, see WebView::defaultPolicy.
    virtual NavigationActionPolicy decidePolicyForNavigationAction(WebView& view, const NavigationAction& action);
    virtual void didStartNavigation(WebView&) {}
    virtual void didFinishNavigation(WebView&) {}
    virtual void didFailNavigation(WebView&) {}
};

// Receives what page scripts post with window.webkit.messageHandlers.<name>.postMessage(body).
class ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler() = default;
    virtual void didReceiveScriptMessage(WebView& view, const QString& name, const QVariant& body) = 0;
};

enum class UserScriptInjectionTime { AtDocumentStart, AtDocumentEnd };

struct UserScript {
    QString source;
    UserScriptInjectionTime injectionTime = UserScriptInjectionTime::AtDocumentStart;
    bool forMainFrameOnly = true;
};

// A web page in a view, over Qt WebEngine. The engine is made on the first load and released
// on close (a page costs a few hundred MB). Each view has a private, off-the-record profile, so
// the script-message bridge reaches only this view. By default only http, https, file, about and
// data pages load; mailto links the user clicks go to the desktop; no other scheme is handed to
// the system. A local page reads no files by script, and loads files only from its own folder.
class WebView : public View {
    Q_OBJECT
public:
    // The scheme the bridge uses, and the schemes pages may link to in-app ("app"). Call before
    // the QApplication is created.
    static void registerSchemes(const QStringList& appSchemes = {QStringLiteral("app")});
    static QString bridgeScheme();

    explicit WebView(const Rect& frame = Rect());
    ~WebView() override;

    void loadHTMLString(const QString& html, const QUrl& baseURL = QUrl());
    void load(const QUrl& url);
    void reload();
    void stopLoading();
    QUrl url() const;
    QString title() const;
    bool isLoading() const { return m_loading; }

    // Releases the engine; the next load makes a new one.
    void close();
    bool hasEngine() const { return m_engine != nullptr; }
    QWebEngineView* engineView() const { return m_engine; }

    WebViewNavigationDelegate* navigationDelegate() const { return m_delegate; }
    void setNavigationDelegate(WebViewNavigationDelegate* delegate) { m_delegate = delegate; } // not owned

    void addUserScript(const UserScript& script);
    void removeAllUserScripts();
    void addScriptMessageHandler(ScriptMessageHandler* handler, const QString& name); // not owned
    void removeScriptMessageHandler(const QString& name);

    // Runs in the main frame; the completion gets the result (or an error text).
    void evaluateJavaScript(
        const QString& script, std::function<void(const QVariant& result, const QString& error)> completion = {});

    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool on);

    // The policy when no delegate is set.
    static NavigationActionPolicy defaultPolicy(const NavigationAction& action);

    // Used by the engine glue.
    bool decideNavigation(const NavigationAction& action);
    void deliverScriptMessage(const QString& name, const QVariant& body);
    // A click or key press reached the page within the last second.
    bool hadRecentUserGesture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void loadFinished(bool ok);

private:
    void ensureEngine();
    void applyScripts();
    void watchInput(QObject* object);

    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_engine = nullptr;
    View* m_host = nullptr;
    WebViewNavigationDelegate* m_delegate = nullptr;
    std::vector<UserScript> m_scripts;
    QHash<QString, ScriptMessageHandler*> m_handlers;
    bool m_drawsBackground = true;
    bool m_loading = false;
    QElapsedTimer m_lastGesture;
};

} // namespace ui
