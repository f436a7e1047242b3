#pragma once

#include "platform/core/net/HttpRequest.h"
#include "platform/core/net/HttpResponse.h"

#include <functional>

namespace platform::net {

// What feeds, analytics and the update check use to talk to the network; tests stand in for it.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    virtual ~HttpClient() = default;
    // The completion runs once, on the main queue, also when the request is refused at once.
    virtual void send(const HttpRequest& request, Completion completion) = 0;
};

} // namespace platform::net
