#pragma once

#include <QString>
#include <QVariantMap>

namespace platform {

// One posted notice. `object` is an opaque identity (the sender or subject), compared by address
// only; it is never dereferenced by the centre.
struct Notification {
    QString name;
    const void* object = nullptr;
    QVariantMap userInfo;
};

} // namespace platform
