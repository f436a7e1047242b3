#pragma once

#include "promo/mail/MailProblemReporter.h"

namespace promo {

// Reports through the application's alert, shown from the main queue.
class AlertMailProblemReporter final : public MailProblemReporter {
public:
    void reportMailNotOpened(const std::optional<QString>& address) override;
    void reportAttachmentMissing(const QString& path) override;

    // The texts the alerts show.
    static QString notOpenedMessage();
    static QString notOpenedInformative(const std::optional<QString>& address);
    static QString attachmentMissingMessage();
    static QString attachmentMissingInformative(const QString& path);
};

} // namespace promo
