#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace promo {

// Turns a page text into a link: an HTTPS address with a host, passed through the link
// attribution; none for anything else (an unconfigured root leaves a relative text).
std::optional<QUrl> attributedHttpsUrl(const QString& pageText);

} // namespace promo
