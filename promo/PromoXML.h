/*
 * Names the tags of the promotion notifications list as compile-time constants, without state or
 * logic.
 */
#pragma once

namespace promo {

// Tag names of the promotion notifications list (a list of "notification" elements).
struct PromoXML {
    // The constants may be renamed freely, but their texts must keep matching the tags in the
    // list.
    static constexpr const char* NOTIFICATIONS_LIST_TAG = "notifications_list";
    static constexpr const char* NOTIFICATION_TAG = "notification";
    static constexpr const char* NOTIFICATION_ID = "id";
    static constexpr const char* NOTIFICATION_TITLE = "title";
    static constexpr const char* NOTIFICATION_SUB_TITLE = "subtitle";
    static constexpr const char* NOTIFICATION_TEXT = "text";
    static constexpr const char* NOTIFICATION_OK_BUTTON_NAME = "ok_button_name";
    static constexpr const char* NOTIFICATION_OK_BUTTON_LINK = "ok_button_link";
    // The cancel button has only a name here, while the OK button has a link too.
    static constexpr const char* NOTIFICATION_CANCEL_BUTTON_NAME = "cancel_button_name";
    static constexpr const char* NOTIFICATION_BUNDLE_ID = "bundleid";
    static constexpr const char* NOTIFICATION_OPEN_BUNDLE_BUTTON_NAME = "open_bundle_button_name";
};

} // namespace promo
