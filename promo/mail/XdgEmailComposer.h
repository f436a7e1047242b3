#pragma once

#include "promo/mail/MailComposer.h"

#include <memory>
#include <vector>

namespace platform {
class Task;
}

namespace promo {

// Composes through xdg-email: every value is a separate argument, no shell. A missing program,
// a start that fails or a non-zero exit counts as not composed.
class XdgEmailComposer final : public MailComposer {
public:
    // Empty: "xdg-email" looked up on PATH.
    explicit XdgEmailComposer(QString executable = QString());
    ~XdgEmailComposer() override;

    // The arguments for one mail; attachments that are not existing files are left out.
    static QStringList arguments(const std::optional<QString>& recipient, const QString& subject, const QString& body,
        const QStringList& attachments);

    void compose(const std::optional<QString>& recipient, const QString& subject, const QString& body,
        const QStringList& attachments, std::function<void(bool composed)> completion) override;

private:
    QString m_executable;
    using Tasks = std::vector<std::unique_ptr<platform::Task>>;
    // Shared with the clean-up posted after each run, which may come after this composer is gone.
    std::shared_ptr<Tasks> m_tasks;
};

} // namespace promo
