#include "app/menu/MainMenuLocalizer.h"

#include "app/menu/LocalizedMenuBundle.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/StringFormatter.h"
#include "platform/core/FileManager.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"


using namespace foundation;

namespace app {

MainMenuLocalizer::MainMenuLocalizer(QString appName)
    : MainMenuLocalizer(std::move(appName), LocalizedMenuBundle::module(), QString())
{
}

MainMenuLocalizer::MainMenuLocalizer(QString appName, platform::Bundle menuBundle, QString developmentRegion)
    : m_appName(std::move(appName)), m_bundle(std::move(menuBundle))
{
    loadLocalizedKeys(std::move(developmentRegion));
}

void MainMenuLocalizer::loadLocalizedKeys(QString region)
{
    if (region.isEmpty()) {
        const QVariant stored = platform::Bundle::main().infoValue(QStringLiteral("CFBundleDevelopmentRegion"));
        region = stored.typeId() == QMetaType::QString ? stored.toString() : QStringLiteral("en");
    }
    if (!m_bundle.isValid() || region.contains(QLatin1Char('/')) || region.startsWith(QLatin1Char('.')))
        return;
    auto tablePath = [&](const QString& r) {
        return m_bundle.resourcePath() + QLatin1Char('/') + r + QStringLiteral(".lproj/") + tableName()
            + QStringLiteral(".strings");
    };
    QString path = tablePath(region);
    if (!platform::FileManager::exists(path) && region == QLatin1String("English"))
        path = tablePath(QStringLiteral("en"));
    const platform::Result<QString> text = platform::FileManager::readText(path);
    if (!text)
        return;

    // The first quoted run of letters, full stops, spaces and slashes on a line is its key.
    const auto keyCharacter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'.' || c == u' ' || c == u'/';
    };
    for (const QString& line : text.value().split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1String("/*")))
            continue;
        for (qsizetype open = line.indexOf(u'"'); open >= 0; open = line.indexOf(u'"', open + 1)) {
            qsizetype close = open + 1;
            while (close < line.size() && keyCharacter(line.at(close)))
                ++close;
            if (close < line.size() && line.at(close) == u'"') {
                m_locelizedStrings.insert(line.mid(open + 1, close - open - 1));
                break;
            }
        }
    }
}

void MainMenuLocalizer::localize(ui::Menu& menu, ItemBlock customItemsLocalizationBlock)
{
    m_customItemsLocalizationBlock = std::move(customItemsLocalizationBlock);
    localizeItems(menu);
}

void MainMenuLocalizer::localizeItems(ui::Menu& menu)
{
    // A copy: a block may change the menu.
    const std::vector<ui::MenuItem*> items = menu.items();
    for (ui::MenuItem* item : items) {
        const QString title = item->title();
        if (title.isEmpty())
            continue;
        if (m_locelizedStrings.contains(title)) {
            QString text = LocalizationManager::shared().localizedString(title, tableName(), m_bundle, title);
            if (title.contains(QLatin1String("AppName")))
                text = StringFormatter::format(text, {m_appName});
            item->setTitle(text);
            if (ui::Menu* submenu = item->submenu())
                submenu->setTitle(text);
        } else if (m_customItemsLocalizationBlock) {
            m_customItemsLocalizationBlock(*item);
        }
        if (ui::Menu* submenu = item->submenu())
            localizeItems(*submenu);
    }
}

} // namespace app
