#include "platform/ui/app/StatusItem.h"

#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/StatusNotifierActivation.h"
#include "platform/ui/app/StatusNotifierTitle.h"
#include "platform/ui/app/TrayBackdrop.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

// The picture scaled to fit a square of `side` pixels, centred, aspect kept.
QImage fitToSquare(QImage source, int side)
{
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return square;
    // Pixels in, pixels out: a picture drawn at a higher pixel ratio would otherwise land at
    // its point size, a third of the square.
    source.setDevicePixelRatio(1.0);
    const QImage scaled = source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&square);
    p.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    return square;
}

QImage renderTitle(const QString& title, QFont font, const QColor& color, int height)
{
    font.setPixelSize(std::max(8, int(height * 0.8)));
    const QFontMetrics metrics(font);
    const int width = std::max(1, metrics.horizontalAdvance(title));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, title);
    return image;
}

// Calls back after the watched widget painted while a window other than the root holds it:
// the tray embedded it, so its picture is on the tray (a paint before that draws nowhere seen).
class EmbeddedPaintWatch : public QObject {
public:
    EmbeddedPaintWatch(QWidget* widget, std::function<void()> painted) : QObject(widget), m_painted(std::move(painted))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !m_painted || !isEmbedded(static_cast<QWidget*>(watched)))
            return false;
        // After this paint the backing store goes to the server; the callback comes after that.
        auto painted = std::move(m_painted);
        m_painted = nullptr;
        watched->removeEventFilter(this);
        platform::dispatch::main().asyncAfterWaitingEvents(std::move(painted));
        return false;
    }

private:
    static bool isEmbedded(QWidget* widget)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection() || !widget->internalWinId())
            return false;
        xcb_connection_t* c = x11->connection();
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(widget->internalWinId())), nullptr);
        if (!tree)
            return false;
        const bool embedded = tree->parent != XCB_NONE && tree->parent != tree->root;
        std::free(tree);
        return embedded;
    }

    std::function<void()> m_painted;
};

// Hands the embedded widget's hint requests to the item, in place of Qt's tooltip.
class HintRequestFilter : public QObject {
public:
    HintRequestFilter(QObject* parent, std::function<bool(QEvent*)> handle)
        : QObject(parent), m_handle(std::move(handle))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override { return m_handle(event); }

private:
    std::function<bool(QEvent*)> m_handle;
};

} // namespace

StatusItem::StatusItem(double length, QObject* parent)
    : QObject(parent), m_length(length), m_button(new StatusItemButton(this)), m_tray(new QSystemTrayIcon(this))
{
    connect(m_button, &StatusItemButton::appearanceChanged, this, &StatusItem::setNeedsDisplay);
    // A tip that changes every second draws no picture.
    connect(m_button, &StatusItemButton::toolTipChanged, this, &StatusItem::pushToolTip);
    connect(m_tray, &QSystemTrayIcon::activated, this, &StatusItem::onActivated);
    StatusNotifierActivation::install();
    // A host shows the program's name for the item, not the identifier the desktop matches by.
    StatusNotifierTitle::install(QGuiApplication::applicationDisplayName());
    // The tray's colour is looked at soon after the icon docks, again a little later (some trays
    // paint their background after embedding), and whenever the slot moves; between those only
    // the slot's geometry is compared.
    m_sampleTimer = new QTimer(this);
    m_sampleTimer->setSingleShot(true);
    connect(m_sampleTimer, &QTimer::timeout, this, [this] {
        static constexpr int kSteps[] = {300, 1500, 5000};
        const QRect slot = m_tray->geometry();
        if (slot != m_sampledGeometry) {
            m_sampledGeometry = slot;
            m_sampleStep = 0;
        }
        if (m_sampleStep < int(std::size(kSteps))) {
            sampleTrayBackground();
            m_sampleTimer->start(kSteps[m_sampleStep++]);
        } else {
            m_sampleTimer->start(kGeometryCheckMilliseconds);
        }
    });
    connect(qGuiApp, &QGuiApplication::paletteChanged, this, [this] {
        m_sampleStep = 0;
        m_sampleTimer->start(300);
    });
    setNeedsDisplay();
}

void StatusItem::sampleTrayBackground()
{
    std::optional<QColor> found;
    const QRect slot = m_tray->geometry();
    if (slot.isValid() && !slot.isEmpty()) {
        found = TrayBackdrop::behindSlot(slot);
        // Behind the icon there is nothing to read: the tray's own word on its foreground.
        if (!found)
            if (const auto fg = TrayBackdrop::managerForeground())
                found = TrayBackdrop::luminance(*fg) > 0.4 ? QColor(0x20, 0x20, 0x20) : QColor(0xf0, 0xf0, 0xf0);
    }
    if (!found && m_trayBackground)
        return; // a look that failed (a tooltip over the slot) keeps what was seen
    if (found && m_trayBackground && TrayBackdrop::contrast(*found, *m_trayBackground) < 1.1)
        return;
    if (!found && !m_trayBackground)
        return;
    m_trayBackground = found;
    Q_EMIT trayBackgroundChanged();
}

StatusItem::~StatusItem()
{
    // The tray's widget outlives this body: it must not call back into a half-gone item.
    delete m_hintFilter.data();
    hideHint();
    m_tray->hide();
    delete m_qmenu;
}

bool StatusItem::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusItem::setView(QWidget* view)
{
    m_view = view;
    setNeedsDisplay();
}

void StatusItem::setMenu(Menu* menu)
{
    m_menu = menu;
    if (!menu) {
        m_tray->setContextMenu(nullptr);
        delete m_qmenu;
        m_qmenu = nullptr;
        return;
    }
    if (!m_qmenu) {
        m_qmenu = new QMenu;
        m_qmenu->setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu);
        connect(m_qmenu, &QMenu::aboutToShow, this, [this] {
            if (m_menu)
                m_menu->fillQMenu(m_qmenu);
        });
    }
    // Filled now too: some trays read the menu before showing it.
    menu->fillQMenu(m_qmenu);
    m_tray->setContextMenu(m_qmenu);
}

void StatusItem::setVisible(bool visible)
{
    m_visible = visible;
    if (!visible) {
        m_tray->hide();
        return;
    }
    refresh();
}

void StatusItem::setNeedsDisplay()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

QImage StatusItem::render() const
{
    const int side = kIconPixels;
    if (m_view) {
        QSize size = m_view->size();
        if (size.isEmpty())
            size = m_view->sizeHint();
        if (size.isEmpty())
            return fitToSquare({}, side);
        const double scale = double(side) / size.height();
        QImage image(std::max(1, int(std::ceil(size.width() * scale))), side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            m_view->render(&p, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::DrawChildren);
        }
        return fitToSquare(image, side);
    }
    const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
    QImage picture;
    const Image& image = m_button->image();
    if (image.isValid()) {
        Size points = image.size();
        if (points.isEmpty())
            points = Size(side, side);
        const double scale = double(side) / points.height;
        picture = (image.isTemplate() ? image.tinted(Color::fromQColor(text)) : image).toQImage(scale, points);
        picture.setDevicePixelRatio(1.0);
    }
    if (!m_button->title().isEmpty()) {
        const QImage title = renderTitle(m_button->title(), m_button->font(), text, side);
        if (picture.isNull()) {
            picture = title;
        } else {
            QImage both(picture.width() + title.width(), side, QImage::Format_ARGB32_Premultiplied);
            both.fill(Qt::transparent);
            QPainter p(&both);
            p.drawImage(0, (side - picture.height()) / 2, picture);
            p.drawImage(picture.width(), 0, title);
            picture = both;
        }
    }
    return fitToSquare(picture, side);
}

void StatusItem::pushToolTip()
{
    QString tip = m_button->toolTip();
    if (tip.isEmpty())
        tip = m_button->title();
    if (tip != m_lastToolTip) {
        m_lastToolTip = tip;
        m_tray->setToolTip(tip);
        ++m_toolTipPushCount;
        if (QWidget* hint = hintWindow()) {
            static_cast<QLabel*>(hint)->setText(tip);
            hint->adjustSize();
        }
    }
    nameEmbeddedWidget();
}

QString StatusItem::accessibleName() const
{
    // One line for a reader, as the tip shows it.
    return m_lastToolTip.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(", "));
}

void StatusItem::setHintLook(std::optional<HintLook> look)
{
    m_hintLook = std::move(look);
    hideHint();
    watchEmbeddedWidget();
}

QWidget* StatusItem::hintWindow() const
{
    return m_hint && m_hint->isVisible() ? m_hint.get() : nullptr;
}

void StatusItem::watchEmbeddedWidget()
{
    QWidget* widget = embeddedWidget();
    if (!widget || widget == m_hintWatched)
        return;
    m_hintWatched = widget;
    delete m_hintFilter.data();
    m_hintFilter = new HintRequestFilter(widget, [this](QEvent* event) {
        switch (event->type()) {
        case QEvent::ToolTip:
            if (!m_hintLook)
                return false;
            showHint(static_cast<QHelpEvent*>(event)->globalPos());
            return true;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            hideHint();
            return false;
        default:
            return false;
        }
    });
    widget->installEventFilter(m_hintFilter);
}

void StatusItem::showHint(const QPoint& at)
{
    if (!m_hintLook || m_lastToolTip.isEmpty()) {
        hideHint();
        return;
    }
    if (!m_hint) {
        auto* label = new QLabel;
        label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        label->setObjectName(QStringLiteral("StatusItemHint"));
        label->setTextFormat(Qt::PlainText);
        m_hint.reset(label);
    }
    auto* label = static_cast<QLabel*>(m_hint.get());
    const HintLook& look = *m_hintLook;
    // Only this label is styled: the program's other tips keep theirs.
    label->setStyleSheet(QStringLiteral("QLabel#StatusItemHint { background: %1; color: %2; border: 1px solid %3; "
                                        "padding: 5px 8px; }")
                             .arg(look.background.name(QColor::HexArgb), look.text.name(QColor::HexArgb),
                                 look.border.name(QColor::HexArgb)));
    label->setFont(look.font);
    label->setText(m_lastToolTip);
    label->adjustSize();
    // Below the pointer, or above it at the screen's foot; always inside the screen.
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(at, label->size());
    QPoint place(at.x() - label->width() / 2, at.y() + 20);
    if (place.y() + label->height() > area.bottom())
        place.setY(at.y() - 12 - label->height());
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - label->width())));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - label->height())));
    label->move(place);
    label->show();
    label->raise();
    // A resting pointer's hint goes away by itself, as the desktop's tips do.
    QTimer::singleShot(10000, label, [this] { hideHint(); });
}

void StatusItem::hideHint()
{
    if (m_hint)
        m_hint->hide();
}

void StatusItem::nameEmbeddedWidget()
{
    if (QWidget* widget = embeddedWidget(); widget && widget->accessibleName() != accessibleName())
        widget->setAccessibleName(accessibleName());
}

bool StatusItem::refresh()
{
    pushToolTip();
    const QImage image = render();
    const bool changed = image != m_lastImage;
    if (changed) {
        m_lastImage = image;
        QIcon icon;
        for (int px : {16, 22, 24, 32, 48})
            icon.addPixmap(QPixmap::fromImage(image.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        icon.addPixmap(QPixmap::fromImage(image));
        m_tray->setIcon(icon);
        ++m_pushCount;
    }
    if (m_visible && !m_tray->isVisible()) {
        m_tray->show();
        nameEmbeddedWidget();
        watchEmbeddedWidget();
        m_sampleStep = 0;
        m_sampleTimer->start(300);
    }
    return changed;
}

QWidget* StatusItem::embeddedWidget() const
{
    // Qt's X11 tray icon is a top-level widget of its own (a status-notifier icon has none).
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return w;
    return nullptr;
}

void StatusItem::whenFirstDrawn(std::function<void()> block, double timeoutSeconds)
{
    if (!block)
        return;
    QWidget* widget = m_drawn || !m_visible || !isAvailable() ? nullptr : embeddedWidget();
    if (!widget) {
        m_drawn = true;
        platform::dispatch::main().async(std::move(block));
        return;
    }
    m_whenDrawn.push_back(std::move(block));
    if (!m_paintWatch) {
        QPointer<StatusItem> self(this);
        m_paintWatch = new EmbeddedPaintWatch(widget, [self] {
            if (self)
                self->drawnOnce();
        });
    }
    QPointer<StatusItem> self(this);
    QTimer::singleShot(int(std::max(0.0, timeoutSeconds) * 1000), this, [self] {
        if (self)
            self->drawnOnce();
    });
}

void StatusItem::drawnOnce()
{
    m_drawn = true;
    delete m_paintWatch.data();
    auto blocks = std::move(m_whenDrawn);
    m_whenDrawn.clear();
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        xcb_flush(x11->connection());
    for (auto& block : blocks)
        block();
}

void StatusItem::showNow()
{
    refresh();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection())
        xcb_flush(x11->connection());
}

Rect StatusItem::frame() const
{
    const double side = 22;
    const QRect tray = m_tray->geometry();
    const bool haveTray = tray.isValid() && !tray.isEmpty();
    // Some embedders leave Qt with a stale position: a click outside the reported geometry
    // proves it wrong, and the click position is used instead.
    if (haveTray && (!m_lastClickPos || tray.contains(*m_lastClickPos)))
        return Screen::fromQtGlobal(QRectF(tray));
    if (m_lastClickPos)
        return Screen::fromQtGlobal(QRectF(m_lastClickPos->x() - side / 2, m_lastClickPos->y() - side / 2, side, side));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Rect(0, 0, side, side);
    const QRect avail = screen->availableGeometry();
    return Screen::fromQtGlobal(QRectF(avail.right() + 1 - side, avail.top(), side, side));
}

void StatusItem::simulateClick(QSystemTrayIcon::ActivationReason reason)
{
    onActivated(reason);
}

void StatusItem::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A status-notifier host says where it was clicked; the pointer is the next best guess.
    const quint64 activations = StatusNotifierActivation::count();
    m_lastActivationPoint.reset();
    if (activations != m_activationsSeen) {
        m_activationsSeen = activations;
        m_lastActivationPoint = StatusNotifierActivation::lastPoint();
    }
    m_lastClickPos = m_lastActivationPoint.value_or(QCursor::pos());
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        m_button->sendAction();
        break;
    case QSystemTrayIcon::Context:
        // With a menu, the tray shows it itself.
        if (!m_menu)
            m_button->sendSecondaryAction();
        break;
    default:
        break;
    }
}

} // namespace ui
