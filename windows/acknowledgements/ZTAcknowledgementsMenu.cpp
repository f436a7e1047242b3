/*
 * Builds the menu item that leads to the acknowledgements document, places it in a menu and opens
 * the document when it is chosen. Both ways of adding it first check that the menu does not hold
 * the item yet, then ask makeMenuItem for one, which gives nothing when the document is missing.
 * The item's action goes through the shared instance, so an opener set there also serves menu
 * clicks. The file is looked up again on opening, so it may have gone since the item was made.
 */
#include "windows/acknowledgements/ZTAcknowledgementsMenu.h"

#include "foundation/text/LocalizationManager.h"
#include "platform/core/Bundle.h"
#include "platform/core/Paths.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace foundation;
using namespace styles;

namespace windows {

namespace {

// An empty path means no override and the bundle's file is used.
QString& fileOverride()
{
    static QString path;
    return path;
}

} // namespace

ZTAcknowledgementsMenu& ZTAcknowledgementsMenu::shared()
{
    // Allocated once and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static ZTAcknowledgementsMenu* menu = new ZTAcknowledgementsMenu;
    return *menu;
}

void ZTAcknowledgementsMenu::setFileOverride(const QString& path)
{
    fileOverride() = path;
}

std::optional<QUrl> ZTAcknowledgementsMenu::acknowledgementsFileURL()
{
    const QString path = fileOverride().isEmpty()
        ? platform::Bundle::main().pathForResource(QStringLiteral("Acknowledgements"), QStringLiteral("html"))
        : fileOverride();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

std::unique_ptr<ui::MenuItem> ZTAcknowledgementsMenu::makeMenuItem()
{
    if (!acknowledgementsFileURL())
        return nullptr;
    const auto& module = ZTCommonCocoaControlsBundle::module();
    // Falls back to the main bundle when the controls module is not found.
    const QString title = LocalizationManager::shared().localizedString(QStringLiteral("Acknowledgements"),
        QStringLiteral("AcknowledgementsLocalizable"), module ? *module : platform::Bundle::main(),
        QStringLiteral("Acknowledgements"));
    auto item = std::make_unique<ui::MenuItem>(
        title, [](QObject*) { ZTAcknowledgementsMenu::shared().openAcknowledgements(); });
    item->setObjectName(QString::fromLatin1(kMenuItemIdentifier));
    return item;
}

// The registered help menu counts only if it hangs directly under this main menu. Otherwise the
// last item with a submenu is taken, and null is returned when there is none.
ui::Menu* ZTAcknowledgementsMenu::helpMenu(const ui::Menu& mainMenu)
{
    ui::Menu* registered = ui::Application::exists() ? ui::Application::shared().helpMenu() : nullptr;
    ui::Menu* last = nullptr;
    for (ui::MenuItem* item : mainMenu.items()) {
        if (!item->submenu())
            continue;
        if (item->submenu() == registered)
            return registered;
        last = item->submenu();
    }
    return last;
}

bool ZTAcknowledgementsMenu::containsItem(const ui::Menu& menu)
{
    for (ui::MenuItem* item : menu.items()) {
        // Compares the object name because the title changes with the language.
        if (item->objectName() == QLatin1String(kMenuItemIdentifier))
            return true;
    }
    return false;
}

void ZTAcknowledgementsMenu::addToHelpMenuOf(ui::Menu& mainMenu)
{
    ui::Menu* help = helpMenu(mainMenu);
    if (!help || containsItem(*help))
        return;
    auto item = makeMenuItem();
    if (!item)
        return;
    const auto& items = help->items();
    // Walks back over hidden items to the last visible one and adds a separator unless that is one
    // already. A menu with no visible items gets no separator. The loop ends there, so the list is
    // not walked further after addItem has changed the menu.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->isHidden())
            continue;
        if (!(*it)->isSeparatorItem())
            help->addItem(ui::MenuItem::separatorItem());
        break;
    }
    help->addItem(std::move(item));
}

// Does nothing when the anchor belongs to no menu.
void ZTAcknowledgementsMenu::addAfter(ui::MenuItem& anchor)
{
    ui::Menu* menu = anchor.menu();
    if (!menu || containsItem(*menu))
        return;
    auto item = makeMenuItem();
    if (!item)
        return;
    menu->insertItem(std::move(item), menu->indexOfItem(&anchor) + 1);
}

bool ZTAcknowledgementsMenu::openAcknowledgements()
{
    const auto source = acknowledgementsFileURL();
    if (!source)
        return false;
    const auto folder = platform::Paths::makeTemporaryDirectory(QStringLiteral("acknowledgements"));
    if (!folder)
        return false;
    // Keeps the source's file name, and with it the html extension.
    const QString destination = QDir(folder.value()).filePath(QFileInfo(source->toLocalFile()).fileName());
    if (!QFile::copy(source->toLocalFile(), destination))
        return false;
    // Set after copying, since the copy has to be written first. If this fails the document is not
    // opened, so a writable copy is never shown.
    if (!QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return false;
    const QUrl url = QUrl::fromLocalFile(destination);
    return m_opener ? m_opener(url) : platform::Workspace::shared().openURL(url);
}

} // namespace windows
