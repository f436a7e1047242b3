#pragma once

#include "promo/mail/MailSupportType.h"

#include <QString>

#include <optional>

namespace promo {

// One prepared support mail: subject, body (ended by the "Sent from" footer), recipient.
class MailSupportConfiguration {
public:
    // Body = the given body, two line feeds, the footer.
    MailSupportConfiguration(QString subject, const QString& body, const QString& footer);
    // The kind's subject; the given body, else the kind's default body.
    MailSupportConfiguration(MailSupportType type, const std::optional<QString>& body, const QString& footer);

    const QString& subject() const { return m_subject; }
    const QString& body() const { return m_body; }
    // The support address of the link settings; none while it is not configured.
    std::optional<QString> recipient() const;
    bool insertAppNameToSubject() const { return true; }
    // A file to attach; none in this build.
    std::optional<QString> generateReport() const { return m_report; }
    void setReport(std::optional<QString> path) { m_report = std::move(path); }

private:
    QString m_subject;
    QString m_body;
    std::optional<QString> m_report;
};

} // namespace promo
