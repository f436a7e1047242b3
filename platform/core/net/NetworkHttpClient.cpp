/*
 * Forwards requests to a client made by a separately loaded module, or answers with an error when
 * there is none. The first send() gets the module's entry and keeps the client it makes in
 * m_client for later requests. Both outcomes go through the same wrapper, which posts the caller's
 * completion to the main queue.
 */
#include "platform/core/net/NetworkHttpClient.h"

#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/net/HttpModule.h"

#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNetworkModule, "virelle.network")

namespace platform::net {

namespace {

// The module's entry, resolved once; none when the module is missing or not this program's.
HttpClientEntry moduleEntry()
{
    // A failed lookup is remembered as well: later requests get the same null entry without
    // another search or warning.
    static const HttpClientEntry entry = [] {
        QString why;
        const auto found = reinterpret_cast<HttpClientEntry>(BundleModule::entry(
            {NetworkHttpClient::modulePath()}, kHttpClientSymbol, QStringLiteral("network"), &why));
        if (!found)
            qCWarning(lcNetworkModule).noquote() << why << NetworkHttpClient::modulePath();
        return found;
    }();
    return entry;
}

} // namespace

NetworkHttpClient::NetworkHttpClient(QObject* parent) : QObject(parent) {}

NetworkHttpClient& NetworkHttpClient::shared()
{
    static NetworkHttpClient* client = new NetworkHttpClient;
    return *client;
}

NetworkHttpClient::~NetworkHttpClient() = default;

QString NetworkHttpClient::modulePath()
{
    const QString contents = Bundle::main().contentsPath();
    // An empty contents path would otherwise give a path relative to the working directory.
    if (contents.isEmpty())
        return {};
    return QDir(contents).filePath(QStringLiteral("PlugIns/") + QLatin1String(kModuleFileName));
}

void NetworkHttpClient::send(const HttpRequest& request, Completion completion)
{
    if (!m_client)
        if (const HttpClientEntry entry = moduleEntry())
            m_client.reset(entry());
    // The completion always comes on a later turn of the main queue, as the interface says.
    auto post = [completion = std::move(completion)](const HttpResponse& response) {
        // The response is captured by copy, since the reference may be gone by the time the block
        // runs.
        dispatch::main().async([completion, response] {
            if (completion)
                completion(response);
        });
    };
    // Reached on each request while there is no entry, as m_client then stays empty.
    if (!m_client) {
        HttpResponse response;
        response.error = HttpResponse::Error::Network;
        response.finalUrl = request.url;
        response.message = QStringLiteral("the network component is not installed");
        post(response);
        return;
    }
    m_client->send(request, std::move(post));
}

} // namespace platform::net
