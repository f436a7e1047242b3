#include "app/statusitem/StatusItemController.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLocale>
#include <QRegularExpression>
#include <QtDebug>

#include "foundation/text/ByteCountFormatterExtension.h"
#include "memory/figures/MemoryReading.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/StatusItem.h"
#include "platform/ui/app/StatusItemButton.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/drawing/Image.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"
#include "preferences/strings/PanelWindowLocalizable.h"

using namespace foundation;
using namespace memory;
using namespace preferences;

namespace app {

bool StatusItemController::statusNotifierHostPresent()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

StatusItemController::StatusItemController(PreferencesModel& preferences, Actions actions, QString appDisplayName,
    std::optional<bool> menuOnTray, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_actions(std::move(actions)), m_appName(std::move(appDisplayName))
{
    // The tray sits on the desktop's panel, whose shade follows the desktop's colour scheme.
    m_darkTray = ui::Appearance::application().isDark();
    connect(&ui::AppearanceMonitor::instance(), &ui::AppearanceMonitor::appearanceChanged, this,
        [this](ui::Appearance appearance) { setDarkTray(appearance.isDark()); });
    m_item = new ui::StatusItem(ui::VariableStatusItemLength, this);
    if (!ui::StatusItem::isAvailable())
        qWarning("StatusItemController: no tray host is there yet; the icon shows once one appears");
    m_view.setAction([this] {
        if (m_actions.togglePanel)
            m_actions.togglePanel();
    });
    m_item->button()->setAction([this](QObject*) {
        m_view.press();
        m_view.release();
    });

    m_menu = std::make_unique<ui::Menu>();
    m_infoItem = m_menu->addItemWithTitle(QString(), {});
    m_infoItem->setEnabled(false);
    m_menu->addSeparator();
    m_menu->addItemWithTitle(m_appName, [this](QObject*) {
        if (m_actions.openPanel)
            m_actions.openPanel();
    });
    m_freeItem
        = m_menu->addItemWithTitle(PanelWindowContextualMenuLocalizable::cleanMemoryMenuItemTitle(), [this](QObject*) {
              if (m_actions.freeUp)
                  m_actions.freeUp();
          });
    m_menu->addItemWithTitle(PanelWindowContextualMenuLocalizable::settingsMenuItemTitle(), [this](QObject*) {
        if (m_actions.preferences)
            m_actions.preferences();
    });
    m_menu->addSeparator();
    m_menu->addItemWithTitle(PanelWindowContextualMenuLocalizable::quitMenuItemTitle(), [this](QObject*) {
        if (m_actions.quit)
            m_actions.quit();
    });
    m_menu->setItemValidator([this](ui::MenuItem& item) {
        if (&item == m_freeItem)
            return !(m_actions.isPurging && m_actions.isPurging());
        return &item != m_infoItem;
    });
    if (menuOnTray.value_or(statusNotifierHostPresent())) {
        m_item->setMenu(m_menu.get());
    } else {
        m_item->button()->setSecondaryAction([this](QObject*) {
            m_view.press();
            m_view.release();
        });
    }
    m_item->button()->setToolTip(m_appName);
    pushIcon();
    m_item->showNow();
}

StatusItemController::~StatusItemController()
{
    if (m_item)
        m_item->setMenu(nullptr);
}

void StatusItemController::setDarkTray(bool dark)
{
    m_darkTray = dark;
    pushIcon();
}

bool StatusItemController::pushIcon()
{
    const QString key = m_view.pictureKey(kIconPixels, m_darkTray);
    if (key == m_lastKey)
        return false;
    m_lastKey = key;
    auto cached = m_pictures.find(key);
    if (cached == m_pictures.end()) {
        if (m_pictures.size() >= kKeptPictures)
            m_pictures.clear();
        cached = m_pictures.emplace(key, m_view.render(kIconPixels, m_darkTray)).first;
    }
    const QImage icon = cached->second;
    if (icon == m_lastIcon)
        return false;
    m_lastIcon = icon;
    ++m_pushes;
    if (m_item) {
        m_item->button()->setImage(ui::Image::fromQImage(icon, double(kIconPixels) / 22.0));
        m_item->setNeedsDisplay();
    }
    return true;
}

QString StatusItemController::memoryInfoTitle() const
{
    return m_infoItem ? m_infoItem->title() : QString();
}

void StatusItemController::memoryFiguresChanged(const MemoryReading& reading, bool stale)
{
    const StatusItemTitle title = StatusItemTitle::forMode(m_preferences.visionIndex()->value(), reading);
    m_view.setText(title.text);
    if (title.sizeType)
        m_view.setTextSizeType(*title.sizeType);
    m_view.setUsedPercent(reading.usedFraction());
    m_view.setStale(stale);
    m_view.setViewState(MenuBarView::ViewState::Usage);

    QLocale locale;
    // Compiled once: this runs every second.
    static const QRegularExpression trailingZeros(QStringLiteral("[.,]?0+$"));
    const QString percent
        = locale.toString(reading.usedFraction() * 100.0, 'f', 2).remove(trailingZeros) + QLatin1Char('%');
    const QString total = ByteCountFormatterExtension::localizedSizeFromCountStyle(
        quint64(reading.totalBytes()), ByteCountFormatter::CountStyle::Memory);
    m_infoItem->setTitle(PanelWindowContextualMenuLocalizable::memoryInfoMenuItemTitle(percent, total));

    QString tip = PanelWindowLocalizable::statusItemTooltip(
        m_appName, StatusItemTitle::sizeText(reading.usedBytes()), StatusItemTitle::sizeText(reading.freeBytes()));
    if (stale)
        tip += QStringLiteral("\n(%1)").arg(tr("figures not updated"));
    if (tip != m_toolTip) {
        m_toolTip = tip;
        if (m_item)
            m_item->button()->setToolTip(tip);
    }
    pushIcon();
}

void StatusItemController::purgeStarted()
{
    m_view.setViewState(MenuBarView::ViewState::Cleaning);
    pushIcon();
}

} // namespace app
