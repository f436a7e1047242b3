#pragma once

#include "promo/mail/MailSupportConfiguration.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace promo {

class MailComposer;
class MailProblemReporter;

// Prepares support mail in the user's mail program: xdg-email first; when that is missing or
// fails, a mailto: address; when that cannot be opened either, a message with the address.
// Main thread only; at most one mail in flight (a second one replaces the cached body).
class MailService {
public:
    struct Services {
        std::shared_ptr<MailComposer> composer; // xdg-email when null
        std::function<bool(const QUrl&)> openURL; // the workspace when null
        std::shared_ptr<MailProblemReporter> reporter; // alerts when null
    };

    explicit MailService(QString appName, Services services = {});
    ~MailService();

    const QString& appName() const { return m_appName; }
    const std::optional<QString>& cachedBodyString() const { return m_cachedBody; }

    // The subject with the application name in front ("<name> - <subject>", the name alone
    // for an empty subject).
    QString subjectFor(const MailSupportConfiguration& configuration) const;
    void createEmail(const MailSupportConfiguration& configuration);
    // A mail whose subject is used as given.
    void composeMail(const QString& subject, const QString& body, const std::optional<QString>& recipient,
        const QStringList& attachments = {});

private:
    void didShare();
    void didFail(const QString& subject, const std::optional<QString>& recipient);
    void mailtoFallback(const QString& subject, const QString& body, const std::optional<QString>& recipient);

    QString m_appName;
    Services m_services;
    std::optional<QString> m_cachedBody;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace promo
