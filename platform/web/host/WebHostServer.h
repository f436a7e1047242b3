#pragma once

#include <QObject>
#include <QVariantList>

#include <map>
#include <memory>

namespace ui {

class HostedPage;
class WebEngineFactory;
class WebHostChannel;

// The web host's side of the channel: loads the web-engine module, makes and closes the
// program's pages on its word, and ends the host when the program closes its end. It takes
// commands from that one socket only.
class WebHostServer : public QObject {
    Q_OBJECT
public:
    WebHostServer(int channelFd, const QString& modulePath);
    ~WebHostServer() override;

    // Every page goes (before the application object, which tears the engine down).
    void closeAll();

private:
    void received(const QVariantList& message);

    WebHostChannel* m_channel = nullptr;
    WebEngineFactory* m_factory = nullptr;
    QString m_unavailable;
    std::map<int, std::unique_ptr<HostedPage>> m_pages;
};

} // namespace ui
