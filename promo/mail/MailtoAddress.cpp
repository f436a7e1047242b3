#include "promo/mail/MailtoAddress.h"

namespace promo {

QByteArray MailtoAddress::encodeValue(const QString& value)
{
    QString text = value;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QUrl::toPercentEncoding(text);
}

QByteArray MailtoAddress::encodeAddress(const QString& address)
{
    return QUrl::toPercentEncoding(address.trimmed(), "@");
}

std::optional<QUrl> MailtoAddress::build(const QString& recipient, const QString& subject, const QString& body)
{
    if (recipient.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray text
        = "mailto:" + encodeAddress(recipient) + "?SUBJECT=" + encodeValue(subject) + "&BODY=" + encodeValue(body);
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("mailto"))
        return std::nullopt;
    return url;
}

} // namespace promo
