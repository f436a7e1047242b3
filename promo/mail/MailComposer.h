#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace promo {

// Hands a prepared mail to the desktop's mail program. The completion tells whether the
// program took it; it runs once, on the main queue.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    virtual void compose(const std::optional<QString>& recipient, const QString& subject, const QString& body,
        const QStringList& attachments, std::function<void(bool composed)> completion)
        = 0;
};

} // namespace promo
