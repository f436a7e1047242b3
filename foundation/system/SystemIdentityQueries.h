#pragma once

#include "foundation/system/IdentityQueries.h"

namespace foundation {

// Over the password and group databases.
class SystemIdentityQueries final : public IdentityQueries {
public:
    std::optional<QString> currentUserName() const override;
    QStringList groupNames(const QString& user) const override;
    bool groupExists(const QString& group) const override;
};

} // namespace foundation
