#pragma once

#include "platform/ui/views/View.h"
#include "platform/web/NavigationAction.h"
#include "platform/web/UserScript.h"
#include "platform/web/WebEngineHost.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TextField;
class WebEngine;
class WebView;

class WebViewNavigationDelegate {
public:
    virtual ~WebViewNavigationDelegate() = default;
    // Without a delegate, see WebView::defaultPolicy.
    virtual NavigationActionPolicy decidePolicyForNavigationAction(WebView& view, const NavigationAction& action);
    virtual void didStartNavigation(WebView&) {}
    virtual void didFinishNavigation(WebView&) {}
    virtual void didFailNavigation(WebView&) {}
};

// Receives what page scripts post with window.webkit.messageHandlers.<name>.postMessage(body):
// only from the origin of the page the view loaded itself (a frame or page of another origin it
// holds or goes to is not heard), and not beyond a few dozen a second (the rest are dropped).
class ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler() = default;
    virtual void didReceiveScriptMessage(WebView& view, const QString& name, const QVariant& body) = 0;
};

// A web page in a view. The engine comes from the web-engine module (loaded on the first load
// of any view, see WebEngineLoader), is made on the first load and released on close (a page
// costs a few hundred MB). Where no engine can be had (module missing, engine refused to start
// or stopped) the view shows a plain message instead, and a load fails. Each view has a private,
// off-the-record profile, so the script-message bridge reaches only this view. By default only
// http, https, file, about and data pages load; mailto links the user clicks go to the desktop;
// no other scheme is handed to the system. A local page reads no files by script, and loads
// files only from its own folder.
class WebView : public View, public WebEngineHost {
    Q_OBJECT
public:
    // The scheme the page bridge posts to.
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
    // The widget that shows the page, while there is an engine.
    QWidget* engineWidget() const;
    // The plain message shown where no page can be (empty while none is shown).
    QString unavailableMessage() const;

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

    // WebEngineHost: what the engine reports.
    bool decideNavigation(const NavigationAction& action) override;
    void deliverScriptMessage(const QString& name, const QVariant& body) override;
    bool hadRecentUserGesture() const override;
    void engineDidStartLoading() override;
    void engineDidFinishLoading(bool ok) override;
    void engineDidStop(const QString& reason) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void loadFinished(bool ok);

private:
    // False (and the message shown) when no engine can be had.
    bool ensureEngine();
    void releaseEngine();
    void showUnavailable(const QString& reason);
    void failLoadLater();
    void applyScripts();
    void watchInput(QObject* object);

    std::unique_ptr<WebEngine> m_engine;
    QPointer<View> m_host;
    QPointer<TextField> m_message;
    WebViewNavigationDelegate* m_delegate = nullptr;
    std::vector<UserScript> m_scripts;
    QHash<QString, ScriptMessageHandler*> m_handlers;
    bool m_drawsBackground = true;
    bool m_loading = false;
    bool m_loadRequested = false;
    QElapsedTimer m_lastGesture;
};

} // namespace ui
