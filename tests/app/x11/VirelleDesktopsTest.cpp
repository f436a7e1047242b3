// The real program on the desktops users have beside the tour's: trays along the top, the bottom
// and the right edge, dark and light, and a status-notifier host that draws the icon itself and
// hands over the click's position. What the user sees is asserted and photographed under
// test-output/desktops.
#include "tests/app/x11/ProgramFixture.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPainter>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/ui/app/TrayBackdrop.h"

using namespace programtest;

namespace {

QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void save(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/desktops");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QLatin1Char('/') + name)) << qPrintable(name);
}

// The work area the window manager gives (_NET_WORKAREA of the first desktop).
QRect workArea()
{
    const QString out = run(QStringLiteral("xprop"), {"-root", "_NET_WORKAREA"});
    const int eq = out.indexOf('=');
    if (eq < 0)
        return QGuiApplication::primaryScreen()->geometry();
    const QStringList v = out.mid(eq + 1).split(',', Qt::SkipEmptyParts);
    if (v.size() < 4)
        return QGuiApplication::primaryScreen()->geometry();
    return QRect(v[0].trimmed().toInt(), v[1].trimmed().toInt(), v[2].trimmed().toInt(), v[3].trimmed().toInt());
}

// The share of the picture's pixels that stand out from the background by 4.5 : 1.
double strongShare(const QImage& picture, const QColor& background)
{
    if (picture.isNull())
        return 0;
    int strong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strong += ui::TrayBackdrop::contrast(picture.pixelColor(x, y), background) >= 4.5 ? 1 : 0;
    return double(strong) / (picture.width() * picture.height());
}

// The middle of the longest run of near-white pixels along a row (or a column) of the shot,
// between `from` and `to`: where the panel's light arrow crosses it.
std::optional<int> whiteRunCentre(const QImage& shot, bool alongRow, int fixed, int from, int to)
{
    int best = 0, bestCentre = 0, run = 0;
    for (int i = from; i <= to + 1; ++i) {
        bool white = false;
        if (i <= to) {
            const QPoint p = alongRow ? QPoint(i, fixed) : QPoint(fixed, i);
            if (shot.rect().contains(p)) {
                const QColor c = shot.pixelColor(p);
                white = c.red() > 235 && c.green() > 235 && c.blue() > 235;
            }
        }
        if (white) {
            ++run;
        } else {
            if (run > best) {
                best = run;
                bestCentre = i - (run + 1) / 2;
            }
            run = 0;
        }
    }
    return best >= 5 ? std::optional<int>(bestCentre) : std::nullopt;
}

// The program's panel: its only managed window of the panel's width (more beside a side tray).
std::optional<XWindow> panelOf(qint64 pid)
{
    for (const XWindow& w : windowsOf(pid))
        if ((w.rect.width() == 300 || w.rect.width() == 308) && w.rect.height() >= 200 && !isPopup(w.id))
            return w;
    return std::nullopt;
}

// The program under openbox; its panel is found by its size among its windows.
class VirelleUnderAWindowManager : public VirelleProgram {
protected:
    bool withWindowManager() const override { return true; }
    QRect panelRect() override
    {
        const auto w = panelOf(m_first.processId());
        return w ? w->rect : QRect();
    }
};

struct Tray {
    const char* name;
    const char* edge;
    const char* align;
    QColor tint;
};

class VirelleOnATray : public VirelleUnderAWindowManager, public ::testing::WithParamInterface<Tray> {
protected:
    QStringList trayerArguments() const override
    {
        const Tray& t = GetParam();
        return {"--edge", t.edge, "--align", t.align, "--widthtype", "request", "--height", "32", "--SetDockType",
            "true", "--SetPartialStrut", "true", "--transparent", "true", "--alpha", "0", "--tint",
            QStringLiteral("0x%1").arg(t.tint.rgb() & 0xffffff, 6, 16, QLatin1Char('0'))};
    }

    // The icon's own window inside the tray.
    QRect iconSlot(const QRect& tray)
    {
        for (const XWindow& w : windowsOf(m_first.processId()))
            if (tray.contains(w.rect) && w.rect.width() <= tray.width() && w.rect.height() <= tray.height())
                return w.rect;
        return {};
    }
};

// On each tray: the icon stands out from the tray by 4.5 : 1; the panel opens beside the icon
// inside the work area, never over it, with its arrow at the icon's centre on the side that faces
// it and its header drawn.
TEST_P(VirelleOnATray, TheIconReadsAndThePanelHangsBesideIt)
{
    const Tray& tray = GetParam();
    start(m_first);
    const qint64 pid = m_first.processId();
    QRect slot;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_icon = trayerWindow();
            slot = m_icon.isValid() ? iconSlot(m_icon) : QRect();
            return slot.isValid();
        },
        15000))
        << "the icon never docked";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 10000));
    // The icon looks at the tray behind it shortly after it docks.
    QTest::qWait(2500);
    const QImage shot = screenShot();
    const QImage icon = shot.copy(slot);
    save(icon.scaled(icon.size() * 8, Qt::KeepAspectRatio, Qt::FastTransformation),
        QStringLiteral("icon-%1.png").arg(QLatin1String(tray.name)));
    const QColor behind = icon.pixelColor(1, 1);
    std::printf("[ figures  ] %s: %.0f %% of the icon's slot at 4.5 : 1 or more with %s\n", tray.name,
        100 * strongShare(icon, behind), qPrintable(behind.name()));
    EXPECT_LT(ui::TrayBackdrop::contrast(behind, tray.tint), 1.3) << "the slot's corner is not the tray";
    EXPECT_GE(strongShare(icon, behind), 0.08)
        << "too little of the icon stands out from the " << qPrintable(tray.tint.name()) << " tray";

    // A first start shows the panel; the test opens it from the icon.
    m_icon = slot;
    if (QTest::qWaitFor([&] { return panelRect().isValid(); }, 3000))
        ASSERT_TRUE(clickIconUntilPanel(false)) << "a click did not close the panel";
    ASSERT_TRUE(clickIconUntilPanel(true)) << "a click did not open the panel";
    QTest::qWait(800);
    const QRect panel = panelRect();
    const QImage withPanel = screenShot();
    save(withPanel, QStringLiteral("panel-%1.png").arg(QLatin1String(tray.name)));
    const QRect area = workArea();
    EXPECT_TRUE(area.contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height()
                                      << " outside the work area " << area.x() << "," << area.y() << " " << area.width()
                                      << "x" << area.height();
    EXPECT_FALSE(panel.intersects(slot)) << "the panel covers the icon";

    const QString edge = QLatin1String(tray.edge);
    const QPoint c = slot.center();
    std::optional<int> arrow;
    if (edge == QLatin1String("top"))
        arrow = whiteRunCentre(withPanel, true, panel.top() + 5, panel.left(), panel.right());
    else if (edge == QLatin1String("bottom"))
        arrow = whiteRunCentre(withPanel, true, panel.bottom() - 5, panel.left(), panel.right());
    else
        arrow = whiteRunCentre(withPanel, false, panel.right() - 5, panel.top(), panel.bottom());
    ASSERT_TRUE(arrow) << "no arrow on the panel's side that faces the icon";
    // The arrow lands on the icon; at the end of the edge it moves along towards it while the
    // panel keeps its 8 px from the screen's edges.
    const bool sideways = edge == QLatin1String("right");
    const int along = sideways ? c.y() : c.x();
    const int half = (sideways ? slot.height() : slot.width()) / 2;
    EXPECT_LE(std::abs(*arrow - along), half) << "the arrow points at " << *arrow << ", the icon's centre is " << along;
    if (sideways) {
        EXPECT_GE(panel.top(), area.top() + 8) << "the panel is not 8 px from the screen's top";
        EXPECT_LE(panel.bottom(), area.bottom() - 8) << "the panel is not 8 px from the screen's bottom";
    } else {
        EXPECT_GE(panel.left(), area.left() + 8) << "the panel is not 8 px from the screen's left edge";
        EXPECT_LE(panel.right(), area.right() - 8) << "the panel is not 8 px from the screen's right edge";
    }

    // The header is drawn: its band holds the panel's fill across most of its width.
    const int headerY = edge == QLatin1String("top") ? panel.top() + 8 + 6 : panel.top() + 6;
    const int left = edge == QLatin1String("right") ? panel.left() : panel.left();
    int filled = 0;
    for (int x = left + 20; x < left + 280; ++x) {
        const QColor px = withPanel.pixelColor(x, headerY);
        filled += px.red() > 235 && px.green() > 235 && px.blue() > 235 ? 1 : 0;
    }
    EXPECT_GT(filled, 200) << "the header band is not the panel's";
}

INSTANTIATE_TEST_SUITE_P(Trays, VirelleOnATray,
    ::testing::Values(Tray{"top-right-dark", "top", "right", QColor(0x20, 0x20, 0x20)},
        Tray{"top-middle-light", "top", "center", QColor(0xe8, 0xe8, 0xe8)},
        Tray{"bottom-right-light", "bottom", "right", QColor(0xe8, 0xe8, 0xe8)},
        Tray{"bottom-middle-dark", "bottom", "center", QColor(0x20, 0x20, 0x20)},
        Tray{"right-middle-dark", "right", "center", QColor(0x20, 0x20, 0x20)},
        Tray{"right-end-light", "right", "right", QColor(0xe8, 0xe8, 0xe8)}),
    [](const ::testing::TestParamInfo<Tray>& info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

QString property(const QString& id, const char* name)
{
    return run(QStringLiteral("xprop"), {"-id", id, QString::fromLatin1(name)});
}

class VirelleWindowKinds : public VirelleUnderAWindowManager {};

// Each window tells the desktop what it is: the panel stays out of the task list, Settings is a
// normal window the task list and the window switcher show, the gear's menu a drop-down menu.
TEST_F(VirelleWindowKinds, EachWindowHasTheTypeADesktopExpects)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    const qint64 pid = m_first.processId();
    if (!QTest::qWaitFor([&] { return panelRect().isValid(); }, 3000))
        ASSERT_TRUE(clickIconUntilPanel(true));
    QTest::qWait(500);
    const auto panel = panelOf(pid);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(property(panel->id, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
        << qPrintable(property(panel->id, "_NET_WM_STATE"));

    // The gear's menu.
    run(QStringLiteral("xdotool"),
        {"mousemove", QString::number(panel->rect.left() + 246), QString::number(panel->rect.top() + 33), "click",
            "1"});
    std::optional<XWindow> menu;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const XWindow& w : windowsOf(pid))
                if (isPopup(w.id) && !m_icon.contains(w.rect))
                    menu = w;
            return menu.has_value();
        },
        5000))
        << "the gear opened no menu";
    EXPECT_TRUE(property(menu->id, "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU")))
        << qPrintable(property(menu->id, "_NET_WM_WINDOW_TYPE"));
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    QTest::qWait(500);

    // Settings.
    if (!panelRect().isValid())
        ASSERT_TRUE(clickIconUntilPanel(true));
    run(QStringLiteral("xdotool"), {"key", "ctrl+comma"});
    std::optional<XWindow> settings;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const XWindow& w : windowsOf(pid))
                if (w.rect.width() > 500 && !isPopup(w.id))
                    settings = w;
            return settings.has_value();
        },
        15000))
        << "no Settings window";
    const QString type = property(settings->id, "_NET_WM_WINDOW_TYPE");
    EXPECT_TRUE(type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"))) << qPrintable(type);
    EXPECT_FALSE(type.contains(QStringLiteral("UTILITY"))) << qPrintable(type);
    EXPECT_FALSE(property(settings->id, "WM_TRANSIENT_FOR").contains(QStringLiteral("window id")))
        << "a transient window stays out of the window switcher";
    EXPECT_FALSE(property(settings->id, "_NET_WM_STATE").contains(QStringLiteral("SKIP_TASKBAR")));

    // Settings lowers the panel's level, for which Qt makes the panel a new native window: that one
    // stays out of the task list too.
    const auto lowered = panelOf(pid);
    ASSERT_TRUE(lowered) << "the panel closed when Settings opened";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return property(lowered->id, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")); },
        3000))
        << qPrintable(property(lowered->id, "_NET_WM_STATE"));
}

// A dock of the test's own along the bottom edge whose strut leaves a work area as short as a
// netbook's (1024 x 600 less its top tray).
class ShortWorkArea {
public:
    explicit ShortWorkArea(int keptHeight)
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int strut = screen.height() - keptHeight;
        m_dock.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        m_dock.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_dock.setGeometry(0, screen.height() - strut, screen.width(), strut);
        m_dock.show();
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return;
        const QByteArray name("_NET_WM_STRUT_PARTIAL");
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (!reply)
            return;
        const uint32_t values[12] = {0, 0, 0, uint32_t(strut), 0, 0, 0, 0, 0, 0, 0, uint32_t(screen.width() - 1)};
        xcb_change_property(
            c, XCB_PROP_MODE_REPLACE, xcb_window_t(m_dock.winId()), reply->atom, XCB_ATOM_CARDINAL, 32, 12, values);
        std::free(reply);
        xcb_flush(c);
    }

private:
    QWidget m_dock;
};

class VirelleOnAShortScreen : public VirelleUnderAWindowManager {};

// As short as 1024 x 600 with a tray at the top: the panel keeps a margin from the work area's
// edges, its header stays, and the wheel scrolls what is under the header to its last row.
TEST_F(VirelleOnAShortScreen, TheHeaderStaysAndTheContentScrolls)
{
    // The tour's tray sets no strut of its own: the dock leaves 600 less a tray's 32 pixels.
    ShortWorkArea area(600 - 32);
    ASSERT_TRUE(QTest::qWaitFor([] { return workArea().height() <= 600 - 32; }, 5000))
        << "the window manager kept the work area at " << workArea().height();
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    if (QTest::qWaitFor([&] { return panelRect().isValid(); }, 3000))
        ASSERT_TRUE(clickIconUntilPanel(false));
    ASSERT_TRUE(clickIconUntilPanel(true));
    QTest::qWait(800);
    const QRect panel = panelRect();
    const QRect work = workArea();
    EXPECT_TRUE(work.contains(panel)) << panel.y() << "+" << panel.height() << " in " << work.y() << "+"
                                      << work.height();
    EXPECT_LE(panel.bottom(), work.bottom() - 6) << "flush with the work area's edge";
    const QImage before = screenShot();
    save(before, QStringLiteral("short-screen.png"));
    run(QStringLiteral("xdotool"),
        {"mousemove", QString::number(panel.center().x()), QString::number(panel.bottom() - 60)});
    for (int i = 0; i < 12; ++i)
        run(QStringLiteral("xdotool"), {"click", "5"});
    QTest::qWait(600);
    const QImage after = screenShot();
    save(after, QStringLiteral("short-screen-scrolled.png"));
    const QRect header(panel.left(), panel.top(), panel.width(), 48);
    const QRect content(panel.left(), panel.top() + 70, panel.width(), panel.height() - 90);
    EXPECT_EQ(before.copy(header), after.copy(header)) << "the header moved with the content";
    EXPECT_NE(before.copy(content), after.copy(content)) << "the wheel did not scroll the content";
}

// A status-notifier watcher and host of the test's own: the program registers its item with it
// instead of embedding an icon in the tray, and the host calls Activate with the click's place.
class WatcherStub : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    explicit WatcherStub(QDBusConnection bus) : m_bus(std::move(bus))
    {
        registered = m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                             | QDBusConnection::ExportAllProperties)
            && m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }
    bool registered = false;
    // The item's bus name and object path.
    QString itemService;
    QString itemPath = QStringLiteral("/StatusNotifierItem");

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        if (service.startsWith(QLatin1Char('/'))) {
            itemService = message.service();
            itemPath = service;
        } else {
            itemService = service;
        }
        m_items << itemService + itemPath;
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection m_bus;
    QStringList m_items;
};

class VirelleOnAStatusNotifierHost : public VirelleProgram {
protected:
    bool withWindowManager() const override { return true; }
    void beforeTheProgram() override
    {
        m_watcher = std::make_unique<WatcherStub>(m_bus);
        ASSERT_TRUE(m_watcher->registered);
    }
    QRect panelRect() override
    {
        const auto w = panelOf(m_first.processId());
        return w ? w->rect : QRect();
    }
    void activate(QPoint at)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            m_watcher->itemService, m_watcher->itemPath, QStringLiteral("org.kde.StatusNotifierItem"), "Activate");
        call << at.x() << at.y();
        m_bus.asyncCall(call);
    }
    // A property of the item, as a host reads it.
    QVariant itemProperty(const QString& name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(m_watcher->itemService, m_watcher->itemPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << name;
        const QDBusMessage reply = m_bus.call(get, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().at(0).value<QDBusVariant>().variant();
    }
    // The largest picture of the item's IconPixmap (ARGB32 in network byte order).
    QImage iconPixmap()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(m_watcher->itemService, m_watcher->itemPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("IconPixmap");
        const QDBusMessage reply = m_bus.call(get, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        const QDBusArgument arg = reply.arguments().at(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        QImage best;
        arg.beginArray();
        while (!arg.atEnd()) {
            int w = 0, h = 0;
            QByteArray data;
            arg.beginStructure();
            arg >> w >> h >> data;
            arg.endStructure();
            if (w <= best.width() || w <= 0 || h <= 0 || data.size() < w * h * 4)
                continue;
            QImage image(w, h, QImage::Format_ARGB32);
            const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uchar* p = bytes + 4 * (y * w + x);
                    image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
                }
            best = image;
        }
        arg.endArray();
        return best;
    }
    std::unique_ptr<WatcherStub> m_watcher;
};

// The host draws the icon on a tray the program cannot see: the picture carries its own outline
// and stands out from a dark, a mid-grey and a light tray. The panel opens next to the position
// the host hands to Activate (the pointer is elsewhere) on a top, a bottom and a side panel.
TEST_F(VirelleOnAStatusNotifierHost, TheIconCarriesItsContrastAndActivateTellsWhere)
{
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_watcher->itemService.isEmpty(); }, 15000))
        << "the program never registered a status-notifier item";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 10000));
    QTest::qWait(2000);
    const QImage icon = iconPixmap();
    ASSERT_FALSE(icon.isNull()) << "no IconPixmap";
    QImage strip(icon.width() * 3, icon.height(), QImage::Format_RGB32);
    const QColor trays[] = {QColor(0x20, 0x20, 0x20), QColor(0x80, 0x80, 0x80), QColor(0xee, 0xee, 0xee)};
    {
        QPainter p(&strip);
        for (int i = 0; i < 3; ++i) {
            p.fillRect(QRect(i * icon.width(), 0, icon.width(), icon.height()), trays[i]);
            p.drawImage(i * icon.width(), 0, icon);
        }
    }
    save(strip, QStringLiteral("status-notifier-icon.png"));
    for (int i = 0; i < 3; ++i)
        std::printf("[ figures  ] status-notifier icon: %.0f %% at 4.5 : 1 or more on %s\n",
            100 * strongShare(strip.copy(i * icon.width(), 0, icon.width(), icon.height()), trays[i]),
            qPrintable(trays[i].name()));
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(strongShare(strip.copy(i * icon.width(), 0, icon.width(), icon.height()), trays[i]), 0.08)
            << "the host's icon vanishes on " << qPrintable(trays[i].name());

    // The host names the item by the program's name, not by the identifier desktops match.
    EXPECT_EQ(itemProperty(QStringLiteral("Title")).toString(), QStringLiteral("Virelle"));
    EXPECT_EQ(itemProperty(QStringLiteral("Title")).toString(), QStringLiteral("Virelle")) << "asked again";
    QDBusMessage getAll = QDBusMessage::createMethodCall(m_watcher->itemService, m_watcher->itemPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    getAll << QStringLiteral("org.kde.StatusNotifierItem");
    const QDBusMessage all = m_bus.call(getAll, QDBus::Block, 5000);
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage);
    const QDBusArgument map = all.arguments().value(0).value<QDBusArgument>();
    QVariantMap properties;
    map >> properties;
    EXPECT_EQ(properties.value(QStringLiteral("Title")).toString(), QStringLiteral("Virelle")) << "all at once";

    // A first start shows the panel: a click of the host closes it.
    if (QTest::qWaitFor([&] { return panelRect().isValid(); }, 3000)) {
        activate(QPoint(600, 10));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panelRect().isValid(); }, 5000));
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Click {
        const char* name;
        QPoint at;
    };
    const Click clicks[] = {
        {"top", QPoint(screen.width() - 180, 10)},
        {"bottom", QPoint(screen.width() / 2, screen.height() - 10)},
        {"side", QPoint(screen.width() - 5, screen.height() / 2)},
    };
    for (const Click& click : clicks) {
        // The pointer is far from where the host says it was clicked.
        run(QStringLiteral("xdotool"), {"mousemove", "40", QString::number(screen.height() / 3)});
        activate(click.at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return panelRect().isValid(); }, 5000)) << click.name << ": no panel";
        QTest::qWait(600);
        const QRect panel = panelRect();
        save(screenShot(), QStringLiteral("status-notifier-%1.png").arg(QLatin1String(click.name)));
        EXPECT_TRUE(screen.contains(panel)) << click.name;
        EXPECT_FALSE(panel.contains(click.at)) << click.name << ": over the item";
        if (QLatin1String(click.name) == QLatin1String("side")) {
            EXPECT_LT(panel.right(), click.at.x()) << "beside a side panel";
            EXPECT_TRUE(panel.top() <= click.at.y() && click.at.y() <= panel.bottom()) << "level with the item";
        } else {
            EXPECT_LE(std::abs(panel.center().x() - click.at.x()), 3) << click.name << ": not centred on the item";
            if (QLatin1String(click.name) == QLatin1String("top"))
                EXPECT_GT(panel.top(), click.at.y()) << "under a top panel";
            else
                EXPECT_LT(panel.bottom(), click.at.y()) << "over a bottom panel";
        }
        activate(click.at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panelRect().isValid(); }, 5000)) << click.name << ": not closed";
    }
}

// During a free-up the host's picture changes to the cleaning one and keeps the full square,
// centred, as every picture before and after it.
TEST_F(VirelleOnAStatusNotifierHost, ThePictureStaysWholeDuringAFreeUp)
{
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_watcher->itemService.isEmpty(); }, 15000))
        << "the program never registered a status-notifier item";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 10000));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!QTest::qWaitFor([&] { return panelRect().isValid(); }, 3000))
        activate(QPoint(screen.width() - 180, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelRect().isValid(); }, 5000)) << "no panel";
    QTest::qWait(600);
    const QRect panel = panelRect();
    const QPoint button = freeUpButtonIn(screenShot(), panel);
    ASSERT_FALSE(button.isNull()) << "no free-up button found in the panel";
    const QImage before = iconPixmap();
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(button.x()), QString::number(button.y())});
    QTest::qWait(200);
    run(QStringLiteral("xdotool"), {"click", "1"});
    std::vector<QImage> seen{before};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 4000) {
        const QImage now = iconPixmap();
        if (!now.isNull() && now != seen.back())
            seen.push_back(now);
        QTest::qWait(50);
    }
    ASSERT_GE(seen.size(), 2u) << "the picture never changed for the free-up";
    for (size_t i = 0; i < seen.size(); ++i) {
        const QImage& picture = seen[i];
        save(picture, QStringLiteral("status-notifier-free-up-%1.png").arg(i));
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 40)
                    box |= QRect(x, y, 1, 1);
        std::printf("[ figures  ] picture %zu: %dx%d, drawn %d,%d %dx%d\n", i, picture.width(), picture.height(),
            box.x(), box.y(), box.width(), box.height());
        EXPECT_GE(box.width(), picture.width() * 8 / 10) << "picture " << i;
        EXPECT_GE(box.height(), picture.height() * 8 / 10) << "picture " << i;
        const QPointF off = QRectF(box).center() - QRectF(picture.rect()).center();
        EXPECT_LE(std::abs(off.x()) + std::abs(off.y()), 2.0 + picture.width() / 16.0) << "picture " << i;
    }
}

} // namespace

#include "VirelleDesktopsTest.moc"
