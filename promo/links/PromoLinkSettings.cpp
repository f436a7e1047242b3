/*
 * Keeps one process-wide copy of the link settings, read from the bundle on first use and
 * replaceable by setCurrent. After resetToBundle the next current() reads the bundle again.
 */
#include "promo/links/PromoLinkSettings.h"

#include "foundation/system/BundleInfo.h"

#include <optional>

using namespace foundation;

namespace promo {

namespace {

// An unset optional means not loaded yet, which differs from loaded settings whose texts are all
// empty.
std::optional<PromoLinkSettings>& held()
{
    static std::optional<PromoLinkSettings> settings;
    return settings;
}

QString info(const char* key)
{
    return BundleInfo::infoValue<QString>(QString::fromLatin1(key)).value_or(QString()).trimmed();
}

} // namespace

PromoLinkSettings PromoLinkSettings::fromBundle()
{
    PromoLinkSettings s;
    s.siteRoot = info(kSiteRootKey);
    // Links append their path straight to the root, hence the slash. An empty root stays empty,
    // since callers test for that.
    if (!s.siteRoot.isEmpty() && !s.siteRoot.endsWith(QLatin1Char('/')))
        s.siteRoot += QLatin1Char('/');
    s.catalogueSite = info(kCatalogueSiteKey);
    s.catalogueProductNumber = info(kCatalogueProductKey);
    s.supportEmail = info(kSupportEmailKey);
    return s;
}

const PromoLinkSettings& PromoLinkSettings::current()
{
    if (!held())
        held() = fromBundle();
    // The reference points into the held copy, so do not keep it across setCurrent or
    // resetToBundle.
    return *held();
}

void PromoLinkSettings::setCurrent(PromoLinkSettings settings)
{
    held() = std::move(settings);
}

void PromoLinkSettings::resetToBundle()
{
    held().reset();
}

} // namespace promo
