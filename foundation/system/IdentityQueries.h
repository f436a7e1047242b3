#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace foundation {

// What the administrator check asks of the identity services; tests stand in for it.
class IdentityQueries {
public:
    virtual ~IdentityQueries() = default;
    virtual std::optional<QString> currentUserName() const = 0;
    // Every group the user belongs to, primary and supplementary.
    virtual QStringList groupNames(const QString& user) const = 0;
    virtual bool groupExists(const QString& group) const = 0;
};

} // namespace foundation
