#pragma once

#include <memory>

namespace foundation {
class FreshChecker;
}

namespace promo {

class HTMLDownloader;

// Makes a news manager's downloaders and chooses which read state counts.
class AbstractNewsManagerConfigurator {
public:
    virtual ~AbstractNewsManagerConfigurator() = default;
    virtual foundation::FreshChecker& newsManagerFreshChecker() = 0;
    // None when the feed cannot be read (no server configured).
    virtual std::shared_ptr<HTMLDownloader> newsManagerCreateDownloder() = 0;
    virtual std::shared_ptr<HTMLDownloader> activeDownloader() = 0;
};

} // namespace promo
