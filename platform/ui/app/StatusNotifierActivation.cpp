#include "platform/ui/app/StatusNotifierActivation.h"

#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <mutex>

// QtDBus calls the hooks added here with every message that comes in, on the main thread and
// before the message is delivered.
void qDBusAddSpyHook(void (*)(const QDBusMessage&));

namespace ui {

namespace {

std::atomic<quint64> g_count{0};
std::atomic<quint64> g_point{0}; // x in the high, y in the low 32 bits

void spy(const QDBusMessage& message)
{
    if (message.type() != QDBusMessage::MethodCallMessage
        || message.interface() != QLatin1String("org.kde.StatusNotifierItem"))
        return;
    const QString member = message.member();
    if (member != QLatin1String("Activate") && member != QLatin1String("SecondaryActivate")
        && member != QLatin1String("ContextMenu"))
        return;
    const QList<QVariant> args = message.arguments();
    if (args.size() != 2)
        return;
    StatusNotifierActivation::record(args.at(0).toInt(), args.at(1).toInt());
}

} // namespace

void StatusNotifierActivation::install()
{
    static std::once_flag once;
    std::call_once(once, [] { qDBusAddSpyHook(&spy); });
}

void StatusNotifierActivation::record(int x, int y)
{
    g_point.store((quint64(quint32(x)) << 32) | quint64(quint32(y)));
    g_count.fetch_add(1);
}

quint64 StatusNotifierActivation::count()
{
    return g_count.load();
}

std::optional<QPoint> StatusNotifierActivation::lastPoint()
{
    if (g_count.load() == 0)
        return std::nullopt;
    const quint64 packed = g_point.load();
    const int x = int(qint32(quint32(packed >> 32)));
    const int y = int(qint32(quint32(packed & 0xffffffffu)));
    if (x == 0 && y == 0)
        return std::nullopt;
    // The host speaks in the screen's pixels; Qt's coordinates are scaled by the pixel ratio.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QPoint(int(x / ratio), int(y / ratio));
}

} // namespace ui
