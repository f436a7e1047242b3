#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QWindow>

#include <memory>

class QProcess;

namespace ui {

class HostedWebEngine;
class WebEngine;
class WebEngineHost;
class WebHostChannel;

// The web host: a helper program of the bundle (Contents/PlugIns/VirelleWebHost, beside the
// web-engine module) that loads the module and runs the pages of this program's web views, so
// the engine never maps into the program and goes away with the last view. It starts with the
// first view and is told to end when the last one closes; its page processes end with it. The
// two talk over a socketpair only they hold. Main thread only.
class WebHostProcess : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kHostFileName = "VirelleWebHost";

    // The host's path: beside the web-engine module.
    static QString hostPath();
    // An engine whose page runs in the host (started now when none runs); none where pages
    // cannot run there (no X11 display to embed them in, no host or module installed, the host
    // failed to start before), and the caller then loads the module itself.
    static std::unique_ptr<WebEngine> createEngine(WebEngineHost& host);
    // Whether the top-level window `window` shows a page of the running host.
    static bool showsPageIn(WId window);
    // The running host's process id (0 when none runs or it is ending).
    static qint64 runningPid();

    ~WebHostProcess() override;

    void send(const QVariantList& message);
    // A view's engine went: the host closes its page.
    void engineClosed(int id);

private:
    WebHostProcess();
    bool start();
    void received(const QVariantList& message);
    void ended(const QString& reason);
    void finishWhenIdle();

    QProcess* m_process = nullptr;
    WebHostChannel* m_channel = nullptr;
    QHash<int, HostedWebEngine*> m_engines;
    // Pages the host was told to close and has not answered for.
    QSet<int> m_closing;
    int m_nextId = 1;
    bool m_ending = false;
};

} // namespace ui
