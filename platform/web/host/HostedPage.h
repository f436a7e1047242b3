#pragma once

#include "platform/web/WebEngineHost.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QVariantList>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>
#include <utility>

namespace ui {

class WebEngine;
class WebEngineFactory;
class WebHostChannel;

// In the web host: one program view's page. The program embeds its window in the view; what
// the page reports goes back over the channel. The host never waits for the program: a
// navigation the page asks for in its main frame is held back and asked for, and goes ahead
// when the program allows it; a frame's is decided here at once (see subframePolicy) and told.
// The program's own loads it has decided itself. Clicks and keys now reach this process, so the
// gestures are told here.
class HostedPage : public QObject, public WebEngineHost {
    Q_OBJECT
public:
    HostedPage(int id, WebHostChannel& channel, WebEngineFactory& factory, QSize size);
    ~HostedPage() override;

    // A command of the program for this page.
    void received(const QString& command, const QVariantList& message);
    // Hides the page's window before the page goes.
    void leave();

    bool decideNavigation(const NavigationAction& action) override;
    bool hadRecentUserGesture() const override;
    void deliverScriptMessage(const QString& name, const QVariant& body) override;
    void engineDidStartLoading() override;
    void engineDidFinishLoading(bool ok) override;
    void engineDidStop(const QString& reason) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void reportState();

private:
    void send(const QString& command, QVariantList args = {});
    // Tells the program the frame's window, which it embeds.
    void reportFrame();
    void watchInput(QObject* object);
    void forwardKey(const QKeyEvent& key);
    // The program answered the navigation `request`.
    void decided(int request, bool allow);
    int ask(const NavigationAction& action);

    const int m_id;
    WebHostChannel& m_channel;
    // The page goes before its frame.
    std::unique_ptr<QWidget> m_frame;
    std::unique_ptr<WebEngine> m_engine;
    QElapsedTimer m_lastGesture;
    int m_nextDecision = 1;
    // The page's last main-frame navigation waiting for the program (an earlier one is
    // overtaken), and the one let go ahead that the engine asks for again.
    std::optional<std::pair<int, NavigationAction>> m_waiting;
    std::optional<QUrl> m_allowed;
    int m_programReloads = 0;
    bool m_stopped = false;
    bool m_leaving = false;
    WId m_reportedFrame = 0;
};

} // namespace ui
