#include "promo/mail/MailSupportType.h"

namespace promo {

std::optional<MailSupportType> mailSupportTypeFromRaw(qint64 raw)
{
    if (raw < 0 || raw > static_cast<int>(MailSupportType::checkForUpdatesIssue))
        return std::nullopt;
    return static_cast<MailSupportType>(raw);
}

QString mailSupportSubject(MailSupportType type)
{
    switch (type) {
    case MailSupportType::concern:
        return QStringLiteral("Concern Report");
    case MailSupportType::complaint:
        return QStringLiteral("Complaint");
    case MailSupportType::feedback:
        return QStringLiteral("Feedback");
    case MailSupportType::similarMediaNotFound:
        return QStringLiteral("Similar media are not found");
    case MailSupportType::checkForUpdatesIssue:
        return QStringLiteral("Check for Updates issue");
    case MailSupportType::contact:
    case MailSupportType::unspecified:
        break;
    }
    return QString();
}

QString mailSupportDefaultBody(MailSupportType type)
{
    if (type != MailSupportType::contact)
        return QString();
    return QStringLiteral("Thank you! Here, in Zeltrano, we create efficient and intuitive products, that help our "
                          "customers to make complicated things simpler.\n\n"
                          "If you have any question or suggest any idea how our apps could be improved, all our "
                          "customers\u2019 community and whole Zeltrano team would appreciate it.\n\n"
                          "Best Regards,\n"
                          "Zeltrano Team \n\n");
}

} // namespace promo
