#pragma once

#include <QString>

#include <optional>

namespace promo {

// Tells the user that a support mail could not be handed to a mail program, or went without
// its attachment.
class MailProblemReporter {
public:
    virtual ~MailProblemReporter() = default;
    // Neither the mail program nor a mailto: link worked; the address lets the user write by hand.
    virtual void reportMailNotOpened(const std::optional<QString>& address) = 0;
    virtual void reportAttachmentMissing(const QString& path) = 0;
};

} // namespace promo
