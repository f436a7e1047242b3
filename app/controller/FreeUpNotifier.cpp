/*
 * Delivers free-up notices through the desktop notification center and routes clicks on them back
 * to a stored handler. The notifier registers itself as the center's delegate for its whole life,
 * so the handler works only while the notifier exists and no other delegate has taken its place.
 */
#include "app/controller/FreeUpNotifier.h"

#include "platform/desktop/UserNotificationCenter.h"

namespace app {

namespace {

class SystemFreeUpNotifier final : public FreeUpNotifier, public platform::UserNotificationCenterDelegate {
public:
    explicit SystemFreeUpNotifier(std::function<void()> onClick) : m_onClick(std::move(onClick))
    {
        platform::UserNotificationCenter::defaultCenter().setDelegate(this);
    }
    ~SystemFreeUpNotifier() override
    {
        auto& center = platform::UserNotificationCenter::defaultCenter();
        // A newer notifier may have become the delegate meanwhile; clearing without this test
        // would cut off its clicks.
        if (center.delegate() == this)
            center.setDelegate(nullptr);
    }

    void notify(const QString& title, const QString& text) override
    {
        platform::UserNotification notice;
        // One notice at a time: a newer free-up replaces the one still shown.
        notice.identifier = QStringLiteral("memory-cleaned");
        notice.title = title;
        notice.informativeText = text;
        notice.category = QStringLiteral("x-virelle.memory");
        platform::UserNotificationCenter::defaultCenter().deliverNotification(notice);
    }

    void didActivateNotification(platform::UserNotificationCenter&, const platform::UserNotification&) override
    {
        // Whichever notice was activated runs the handler; calling an empty std::function would
        // throw.
        if (m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

std::shared_ptr<FreeUpNotifier> FreeUpNotifier::system(std::function<void()> onClick)
{
    return std::make_shared<SystemFreeUpNotifier>(std::move(onClick));
}

} // namespace app
