#pragma once

#include <QString>

#include <optional>

namespace promo {

// The kinds of support mail, each with its subject and the body used when none is given.
enum class MailSupportType : int {
    concern = 0,
    complaint = 1,
    feedback = 2,
    contact = 3,
    similarMediaNotFound = 4,
    unspecified = 5,
    checkForUpdatesIssue = 6,
};

std::optional<MailSupportType> mailSupportTypeFromRaw(qint64 raw);
QString mailSupportSubject(MailSupportType type);
QString mailSupportDefaultBody(MailSupportType type);

} // namespace promo
