/*
 * Keeps a tray icon, its tooltip and its menu in step with memory readings. A reading sets text,
 * percent and state on m_view; pushIcon then turns the view and the look flags into a key, draws
 * or reuses a picture, and gives it to the tray only when it differs from the last. updateLook
 * derives those flags from m_background or, without one, from the application's appearance, so it
 * has to run before pushIcon when either changes. Clicks are played on m_view as a press and
 * release, while menu entries call the optional callbacks in Actions.
 */
#include "app/statusitem/StatusItemController.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLocale>
#include <QtDebug>

#include "app/panel/PanelPalette.h"
#include "app/statusitem/CircularProgressImageGenerator.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "foundation/text/ByteCountFormatterExtension.h"
#include "memory/figures/MemoryReading.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/StatusItem.h"
#include "platform/ui/app/StatusItemButton.h"
#include "platform/ui/app/TrayBackdrop.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/drawing/Image.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

using namespace foundation;
using namespace memory;
using namespace preferences;
using diskusage::DiskUsageLocalizable;
using styles::FigmaColor;
using styles::FigmaTextStyle;

namespace app {

namespace {

// "45.20" → "45.2", "45.00" → "45": the trailing zeros and a separator left bare. This runs every
// second, so by hand rather than through an expression.
QString withoutTrailingZeros(const QString& number)
{
    qsizetype end = number.size();
    // Expects a number with a fraction, so that the separator stops the loop: a bare "100" would
    // shrink to "1".
    while (end > 0 && number.at(end - 1) == u'0')
        --end;
    // The separator goes only if zeros were cut and left it last: "45.25" stays whole, "0.00"
    // becomes "0." and then "0".
    if (end < number.size() && end > 0 && (number.at(end - 1) == u'.' || number.at(end - 1) == u','))
        --end;
    return number.left(end);
}

} // namespace

bool StatusItemController::statusNotifierHostPresent()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

StatusItemController::StatusItemController(PreferencesModel& preferences, Actions actions, QString appDisplayName,
    std::optional<bool> menuOnTray, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_actions(std::move(actions)), m_appName(std::move(appDisplayName))
{
    // Until the tray's colour is seen, the desktop's colour scheme is the best guess.
    updateLook();
    // The look comes first because pushIcon reads the flags it sets. With a known tray background
    // those flags stay as they were and only the hint's colours follow the new appearance.
    connect(&ui::AppearanceMonitor::instance(), &ui::AppearanceMonitor::appearanceChanged, this, [this] {
        updateLook();
        pushIcon();
        updateHintLook();
    });
    // The item is a QObject child of this controller, and m_item is a QPointer that turns null if
    // the item is deleted earlier.
    m_item = new ui::StatusItem(ui::VariableStatusItemLength, this);
    updateHintLook();
    connect(
        m_item, &ui::StatusItem::trayBackgroundChanged, this, [this] { setTrayBackground(m_item->trayBackground()); });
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
    // The title stays empty until the first call of memoryFiguresChanged fills it in.
    m_infoItem = m_menu->addItemWithTitle(QString(), {});
    m_infoItem->setEnabled(false);
    m_menu->addSeparator();
    // Says what it does: a host that opens the menu on every click leaves this the way to the panel.
    m_openItem = m_menu->addItemWithTitle(DiskUsageLocalizable::openAppLabelWithAppName(m_appName), [this](QObject*) {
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
    // The free-up entry is refused while a purge runs; an empty isPurging counts as no purge. The
    // info line is refused at all times, matching its disabled state above.
    m_menu->setItemValidator([this](ui::MenuItem& item) {
        if (&item == m_freeItem)
            return !(m_actions.isPurging && m_actions.isPurging());
        return &item != m_infoItem;
    });
    // A value given by the caller wins over the host test, though value_or still evaluates its
    // argument, so the session bus is asked either way.
    if (menuOnTray.value_or(statusNotifierHostPresent())) {
        m_item->setMenu(m_menu.get());
    } else {
        m_item->button()->setSecondaryAction([this](QObject*) {
            m_view.press();
            m_view.release();
        });
    }
    // m_toolTip is left empty here, so the first reading's tip differs from it and replaces the
    // plain name.
    m_item->button()->setToolTip(m_appName);
    // The picture is set before the item is shown, so it doesn't appear without one.
    pushIcon();
    m_item->showNow();
}

StatusItemController::~StatusItemController()
{
    // m_menu is destroyed with the members, before the QObject base deletes its child item. The
    // item must let go of the menu pointer first or it would outlive the menu it points to.
    if (m_item)
        m_item->setMenu(nullptr);
}

void StatusItemController::setTrayBackground(std::optional<QColor> background)
{
    m_background = background;
    updateLook();
    pushIcon();
}

void StatusItemController::setDarkTray(bool dark)
{
    // The grey goes through the same contrast test as a sampled colour, so isDarkTray reports the
    // outcome of that test rather than this argument.
    setTrayBackground(dark ? QColor(0x20, 0x20, 0x20) : QColor(0xee, 0xee, 0xee));
}

void StatusItemController::updateHintLook()
{
    if (!m_item)
        return;
    // The hint by the icon wears the panel's face and colours, in the look of the moment.
    const ui::Appearance look = ui::Appearance::application();
    ui::StatusItem::HintLook hint;
    hint.font = FigmaTextStyle(FigmaTextStyle::caption1).font().qfont();
    hint.background = PanelPalette::color(FigmaColor::popup_fill).toQColor(look);
    hint.text = PanelPalette::color(FigmaColor::text_1).toQColor(look);
    hint.border = PanelPalette::color(FigmaColor::stroke_1).toQColor(look);
    // The hint's background is made opaque whatever alpha the palette's fill has.
    hint.background.setAlpha(255);
    m_item->setHintLook(hint);
}

void StatusItemController::updateLook()
{
    m_view.setBackdrop(m_background);
    // Without a known background no contrast can be computed, so the function ends here with
    // outline and pure ink both on.
    if (!m_background) {
        // Black or white in an outline of the other: one of the two stands out from any tray.
        m_darkTray = ui::Appearance::application().isDark();
        m_halo = true;
        m_pure = true;
        return;
    }
    const QColor light = CircularProgressImageGenerator(true).progressColor;
    const QColor dark = CircularProgressImageGenerator(false).progressColor;
    const double onLight = ui::TrayBackdrop::contrast(light, *m_background);
    const double onDark = ui::TrayBackdrop::contrast(dark, *m_background);
    // The tray counts as dark when the light shade contrasts more with it; a tie counts as light.
    m_darkTray = onLight > onDark;
    m_halo = false;
    // A mid-grey tray where neither of the design's shades stands out enough: pure black or
    // white, the better of the two.
    m_pure = std::max(onLight, onDark) < kMinimumContrast;
    // The choice is made again for white against black, since the winner among the design's shades
    // need not be the winner here.
    if (m_pure)
        m_darkTray = ui::TrayBackdrop::contrast(Qt::white, *m_background)
            > ui::TrayBackdrop::contrast(Qt::black, *m_background);
}

bool StatusItemController::pushIcon()
{
    // The key has to cover all that changes the picture, because an equal key ends the call before
    // any drawing. Returns true only when a new picture was taken over.
    const QString key = m_view.pictureKey(kIconPixels, m_darkTray, m_halo, m_pure);
    if (key == m_lastKey)
        return false;
    m_lastKey = key;
    auto cached = m_pictures.find(key);
    if (cached == m_pictures.end()) {
        // At 16 kept pictures the whole map is emptied, so the next one starts it again at size 1.
        // m_lastIcon holds its own QImage and isn't affected.
        if (m_pictures.size() >= kKeptPictures)
            m_pictures.clear();
        cached = m_pictures.emplace(key, m_view.render(kIconPixels, m_darkTray, m_halo, m_pure)).first;
    }
    const QImage icon = cached->second;
    // Two different keys can still draw the same pixels. The new key is already stored by then, so
    // the next call with it stops at the first test.
    if (icon == m_lastIcon)
        return false;
    m_lastIcon = icon;
    ++m_pushes;
    if (m_item) {
        // 64 / 22.0 is about 2.91; the cast and the floating-point divisor keep the fraction that
        // integer division would drop.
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
    // Without a size type the view keeps the one it had, while its text has already been replaced.
    if (title.sizeType)
        m_view.setTextSizeType(*title.sizeType);
    m_view.setUsedPercent(reading.usedFraction());
    m_view.setStale(stale);
    // Ends the cleaning state that purgeStarted set.
    m_view.setViewState(MenuBarView::ViewState::Usage);

    QLocale locale;
    // A fraction of 0.452 gives "45.20" with the locale's separator, then "45.2", then "45.2%".
    const QString percent
        = withoutTrailingZeros(locale.toString(reading.usedFraction() * 100.0, 'f', 2)) + QLatin1Char('%');
    const QString total = ByteCountFormatterExtension::localizedSizeFromCountStyle(
        quint64(reading.totalBytes()), ByteCountFormatter::CountStyle::Memory);
    m_infoItem->setTitle(PanelWindowContextualMenuLocalizable::memoryInfoMenuItemTitle(percent, total));

    QString tip = PanelWindowLocalizable::statusItemTooltip(
        m_appName, StatusItemTitle::sizeText(reading.usedBytes()), StatusItemTitle::sizeText(reading.freeBytes()));
    // A percent in the ring says what it counts here; a size is on the lines above with its unit.
    const qint64 mode = m_preferences.visionIndex()->value();
    // Modes 1 and 2 are the percent modes of StatusItemTitle::forMode. Their text can be padded,
    // as in " 7%", so it is trimmed before it goes into the sentence.
    if (mode == 1 || mode == 2)
        tip += QLatin1Char('\n') + (mode == 1 ? tr("%1 used") : tr("%1 free")).arg(title.text.trimmed());
    if (stale)
        tip += QStringLiteral("\n(%1)").arg(tr("figures not updated"));
    // The tray is told only when the text really changed, as readings arrive far more often than
    // the tip differs.
    if (tip != m_toolTip) {
        m_toolTip = tip;
        if (m_item)
            m_item->button()->setToolTip(tip);
    }
    // Comes after all the setters above, so one call draws their combined result.
    pushIcon();
}

void StatusItemController::purgeStarted()
{
    // The view stays in this state until the next memoryFiguresChanged puts it back to usage.
    m_view.setViewState(MenuBarView::ViewState::Cleaning);
    pushIcon();
}

} // namespace app
