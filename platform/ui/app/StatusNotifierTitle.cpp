#include "platform/ui/app/StatusNotifierTitle.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <typeinfo>
#include <vector>

// QtDBus calls the hooks added here with every method call that comes in, on the main thread and
// before the call is handed to its object.
void qDBusAddSpyHook(void (*)(const QDBusMessage&));

namespace ui {

namespace {

const QString kItemPath = QStringLiteral("/StatusNotifierItem");

QString& titleText()
{
    static QString text;
    return text;
}

// For each call to the item, in the order they came in: whether it reads properties.
std::deque<bool>& pendingCalls()
{
    static std::deque<bool> calls;
    return calls;
}

// Runs the item's property reads with the title as the application name.
class PropertyReadFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the calls QtDBus hands to the object; a queued signal is a meta-call too.
        if (event->type() != QEvent::MetaCall || std::strcmp(typeid(*event).name(), "24QDBusActivateObjectEvent") != 0)
            return false;
        auto& calls = pendingCalls();
        if (calls.empty())
            return false;
        const bool readsProperties = calls.front();
        calls.pop_front();
        if (!readsProperties || titleText().isEmpty())
            return false;
        // Nobody hears of the swap: the accessibility bridge, for one, takes a changed name as
        // the application's new one.
        const QSignalBlocker quiet(QCoreApplication::instance());
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(titleText());
        watched->event(event);
        QCoreApplication::setApplicationName(name);
        return true;
    }
};

PropertyReadFilter& filter()
{
    static PropertyReadFilter* instance = new PropertyReadFilter;
    return *instance;
}

std::vector<QPointer<QObject>>& watchedItems()
{
    static std::vector<QPointer<QObject>> items;
    return items;
}

// Qt's items sit on connections of their own, named after the item's bus name.
void watchItems()
{
    auto& items = watchedItems();
    for (int n = 1; n <= 16; ++n) {
        const QString name
            = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(n);
        const QDBusConnection connection(name);
        if (!connection.isConnected())
            continue;
        QObject* item = connection.objectRegisteredAt(kItemPath);
        if (!item || std::find(items.begin(), items.end(), item) != items.end())
            continue;
        item->installEventFilter(&filter());
        items.emplace_back(item);
    }
}

void spy(const QDBusMessage& message)
{
    if (message.type() != QDBusMessage::MethodCallMessage || message.path() != kItemPath)
        return;
    watchItems();
    auto& calls = pendingCalls();
    // Calls to an item of another connection never reach a watched object: keep the list short.
    if (calls.size() >= 64)
        calls.pop_front();
    calls.push_back(message.interface() == QLatin1String("org.freedesktop.DBus.Properties"));
}

} // namespace

void StatusNotifierTitle::install(const QString& title)
{
    titleText() = title;
    static std::once_flag once;
    std::call_once(once, [] { qDBusAddSpyHook(&spy); });
}

QString StatusNotifierTitle::title()
{
    return titleText();
}

} // namespace ui
