#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace promo {

// A mailto: address (RFC 6068) built part by part: each value is UTF-8 and percent-encoded
// apart from the unreserved characters, and line feeds become CR LF as the RFC asks.
class MailtoAddress {
public:
    static QByteArray encodeValue(const QString& value);
    static QByteArray encodeAddress(const QString& address);
    // None for an empty address or one that forms no URL.
    static std::optional<QUrl> build(const QString& recipient, const QString& subject, const QString& body);
};

} // namespace promo
