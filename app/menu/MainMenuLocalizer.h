#pragma once

#include "platform/core/Bundle.h"

#include <QSet>
#include <QString>

#include <functional>

namespace ui {
class Menu;
class MenuItem;
} // namespace ui

namespace app {

// Retitles main-menu items, written in the development language, from the table
// "ZTMainMenuLocalizable" of the menu bundle, putting the application's name where a title says
// "AppName" (translations carry "%@" there). Titles the table does not know go to the caller's
// block. Keeps no reference to the menu.
class MainMenuLocalizer {
public:
    using ItemBlock = std::function<void(ui::MenuItem&)>;
    static QString tableName() { return QStringLiteral("ZTMainMenuLocalizable"); }

    explicit MainMenuLocalizer(QString appName);
    // `developmentRegion` empty = the main bundle's CFBundleDevelopmentRegion, else "en".
    MainMenuLocalizer(QString appName, platform::Bundle menuBundle, QString developmentRegion);

    const QString& appName() const { return m_appName; }
    const QSet<QString>& localizedKeys() const { return m_locelizedStrings; }

    void localize(ui::Menu& menu, ItemBlock customItemsLocalizationBlock);

private:
    void loadLocalizedKeys(QString developmentRegion);
    void localizeItems(ui::Menu& menu);

    QString m_appName;
    platform::Bundle m_bundle;
    ItemBlock m_customItemsLocalizationBlock;
    QSet<QString> m_locelizedStrings;
};

} // namespace app
