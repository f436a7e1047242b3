#pragma once

#include "platform/web/NavigationAction.h"
#include "platform/web/WebEngine.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QWindow>

namespace ui {

class WebEngineHost;
class WebHostProcess;

// A view's engine whose page runs in the web host (see WebHostProcess). The widget embeds the
// host's page window (a foreign window in a window container); the page's input goes straight
// to the host. Calls go to the host without waiting, and neither waits for the other: the
// view decides its own loads here, before they go, and the host asks for the page's
// navigations and lets them go on the answer. The url and title are the host's
// last report; what the page reports reaches the view's host, and keys the page did not take
// come back to the widget, as they would from an engine in this process.
class HostedWebEngine : public QObject, public WebEngine {
    Q_OBJECT
public:
    HostedWebEngine(WebEngineHost& host, WebHostProcess& process, int id);
    ~HostedWebEngine() override;

    QWidget* widget() const override;
    void setHtml(const QString& html, const QUrl& baseURL) override;
    void load(const QUrl& url) override;
    void reload() override;
    void stop() override;
    QUrl url() const override;
    QString title() const override;
    void setUserScripts(const std::vector<UserScript>& scripts) override;
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override;
    void setDrawsBackground(bool on) override;

    // A message from the host about this engine's page.
    void received(const QString& command, const QVariantList& message);
    // The host is gone, or cannot show pages.
    void hostEnded(const QString& reason);

private:
    void send(const QString& command, QVariantList args = {});
    // The view's decision on a load of its own; false when refused (or the engine went).
    bool decideOwnLoad(const NavigationAction& action);
    void embedPageWindow(WId window);
    void dropPageWindow();

    WebEngineHost& m_host;
    QPointer<WebHostProcess> m_process;
    const int m_id;
    QPointer<QWidget> m_holder;
    // The host's page window and the container that embeds it in the holder.
    QPointer<QWidget> m_container;
    QPointer<QWindow> m_pageWindow;
    QUrl m_url;
    QString m_title;
    QHash<int, std::function<void(const QVariant&)>> m_pendingScripts;
    int m_nextScript = 1;
    bool m_ended = false;
};

} // namespace ui
