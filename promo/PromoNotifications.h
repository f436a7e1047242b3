#pragma once

namespace promo {

// Keys of a promotion notification's user info.
struct PromoNotifications {
    // A URL text to open.
    static constexpr const char* KEY_NEED_OPEN_LINK = "need_open_link";
    // The identifier of an application to open.
    static constexpr const char* KEY_NEED_OPEN_BUNDLE = "need_open_bundle";
};

} // namespace promo
