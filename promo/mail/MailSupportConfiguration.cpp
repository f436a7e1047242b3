#include "promo/mail/MailSupportConfiguration.h"

#include "promo/links/PromoLinkSettings.h"

namespace promo {

MailSupportConfiguration::MailSupportConfiguration(QString subject, const QString& body, const QString& footer)
    : m_subject(std::move(subject)), m_body(body + QStringLiteral("\n\n") + footer)
{
}

MailSupportConfiguration::MailSupportConfiguration(
    MailSupportType type, const std::optional<QString>& body, const QString& footer)
    : m_subject(mailSupportSubject(type)),
      m_body(body.value_or(mailSupportDefaultBody(type)) + QStringLiteral("\n\n") + footer)
{
}

std::optional<QString> MailSupportConfiguration::recipient() const
{
    const QString address = PromoLinkSettings::current().supportEmail.trimmed();
    if (address.isEmpty())
        return std::nullopt;
    return address;
}

} // namespace promo
