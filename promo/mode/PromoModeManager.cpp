#include "promo/mode/PromoModeManager.h"

#include "controls/views/ColoredView.h"
#include "controls/windows/UpdateTo10000Manager.h"
#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Alert.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/views/EventMonitor.h"
#include "promo/feeds/PromoServerSettings.h"

using namespace controls;

namespace promo {

PromoModeManager::PromoModeManager(Services services) : m_services(std::move(services))
{
    m_updateTo10000 = std::make_unique<UpdateTo10000Manager>(m_keysPrefix, &store());
}

PromoModeManager::~PromoModeManager()
{
    if (m_keyMonitor)
        ui::EventMonitor::removeMonitor(m_keyMonitor);
}

PromoModeManager& PromoModeManager::shared()
{
    static PromoModeManager* manager = new PromoModeManager(Services());
    return *manager;
}

platform::UserDefaults& PromoModeManager::store() const
{
    return m_services.store ? *m_services.store : platform::UserDefaults::standard();
}

bool PromoModeManager::isTestMode() const
{
    return store().object(QString::fromLatin1(kTestModeKey)).isValid();
}

void PromoModeManager::addShortcutsTo(ui::Menu& menu)
{
    const struct {
        const char* title;
        const char* key;
        std::function<void()> action;
    } items[] = {
        {"Promo Test Mode", "t", [this] { onTestModeStateChange(); }},
        {"Reset Promo Data", "r", [this] { resetTestModeData(); }},
    };
    for (const auto& entry : items) {
        auto action = entry.action;
        auto item = std::make_unique<ui::MenuItem>(
            QString::fromLatin1(entry.title), [action](QObject*) { action(); }, QString::fromLatin1(entry.key));
        item->setKeyEquivalentModifierMask(kChord);
        item->setHidden(true);
        menu.addItem(std::move(item));
    }
    startKeyMonitor();
}

void PromoModeManager::startKeyMonitor()
{
    if (m_keyMonitor)
        return;
    std::weak_ptr<int> alive = m_alive;
    m_keyMonitor = ui::EventMonitor::addLocalMonitor(
        ui::eventMaskFor(ui::EventType::KeyDown), [this, alive](const ui::Event& event) {
            if (!alive.lock())
                return &event;
            return handleKeyDown(event) ? static_cast<const ui::Event*>(nullptr) : &event;
        });
}

bool PromoModeManager::handleKeyDown(const ui::Event& event)
{
    if ((event.modifierFlags() & kChordMask) != kChord)
        return false;
    const QString key = event.charactersIgnoringModifiers().toLower();
    if (event.keyCode() == kKeyT || key == QLatin1String("t")) {
        switchTestModeTo(!isTestMode());
        return true;
    }
    if (event.keyCode() == kKeyR || key == QLatin1String("r")) {
        if (isTestMode()) {
            removePromoData();
            if (m_services.terminate)
                m_services.terminate();
            else if (ui::Application::exists())
                ui::Application::shared().terminate();
        }
        return true;
    }
    return false;
}

void PromoModeManager::switchTestModeTo(bool on)
{
    if (on == isTestMode())
        return;
    if (on)
        store().setString(QStringLiteral("TestMode"), QString::fromLatin1(kTestModeKey));
    else
        store().removeObject(QString::fromLatin1(kTestModeKey));
    removePromoData();
    const QString message = on ? QStringLiteral("Test mode turned on") : QStringLiteral("Test mode turned off");
    const QString informative = QStringLiteral("Application will be closed to apply changes");
    if (m_services.alert) {
        m_services.alert(message, informative);
    } else {
        ui::Alert alert;
        alert.setMessageText(message);
        alert.setInformativeText(informative);
        alert.runModal();
    }
    if (m_services.terminate)
        m_services.terminate();
    else if (ui::Application::exists())
        ui::Application::shared().terminate();
}

void PromoModeManager::resetTestModeData()
{
    if (!isTestMode())
        return;
    removePromoData();
    if (m_services.terminate)
        m_services.terminate();
    else if (ui::Application::exists())
        ui::Application::shared().terminate();
}

void PromoModeManager::removePromoData()
{
    for (const QString& key : store().dictionaryRepresentation().keys()) {
        if (key.startsWith(m_keysPrefix))
            store().removeObject(key);
    }
    m_updateTo10000->reset();
}

QUrl PromoModeManager::updateURLAccordingToTestModeStateWithUrl(const QUrl& url) const
{
    if (!isTestMode())
        return url;
    PromoServerSettings server = PromoServerSettings::fromBundle();
    const QString host = m_services.downloadHost.isEmpty() ? server.downloadHost : m_services.downloadHost;
    const QString folder = m_services.downloadHost.isEmpty() ? server.supportFolder : m_services.supportFolder;
    if (host.isEmpty())
        return url;
    const QString plain = host + QLatin1Char('/') + folder;
    const QString beta = host + QStringLiteral("/beta/") + folder;
    QString text = url.toString(QUrl::FullyEncoded);
    text.replace(plain, beta);
    const QUrl result(text, QUrl::StrictMode);
    return result.isValid() ? result : url;
}

std::optional<QString> PromoModeManager::feedURLBaseStirng() const
{
    const QString text = m_services.feedURLBase.isEmpty()
        ? platform::Bundle::main().infoValue(QStringLiteral("SUFeedURL")).toString().trimmed()
        : m_services.feedURLBase;
    if (text.isEmpty() || !QUrl(text, QUrl::StrictMode).isValid() || QUrl(text).host().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> PromoModeManager::feedURLStirng() const
{
    const auto base = feedURLBaseStirng();
    if (!base)
        return std::nullopt;
    if (isTestMode() && m_updateTo10000->isEnabled()) {
        if (const auto mapped = m_updateTo10000->mappedURLFor(*base))
            return mapped;
    }
    return updateURLAccordingToTestModeStateWithUrl(QUrl(*base)).toString(QUrl::FullyEncoded);
}

void PromoModeManager::addUpdateTo10000MenuItemBelow(ui::MenuItem* item)
{
    if (isTestMode() && feedURLBaseStirng())
        m_updateTo10000->addMenuItemBelow(item);
}

void PromoModeManager::addIfNeedTestModeBadgeTo(ui::View* view) const
{
    if (!view || !isTestMode())
        return;
    const ui::Rect bounds = view->bounds();
    auto* badge = new ColoredView(ui::Rect(bounds.size.width - 22 - 4, bounds.size.height - 22 - 4, 4, 4));
    badge->setBackgroundColor(ui::Color::fromRGBA(211 / 255.0, 211 / 255.0, 211 / 255.0, 1));
    badge->setCornerRadius(2);
    badge->setAutoresizingMask(ui::View::MinXMargin | ui::View::MinYMargin);
    badge->setObjectName(QStringLiteral("PromoTestModeBadge"));
    view->addSubview(badge);
}

} // namespace promo
