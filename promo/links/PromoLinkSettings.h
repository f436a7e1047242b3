#pragma once

#include <QString>

namespace promo {

// The maker's addresses that promotion builds links from, settings of the bundle and empty by
// default: the web site root (an HTTPS address ending in "/"), the outside catalogue site and
// the product's number there, and the support mail address. A link built on an empty setting
// has no URL, and the command that opens it is hidden.
struct PromoLinkSettings {
    static constexpr const char* kSiteRootKey = "ZTPromoSiteRoot";
    static constexpr const char* kCatalogueSiteKey = "ZTPromoCatalogueSite";
    static constexpr const char* kCatalogueProductKey = "ZTPromoCatalogueProductNumber";
    static constexpr const char* kSupportEmailKey = "ZTSupportEmail";

    QString siteRoot;
    QString catalogueSite;
    QString catalogueProductNumber;
    QString supportEmail;

    static PromoLinkSettings fromBundle();
    // The settings in use: the bundle's until a host or a test sets others.
    static const PromoLinkSettings& current();
    static void setCurrent(PromoLinkSettings settings);
    static void resetToBundle();
};

} // namespace promo
