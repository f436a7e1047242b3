#pragma once

#include <QDateTime>
#include <QUrl>

#include <optional>

namespace preferences {

// When a file was last used: its access time when that is later than its last change (file
// systems mounted relatime still move it once a day), else the modification date. None for
// URLs that are not files or cannot be read.
class UrlLastAccessDate {
public:
    UrlLastAccessDate() = delete;
    static std::optional<QDateTime> filesLastAccessDate(const QUrl& url);
};

} // namespace preferences
