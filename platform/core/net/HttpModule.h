#pragma once

#include "platform/core/net/HttpClient.h"

namespace platform::net {

// The network module (Contents/PlugIns/libVirelleNetwork.so) holds the client over Qt Network, so
// the program loads Qt Network and what it pulls in (Kerberos, the proxy resolver) only once it
// first talks to the network. It exports one function by this name, which makes a client (freed by
// its taker); that client's completions run on the main thread, inside its own event handling.
inline constexpr char kHttpClientSymbol[] = "virelleCreateHttpClient";
using HttpClientEntry = HttpClient* (*)();

} // namespace platform::net
