#include "promo/links/LinkText.h"

#include "controls/services/LinkAttribution.h"

using namespace controls;

namespace promo {

std::optional<QUrl> attributedHttpsUrl(const QString& pageText)
{
    const QUrl url(pageText, QUrl::StrictMode);
    // A relative text such as "sondrell/" parses as a valid URL, so the scheme and host need tests
    // of their own.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return LinkAttribution::withUtmSource(url);
}

} // namespace promo
