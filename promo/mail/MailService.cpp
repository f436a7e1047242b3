#include "promo/mail/MailService.h"

#include "platform/desktop/Workspace.h"
#include "promo/mail/AlertMailProblemReporter.h"
#include "promo/mail/MailtoAddress.h"
#include "promo/mail/XdgEmailComposer.h"

#include <QFileInfo>

namespace promo {

MailService::MailService(QString appName, Services services)
    : m_appName(std::move(appName)), m_services(std::move(services))
{
    if (!m_services.composer)
        m_services.composer = std::make_shared<XdgEmailComposer>();
    if (!m_services.openURL)
        m_services.openURL = [](const QUrl& url) { return platform::Workspace::shared().openURL(url); };
    if (!m_services.reporter)
        m_services.reporter = std::make_shared<AlertMailProblemReporter>();
}

MailService::~MailService()
{
    *m_alive = false;
}

QString MailService::subjectFor(const MailSupportConfiguration& configuration) const
{
    if (!configuration.insertAppNameToSubject())
        return configuration.subject();
    if (configuration.subject().isEmpty())
        return m_appName;
    return m_appName + QStringLiteral(" - ") + configuration.subject();
}

void MailService::createEmail(const MailSupportConfiguration& configuration)
{
    QStringList attachments;
    if (const auto report = configuration.generateReport())
        attachments << *report;
    composeMail(subjectFor(configuration), configuration.body(), configuration.recipient(), attachments);
}

void MailService::composeMail(const QString& subject, const QString& body, const std::optional<QString>& recipient,
    const QStringList& attachments)
{
    m_cachedBody = body;
    QStringList present;
    for (const QString& path : attachments) {
        if (QFileInfo(path).isFile())
            present << path;
        else
            m_services.reporter->reportAttachmentMissing(path);
    }
    std::weak_ptr<bool> alive = m_alive;
    m_services.composer->compose(recipient, subject, body, present, [this, alive, subject, recipient](bool ok) {
        if (!alive.lock())
            return;
        if (ok)
            didShare();
        else
            didFail(subject, recipient);
    });
}

void MailService::didShare()
{
    m_cachedBody.reset();
}

void MailService::didFail(const QString& subject, const std::optional<QString>& recipient)
{
    const std::optional<QString> body = std::exchange(m_cachedBody, std::nullopt);
    // A late report for a mail already handled finds no body and opens nothing.
    if (!body)
        return;
    mailtoFallback(subject, *body, recipient);
}

void MailService::mailtoFallback(const QString& subject, const QString& body, const std::optional<QString>& recipient)
{
    const auto url = recipient ? MailtoAddress::build(*recipient, subject, body) : std::nullopt;
    if (url && m_services.openURL(*url))
        return;
    m_services.reporter->reportMailNotOpened(recipient);
}

} // namespace promo
