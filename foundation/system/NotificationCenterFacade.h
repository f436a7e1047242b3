#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace foundation {

// The thin face of a notification centre that the synchronising storages post through; the host
// supplies it. A notice's object is normally a text.
class NotificationCenterFacade {
public:
    using Handler = std::function<void(const QVariant& object)>;
    virtual ~NotificationCenterFacade() = default;
    // `object` invalid = any object.
    virtual void addObserver(const void* observer, const QString& name, const QVariant& object, Handler handler) = 0;
    virtual void post(const QString& name, const QVariant& object, const QVariantMap& userInfo) = 0;
    virtual void removeObserver(const void* observer, const QString& name, const QVariant& object) = 0;
};

} // namespace foundation
