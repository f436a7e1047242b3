/*
 * Runs the host's end of the channel: messages from the program arrive in received(), which makes,
 * closes or forwards to the page with the given id. The engine is loaded once, at construction,
 * and its outcome decides whether later create commands succeed or are refused.
 */
#include "platform/web/host/WebHostServer.h"

#include "platform/web/WebEngineFactory.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebHostChannel.h"
#include "platform/web/host/HostedPage.h"

#include <QCoreApplication>

namespace ui {

WebHostServer::WebHostServer(int channelFd, const QString& modulePath) : m_channel(new WebHostChannel(channelFd, this))
{
    // Set before the engine loads, so a disconnect reported from here on ends the host.
    connect(m_channel, &WebHostChannel::messageReceived, this, &WebHostServer::received);
    // The program closed its end or ended: so does the host, and its page processes with it.
    connect(m_channel, &WebHostChannel::disconnected, this, [this] {
        closeAll();
        QCoreApplication::quit();
    });
    WebEngineLoader::setModulePathOverride(modulePath);
    m_factory = WebEngineLoader::factory();
    // Empty means usable; otherwise the reason travels with "ready" and again in the "stopped"
    // reply to each refused create.
    m_unavailable = m_factory ? m_factory->unavailableReason() : WebEngineLoader::loadError();
    m_channel->send({QStringLiteral("ready"), m_unavailable});
}

// Pages keep no claim on the channel or factory they were given, so they go first.
WebHostServer::~WebHostServer()
{
    closeAll();
}

void WebHostServer::closeAll()
{
    m_pages.clear();
}

void WebHostServer::received(const QVariantList& message)
{
    // QVariantList::value() yields an invalid variant past the end, so a short message reads as an
    // empty command or id 0.
    const QString command = message.value(0).toString();
    const int id = message.value(1).toInt();
    if (command == QLatin1String("create")) {
        if (m_pages.count(id))
            return;
        if (!m_factory || !m_unavailable.isEmpty()) {
            m_channel->send({QStringLiteral("stopped"), id, m_unavailable});
            return;
        }
        const QSize size(message.value(2).toInt(), message.value(3).toInt());
        m_pages[id] = std::make_unique<HostedPage>(id, *m_channel, *m_factory, size);
        return;
    }
    const auto it = m_pages.find(id);
    if (it == m_pages.end())
        return;
    if (command == QLatin1String("close")) {
        it->second->leave();
        m_pages.erase(it);
        m_channel->send({QStringLiteral("closed"), id});
        return;
    }
    it->second->received(command, message);
}

} // namespace ui
