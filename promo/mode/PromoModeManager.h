#pragma once

#include "platform/ui/views/EventMonitor.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class UserDefaults;
}

namespace ui {
class Menu;
class MenuItem;
class View;
class Event;
} // namespace ui

namespace controls {
class UpdateTo10000Manager;
}

namespace promo {

// The hidden test mode for the people who prepare feeds: switched with Ctrl+Meta+Shift+T (the
// layer's Command+Control+Shift), kept in the user defaults, applied at the next start. While on,
// the update feed reads the server's beta tree and a second chord wipes the promotion state.
class PromoModeManager {
public:
    static constexpr const char* kTestModeKey = "IsPromoTestModeTurnedOnKey";
    static constexpr unsigned kChord = (1u << 17) | (1u << 18) | (1u << 20); // Shift, Control, Command
    static constexpr unsigned kChordMask = (1u << 17) | (1u << 18) | (1u << 19) | (1u << 20);
    static constexpr int kKeyT = 17;
    static constexpr int kKeyR = 15;

    struct Services {
        platform::UserDefaults* store = nullptr; // the standard store when null
        std::function<void(const QString& message, const QString& informative)> alert; // a modal alert when empty
        std::function<void()> terminate; // ends the application when empty
        QString downloadHost; // the promotion server's host and folder; the bundle's when empty
        QString supportFolder;
        QString feedURLBase; // the bundle's SUFeedURL when empty
    };

    explicit PromoModeManager(Services services);
    ~PromoModeManager();
    static PromoModeManager& shared();

    const QString& keysPrefix() const { return m_keysPrefix; }
    void configWithKeysPrefix(const QString& prefix) { m_keysPrefix = prefix; }
    controls::UpdateTo10000Manager& updateTo10000Manager() const { return *m_updateTo10000; }

    void addShortcutsTo(ui::Menu& menu);
    void addUpdateTo10000MenuItemBelow(ui::MenuItem* item);
    void startKeyMonitor();
    // What the key monitor does with one key-down; false: the event goes on.
    bool handleKeyDown(const ui::Event& event);

    bool isTestMode() const;
    void switchTestModeTo(bool on);
    void onTestModeStateChange() { switchTestModeTo(!isTestMode()); }
    void resetTestModeData();
    void removePromoData();

    QUrl updateURLAccordingToTestModeStateWithUrl(const QUrl& url) const;
    std::optional<QString> feedURLBaseStirng() const;
    std::optional<QString> feedURLStirng() const;
    void addIfNeedTestModeBadgeTo(ui::View* view) const;

private:
    platform::UserDefaults& store() const;

    QString m_keysPrefix = QStringLiteral("PROMO_MANAGER");
    Services m_services;
    std::unique_ptr<controls::UpdateTo10000Manager> m_updateTo10000;
    std::shared_ptr<ui::EventMonitor::Token> m_keyMonitor;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace promo
