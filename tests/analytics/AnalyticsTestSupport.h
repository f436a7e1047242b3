/*
 * Gives the analytics tests an HTTP client that keeps requests in memory and a throwaway defaults
 * store.
 */
#pragma once

#include "platform/core/UserDefaults.h"
#include "platform/core/net/HttpClient.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

// Records every request instead of sending it.
class RecordingHttpClient : public platform::net::HttpClient {
public:
    void send(const platform::net::HttpRequest& request, Completion completion) override
    {
        requests.push_back(request);
        // The completion runs before send returns, so a caller gets its empty response without
        // waiting.
        if (completion)
            completion(platform::net::HttpResponse{});
    }
    std::vector<platform::net::HttpRequest> requests;
};

// A private defaults file per test.
struct TemporaryStore {
    // Declared before store, whose file path it supplies.
    QTemporaryDir dir;
    std::unique_ptr<platform::UserDefaults> store
        = std::make_unique<platform::UserDefaults>(dir.filePath(QStringLiteral("defaults.plist")));
};
