#pragma once

#include "platform/web/WebEngine.h"
#include "platform/web/engine/RateLimit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

namespace ui {

class WebEngineHost;

// One web view's page over Qt WebEngine, in a private, off-the-record profile of its own: the
// bridge scheme's handler there reaches only this page's host, the app schemes are refused, and
// a local page loads files only from its own folder. Script messages are taken only from the
// origin of the page the program loaded, and both they and the page's navigation requests are
// capped per second: the rest are dropped before they reach the host.
class EnginePage : public QObject, public WebEngine {
    Q_OBJECT
public:
    EnginePage(WebEngineHost& host, const QString& bridgeScheme, const QStringList& appSchemes);
    ~EnginePage() override;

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

    static constexpr int kPerSecond = 20;
    static constexpr int kBurst = 40;

private:
    bool takesMessageFrom(const QUrl& sender);

    WebEngineHost& m_host;
    QString m_bridgeScheme;
    // The origin of the page the program last loaded (empty: none speaks to it).
    QString m_ownOrigin;
    QElapsedTimer m_clock;
    RateLimit m_messages{kPerSecond, kBurst};
    RateLimit m_decisions{kPerSecond, kBurst};
    // Its handlers ask the members above.
    std::unique_ptr<QWebEngineProfile> m_profile;
    QPointer<QWebEngineView> m_view;
};

} // namespace ui
