/*
 * Finds each LED directory entry ending in "::capslock" and returns true at the first brightness
 * above 0.
 */
#include "platform/core/KeyboardLeds.h"

#include <QDir>
#include <QFile>

namespace platform {

bool KeyboardLeds::isCapsLockOn(const QString& ledsRoot)
{
    const QDir root(ledsRoot);
    const QStringList leds = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : leds) {
        if (!name.endsWith(QStringLiteral("::capslock")))
            continue;
        QFile brightness(root.filePath(name + QStringLiteral("/brightness")));
        if (!brightness.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        // Unparsable text such as an empty read leaves `ok` false, so that LED counts as unlit and
        // the scan goes on.
        const int value = QString::fromLatin1(brightness.read(16)).trimmed().toInt(&ok);
        if (ok && value > 0)
            return true;
    }
    return false;
}

} // namespace platform
