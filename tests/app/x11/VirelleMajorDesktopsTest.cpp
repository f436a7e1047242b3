// The real program on the two desktops most users run, each started whole and headless: GNOME
// Shell with its AppIndicator extension (tray at the top) and KDE Plasma (tray at the bottom), and
// GNOME without the extension, where no tray shows the icon. What the user sees is asserted and
// photographed under test-output/desktops.
#include "tests/app/x11/ProgramFixture.h"
#include "tests/app/x11/desktops/DesktopSession.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>

using namespace programtest;

namespace {

void save(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/desktops");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QLatin1Char('/') + name)) << qPrintable(name);
}

QRect workArea(const QRect& screen)
{
    const QString out = run(QStringLiteral("xprop"), {"-root", "_NET_WORKAREA"});
    const int eq = out.indexOf('=');
    const QStringList v = eq < 0 ? QStringList() : out.mid(eq + 1).split(',', Qt::SkipEmptyParts);
    if (v.size() < 4)
        return screen;
    return QRect(v[0].trimmed().toInt(), v[1].trimmed().toInt(), v[2].trimmed().toInt(), v[3].trimmed().toInt());
}

// The program's panel: its managed window of the panel's width.
std::optional<XWindow> panelOf(qint64 pid)
{
    for (const XWindow& w : windowsOf(pid))
        if ((w.rect.width() == 300 || w.rect.width() == 308) && w.rect.height() >= 200 && !isPopup(w.id))
            return w;
    return std::nullopt;
}

// A managed window of the program wider than the panel (Settings, About), other than `except`.
std::optional<XWindow> wideWindowOf(qint64 pid, const QStringList& except = {})
{
    for (const XWindow& w : windowsOf(pid))
        if (w.rect.width() > 320 && !except.contains(w.id) && !isPopup(w.id))
            return w;
    return std::nullopt;
}

QString property(const QString& id, const char* name)
{
    return run(QStringLiteral("xprop"), {"-id", id, QString::fromLatin1(name)});
}

// The window the desktop says has the focus, as xdotool numbers windows.
QString activeWindow()
{
    const QString out = run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).match(out);
    return m.hasMatch() ? QString::number(m.captured().toULongLong(nullptr, 16)) : QString();
}

// The middle of the longest run of near-white pixels along a row between `from` and `to`: where
// the panel's light arrow crosses it.
std::optional<int> whiteRunCentre(const QImage& shot, int y, int from, int to)
{
    int best = 0, bestCentre = 0, length = 0;
    for (int x = from; x <= to + 1; ++x) {
        bool white = false;
        if (x <= to && shot.rect().contains(x, y)) {
            const QColor c = shot.pixelColor(x, y);
            white = c.red() > 235 && c.green() > 235 && c.blue() > 235;
        }
        if (white) {
            ++length;
        } else {
            if (length > best) {
                best = length;
                bestCentre = x - (length + 1) / 2;
            }
            length = 0;
        }
    }
    return best >= 5 && best < 60 ? std::optional<int>(bestCentre) : std::nullopt;
}

// The columns where two pictures of a strip differ, grouped into runs with gaps under 4 pixels.
QList<QPair<int, int>> changedColumns(const QImage& a, const QImage& b, const QRect& strip)
{
    QList<QPair<int, int>> runs;
    int start = -1, last = -10;
    for (int x = strip.left(); x <= strip.right(); ++x) {
        bool changed = false;
        for (int y = strip.top(); y <= strip.bottom() && !changed; ++y)
            changed = a.pixel(x, y) != b.pixel(x, y);
        if (!changed)
            continue;
        if (x - last >= 4) {
            if (start >= 0)
                runs << qMakePair(start, last);
            start = x;
        }
        last = x;
    }
    if (start >= 0)
        runs << qMakePair(start, last);
    return runs;
}

// The bounding box of a picture's visible pixels.
QRect contentOf(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct Desktop {
    const char* kind;
    // The tray's edge: "top" or "bottom".
    const char* edge;
};

// The desktop's name in the test's listing.
void PrintTo(const Desktop& desktop, std::ostream* os)
{
    *os << desktop.kind;
}

class VirelleOnAMajorDesktop : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override
    {
#ifndef VIRELLE_TEST_HOOKS
        GTEST_SKIP() << "the program is built without its test hooks (VIRELLE_TEST_HOOKS=OFF)";
#endif
        if (!QFile::exists(kProgram))
            GTEST_SKIP() << "no bundle at " << qPrintable(kProgram);
        for (const char* tool : {"xdotool", "xprop", "import", "gdbus", "dbus-monitor", "setpriv"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        const QString why = m_session.start(kind());
        if (!why.isEmpty())
            GTEST_SKIP() << qPrintable(kind()) << " cannot run here: " << qPrintable(why);
        // The tools the test runs (xdotool, xprop) go to the desktop's display.
        m_oldDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", m_session.display().toUtf8());
        m_bus = QDBusConnection::connectToBus(m_session.busAddress(), QStringLiteral("virelle-desktop-test"));
        ASSERT_TRUE(m_bus.isConnected());

        // A build folder is no Applications folder: the move offer would wait for an answer.
        const QString home = m_session.home();
        ASSERT_TRUE(writeFile(
            home + QStringLiteral("/.config/") + kBundleId + QLatin1Char('/') + kBundleId + QStringLiteral(".plist"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>suppressAlertMovePellmarToApplications</key><true/>"
            "<key>KEY_showAutostartPopupAfterClean</key><false/></dict></plist>\n"));
        m_session.giveToUser(home + QStringLiteral("/.config"));
        m_root = m_session.folder() + QStringLiteral("/root");
        ASSERT_TRUE(setMemory(6144));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/vmstat"), "pswpin 0\npswpout 0\n"));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/pressure/memory"),
            "some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n"));
        m_screen = QRect(0, 0, 1440, 900);
        m_work = workArea(m_screen);
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            if (!m_program.waitForFinished(5000)) {
                m_program.kill();
                m_program.waitForFinished(3000);
            }
        }
        if (m_bus.isConnected())
            QDBusConnection::disconnectFromBus(QStringLiteral("virelle-desktop-test"));
        m_session.stop();
        if (!m_oldDisplay.isNull())
            qputenv("DISPLAY", m_oldDisplay);
    }

    virtual QString kind() const
    {
        return QString::fromLatin1(GetParam().kind);
    }
    bool atTheTop() const
    {
        return QLatin1String(GetParam().edge) == QLatin1String("top");
    }
    QString name(const QString& what) const
    {
        return kind() + QLatin1Char('-') + what + QStringLiteral(".png");
    }

    // The figures the program reads: 16 GiB in all, `availableMiB` of it available.
    bool setMemory(quint64 availableMiB)
    {
        return writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(availableMiB, 4096));
    }

    void startProgram()
    {
        QProcessEnvironment env = m_session.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VIRELLE_TEST_MEMORY_ROOT"), m_root);
        env.insert(QStringLiteral("VIRELLE_TEST_PURGE_LIMIT"), QString::number(64ull << 20));
        ASSERT_TRUE(m_session.startAsUser(m_program, kProgram, {}, env));
    }

    // The program's bus name once it has registered its status-notifier item with the desktop.
    void waitForTheItem()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(); }, 20000))
            << "the program registered no status-notifier item";
    }

    bool findItem()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.kde.StatusNotifierWatcher"),
            QStringLiteral("/StatusNotifierWatcher"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("RegisteredStatusNotifierItems");
        const QDBusMessage reply = m_bus.call(get, QDBus::Block, 3000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        const QStringList items = reply.arguments().at(0).value<QDBusVariant>().variant().toStringList();
        for (const QString& item : items) {
            // "service/path" (Plasma) or "service@/path" (the extension); a bare service uses the
            // standard path.
            const int slash = item.indexOf(QLatin1Char('/'));
            QString service = slash < 0 ? item : item.left(slash);
            QString path = slash < 0 ? QStringLiteral("/StatusNotifierItem") : item.mid(slash);
            if (service.endsWith(QLatin1Char('@')))
                service.chop(1);
            const auto pid = m_bus.interface()->servicePid(service);
            if (pid.isValid() && qint64(pid.value()) == m_program.processId()) {
                m_itemService = m_bus.interface()->serviceOwner(service).value();
                m_itemPath = path;
                return true;
            }
        }
        return false;
    }

    QVariant itemProperty(const QString& name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            m_itemService, m_itemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << name;
        const QDBusMessage reply = m_bus.call(get, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().at(0).value<QDBusVariant>().variant();
    }

    // The largest picture of the item's IconPixmap (ARGB32 in network byte order).
    QImage iconPixmap()
    {
        const QVariant v = itemProperty(QStringLiteral("IconPixmap"));
        if (!v.canConvert<QDBusArgument>())
            return {};
        const QDBusArgument arg = v.value<QDBusArgument>();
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

    // The id of the item's menu entry whose label starts with `label` (mnemonics aside).
    int menuItem(const QString& label)
    {
        return menuItem(QRegularExpression(QLatin1Char('^') + label));
    }

    // The entry that opens the panel: named for the program, or saying it opens or shows it.
    int panelMenuItem()
    {
        return menuItem(QRegularExpression(QStringLiteral("^(Open|Show)|^Virelle")));
    }

    int menuItem(const QRegularExpression& label)
    {
        const QString menu = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        const QString layout = m_menuLayout = runOnTheBus(
            {"call", "--dest", m_itemService, "--object-path", menu.isEmpty() ? QStringLiteral("/MenuBar") : menu,
                "--method", "com.canonical.dbusmenu.GetLayout", "0", "--", "-1", "['label']"});
        const QRegularExpression entry(QStringLiteral("\\((\\d+), \\{[^}]*'label': <'([^']*)'>"));
        for (auto it = entry.globalMatch(layout); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (label.match(m.captured(2).remove(QLatin1Char('_'))).hasMatch())
                return m.captured(1).toInt();
        }
        return -1;
    }

    // A click on a tray menu entry as the desktop's host reports it, with the pointer where the
    // menu stood: under a top tray, over a bottom one, near the icon.
    void clickMenuItem(int id, const QPoint& near)
    {
        const int y = atTheTop() ? m_work.top() + 60 : m_work.bottom() - 60;
        run(QStringLiteral("xdotool"), {"mousemove", QString::number(near.x()), QString::number(y)});
        runOnTheBus({"call", "--dest", m_itemService, "--object-path",
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path(), "--method",
            "com.canonical.dbusmenu.Event", QString::number(id), "clicked", "<0>", "0"});
    }

    QString runOnTheBus(QStringList args)
    {
        args.insert(1, QStringLiteral("--address"));
        args.insert(2, m_session.busAddress());
        return run(QStringLiteral("gdbus"), args);
    }

    // The tray along the desktop's edge: the strip the work area leaves.
    QRect trayStrip() const
    {
        return atTheTop() ? QRect(m_screen.width() / 2 + 60, 0, m_screen.width() / 2 - 60, m_work.top())
                          : QRect(m_screen.width() / 2, m_work.bottom() + 1, m_screen.width() / 2,
                              m_screen.bottom() - m_work.bottom());
    }

    // Where the desktop draws the program's icon: the place in the tray that changes when the
    // figure the icon shows changes, twice (a clock may change once in between).
    QRect findTheIcon()
    {
        const QRect strip = trayStrip();
        if (!strip.isValid() || strip.height() < 8)
            return {};
        QList<QPair<int, int>> first, second;
        QImage before = m_session.screenShot();
        setMemory(12288);
        (void)QTest::qWaitFor(
            [&] {
                const QImage now = m_session.screenShot();
                first = changedColumns(before, now, strip);
                if (!first.isEmpty())
                    before = now;
                return !first.isEmpty();
            },
            15000);
        setMemory(6144);
        (void)QTest::qWaitFor(
            [&] {
                second = changedColumns(before, m_session.screenShot(), strip);
                return !second.isEmpty();
            },
            15000);
        for (const auto& a : first)
            for (const auto& b : second)
                if (a.first <= b.second && b.first <= a.second && a.second - a.first < 64) {
                    const int left = qMin(a.first, b.first), right = qMax(a.second, b.second);
                    return QRect(left, strip.top(), right - left + 1, strip.height());
                }
        return {};
    }

    // The panel hangs from the tray's edge, on the icon's side, with its arrow at the icon. Where
    // nothing has told where the icon is yet (the first start, before any click or pointer on the
    // tray: a status-notifier host gives no geometry), only the tray's edge and an arrow facing it.
    void expectNextToTheIcon(
        const QRect& panel, const QRect& icon, const QImage& shot, const char* when, bool iconKnown = true)
    {
        const int gap = atTheTop() ? panel.top() - m_work.top() : m_work.bottom() - panel.bottom();
        EXPECT_TRUE(gap >= -2 && gap <= 16)
            << when << ": the panel at " << panel.x() << "," << panel.y() << " " << panel.width() << "x"
            << panel.height() << " is " << gap << " px from the tray's edge";
        const int x = icon.center().x();
        if (!iconKnown) {
            const std::optional<int> arrow
                = whiteRunCentre(shot, atTheTop() ? panel.top() + 5 : panel.bottom() - 5, panel.left(), panel.right());
            EXPECT_TRUE(arrow) << when << ": no arrow on the panel's side that faces the tray";
            return;
        }
        EXPECT_TRUE(panel.left() + 12 <= x && x <= panel.right() - 12)
            << when << ": the panel spans " << panel.left() << ".." << panel.right() << ", the icon is at " << x;
        const std::optional<int> arrow
            = whiteRunCentre(shot, atTheTop() ? panel.top() + 5 : panel.bottom() - 5, panel.left(), panel.right());
        ASSERT_TRUE(arrow) << when << ": no arrow on the panel's side that faces the tray";
        EXPECT_LE(std::abs(*arrow - x), 12) << when << ": the arrow points at " << *arrow << ", the icon is at " << x;
    }

    // The panel's header row: under the arrow on a top tray, at the window's top over a bottom one.
    QPoint inTheHeader(const QRect& panel, int x) const
    {
        return QPoint(panel.left() + x, panel.top() + (atTheTop() ? 33 : 25));
    }

    void closeThePanel()
    {
        const qint64 pid = m_program.processId();
        const auto panel = panelOf(pid);
        ASSERT_TRUE(panel);
        const QPoint button = inTheHeader(panel->rect, 274);
        run(QStringLiteral("xdotool"),
            {"mousemove", QString::number(button.x()), QString::number(button.y()), "click", "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panelOf(pid).has_value(); }, 3000)) << "the panel did not close";
    }

    DesktopSession m_session;
    QByteArray m_oldDisplay;
    QDBusConnection m_bus{QString()};
    QString m_root;
    QProcess m_program;
    QString m_itemService, m_itemPath;
    // What the item's menu last answered, for a failure's message.
    QString m_menuLayout;
    QRect m_screen, m_work;
};

// At the first start and from the tray menu before any click on the icon, the panel opens at the
// tray, by the icon, as it does from a click on the icon; a click on the empty desktop or on an
// empty part of the tray's bar closes it.
TEST_P(VirelleOnAMajorDesktop, ThePanelOpensByTheIconAndAClickOutsideClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(waitForTheItem());
    const qint64 pid = m_program.processId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelOf(pid).has_value(); }, 10000)) << "no panel at the first start";
    QTest::qWait(1500);
    const QRect atStart = panelOf(pid)->rect;
    const QImage startShot = m_session.screenShot();
    save(startShot, name(QStringLiteral("panel-at-start")));

    const QRect icon = findTheIcon();
    ASSERT_TRUE(icon.isValid()) << "the icon was not found in the tray";
    std::printf("[ figures  ] %s: the icon spans x %d..%d, the panel at start %d,%d %dx%d\n", qPrintable(kind()),
        icon.left(), icon.right(), atStart.x(), atStart.y(), atStart.width(), atStart.height());
    expectNextToTheIcon(atStart, icon, startShot, "at start", false);

    // A click on the empty desktop, far from the panel.
    const QPoint outside(m_screen.width() / 4, m_screen.height() / 2);
    run(QStringLiteral("xdotool"),
        {"mousemove", QString::number(outside.x()), QString::number(outside.y()), "click", "1"});
    const bool closed = QTest::qWaitFor([&] { return !panelOf(pid).has_value(); }, 3000);
    EXPECT_TRUE(closed) << "a click on the empty desktop left the panel open";
    save(m_session.screenShot(), name(QStringLiteral("clicked-outside")));
    if (!closed) {
        // Its close button, so that the tray menu opens it afresh.
        ASSERT_NO_FATAL_FAILURE(closeThePanel());
    }

    // The menu's entry that opens the panel: the one after the figures, named for the program.
    const int open = panelMenuItem();
    ASSERT_GE(open, 0) << "no tray menu entry opens the panel: " << qPrintable(m_menuLayout);
    clickMenuItem(open, icon.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelOf(pid).has_value(); }, 5000)) << "the tray menu opened no panel";
    QTest::qWait(1000);
    const QImage menuShot = m_session.screenShot();
    save(menuShot, name(QStringLiteral("panel-from-menu")));
    expectNextToTheIcon(panelOf(pid)->rect, icon, menuShot, "from the tray menu");

    // A click on an empty part of the bar the tray sits in.
    const QPoint onTheBar(
        m_screen.width() / 4, atTheTop() ? m_work.top() / 2 : (m_work.bottom() + m_screen.bottom()) / 2);
    run(QStringLiteral("xdotool"),
        {"mousemove", QString::number(onTheBar.x()), QString::number(onTheBar.y()), "click", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panelOf(pid).has_value(); }, 3000))
        << "a click on an empty part of the tray's bar left the panel open";
    save(m_session.screenShot(), name(QStringLiteral("clicked-on-the-bar")));
    if (panelOf(pid)) {
        ASSERT_NO_FATAL_FAILURE(closeThePanel());
    }

    // A click on the icon itself: Plasma hands a left click to Activate, the extension a double
    // click (one opens its menu).
    run(QStringLiteral("xdotool"),
        {"mousemove", QString::number(icon.center().x()), QString::number(icon.center().y()), "click", "--repeat",
            atTheTop() ? "2" : "1", "--delay", "80", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelOf(pid).has_value(); }, 5000))
        << "a click on the icon opened no panel";
    QTest::qWait(1000);
    const QImage clickShot = m_session.screenShot();
    save(clickShot, name(QStringLiteral("panel-from-the-icon")));
    expectNextToTheIcon(panelOf(pid)->rect, icon, clickShot, "from the icon");
}

// While a free-up runs the item's picture keeps its size and stays centred in its square.
TEST_P(VirelleOnAMajorDesktop, TheItemsPictureKeepsItsSizeDuringAFreeUp)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(waitForTheItem());
    QTest::qWait(2000);
    const QImage idle = iconPixmap();
    ASSERT_FALSE(idle.isNull()) << "no IconPixmap";
    const QRect idleBox = contentOf(idle);
    ASSERT_TRUE(idleBox.isValid()) << "the idle picture is empty";

    const int freeUp = menuItem(QStringLiteral("Free up"));
    ASSERT_GE(freeUp, 0) << "no free-up entry in the tray menu";
    clickMenuItem(freeUp, QPoint(m_screen.width() - 100, 0));
    QList<QImage> cleaning;
    (void)QTest::qWaitFor(
        [&] {
            const QImage now = iconPixmap();
            if (!now.isNull() && now != idle && (cleaning.isEmpty() || cleaning.last() != now))
                cleaning << now;
            return cleaning.size() >= 4;
        },
        6000);
    ASSERT_FALSE(cleaning.isEmpty()) << "the picture did not change during the free-up";
    QImage strip(idle.width() * (cleaning.size() + 1), idle.height(), QImage::Format_ARGB32);
    strip.fill(QColor(0x20, 0x20, 0x20));
    {
        QPainter p(&strip);
        p.drawImage(0, 0, idle);
        for (int i = 0; i < cleaning.size(); ++i)
            p.drawImage(idle.width() * (i + 1), 0, cleaning[i]);
    }
    save(strip.scaled(strip.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation), name(QStringLiteral("freeing")));
    for (int i = 0; i < cleaning.size(); ++i) {
        const QRect box = contentOf(cleaning[i]);
        ASSERT_TRUE(box.isValid()) << "picture " << i << " of the free-up is empty";
        EXPECT_GE(box.width(), idleBox.width() * 8 / 10)
            << "picture " << i << " of the free-up is " << box.width() << " px wide, idle " << idleBox.width();
        EXPECT_GE(box.height(), idleBox.height() * 8 / 10)
            << "picture " << i << " of the free-up is " << box.height() << " px high, idle " << idleBox.height();
        const QPointF off = QRectF(box).center() - QRectF(cleaning[i].rect()).center();
        EXPECT_LE(std::abs(off.x()), cleaning[i].width() / 10.0) << "picture " << i << " is off centre";
        EXPECT_LE(std::abs(off.y()), cleaning[i].height() / 10.0) << "picture " << i << " is off centre";
    }
}

// The item calls itself by the program's name; Settings from the tray menu is the window with
// the focus, with no panel over it; Settings and About carry the program's icon.
TEST_P(VirelleOnAMajorDesktop, SettingsFromTheTrayMenuTakesTheFocusAndWindowsHaveIcons)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(waitForTheItem());
    EXPECT_EQ(itemProperty(QStringLiteral("Title")).toString().toStdString(), "Virelle");
    const qint64 pid = m_program.processId();
    // The panel of the first start, closed by its button.
    if (QTest::qWaitFor([&] { return panelOf(pid).has_value(); }, 5000)) {
        QTest::qWait(800);
        ASSERT_NO_FATAL_FAILURE(closeThePanel());
    }

    const int settingsItem = menuItem(QStringLiteral("Settings"));
    ASSERT_GE(settingsItem, 0) << "no Settings entry in the tray menu";
    clickMenuItem(settingsItem, QPoint(m_screen.width() - 100, 0));
    std::optional<XWindow> settings;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (settings = wideWindowOf(pid)).has_value(); }, 15000))
        << "no Settings window";
    QTest::qWait(1500);
    save(m_session.screenShot(), name(QStringLiteral("settings-from-menu")));
    EXPECT_EQ(activeWindow().toStdString(), settings->id.toStdString()) << "Settings is not the active window";
    EXPECT_FALSE(panelOf(pid).has_value()) << "Settings from the tray menu also opened the panel";
    const QString settingsIcon = property(settings->id, "_NET_WM_ICON");
    EXPECT_TRUE(settingsIcon.contains(QStringLiteral("Icon ("))) << "Settings: " << qPrintable(settingsIcon.left(80));

    // About, from the gear's menu in the panel.
    const int open = panelMenuItem();
    ASSERT_GE(open, 0);
    clickMenuItem(open, QPoint(m_screen.width() - 100, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelOf(pid).has_value(); }, 5000)) << "the tray menu opened no panel";
    QTest::qWait(800);
    const QRect p = panelOf(pid)->rect;
    const QPoint gear = inTheHeader(p, 246);
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(gear.x()), QString::number(gear.y()), "click", "1"});
    QTest::qWait(800);
    for (const char* k : {"Down", "Down", "Down", "Down", "Return"}) {
        run(QStringLiteral("xdotool"), {"key", QString::fromLatin1(k)});
        QTest::qWait(150);
    }
    std::optional<XWindow> about;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (about = wideWindowOf(pid, {settings->id})).has_value(); }, 15000))
        << "no About window";
    QTest::qWait(1000);
    save(m_session.screenShot(), name(QStringLiteral("about")));
    const QString aboutIcon = property(about->id, "_NET_WM_ICON");
    EXPECT_TRUE(aboutIcon.contains(QStringLiteral("Icon ("))) << "About: " << qPrintable(aboutIcon.left(80));
}

INSTANTIATE_TEST_SUITE_P(Desktops, VirelleOnAMajorDesktop,
    ::testing::Values(Desktop{"gnome", "top"}, Desktop{"plasma", "bottom"}),
    [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.kind); });

// GNOME as Debian ships it, without the tray extension: no icon shows, so the user is told.
class VirelleOnGnomeWithoutATray : public VirelleOnAMajorDesktop {
protected:
    QString kind() const override { return QStringLiteral("gnome-plain"); }
};

TEST_P(VirelleOnGnomeWithoutATray, TheUserIsToldWithinHalfAMinute)
{
    // The bus's monitor: what the program sends the desktop's notification server and what the
    // server that owns the name hands on to the shell.
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
        {"--address", m_session.busAddress(),
            "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"});
    ASSERT_TRUE(monitor.waitForStarted(5000));
    QTest::qWait(500);
    QElapsedTimer since;
    since.start();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString pid = QString::number(m_program.processId());
    QString seen;
    // GNOME's notification helper hands a call on to the shell with the sender's process id.
    const QRegularExpression toTheShell(
        QStringLiteral("\"sender-pid\"\\s*variant\\s*uint32 ") + pid + QStringLiteral("\\b"));
    const bool told = QTest::qWaitFor(
        [&] {
            seen += QString::fromUtf8(monitor.readAllStandardOutput());
            return toTheShell.match(seen).hasMatch();
        },
        30000);
    std::printf("[ figures  ] gnome without the extension: %s after %lld ms\n", told ? "told" : "not told",
        static_cast<long long>(since.elapsed()));
    QTest::qWait(1000);
    save(m_session.screenShot(), name(QStringLiteral("told")));
    monitor.terminate();
    monitor.waitForFinished(3000);
    EXPECT_TRUE(told) << "no notification reached GNOME Shell within 30 s of the start";
}

INSTANTIATE_TEST_SUITE_P(Desktops, VirelleOnGnomeWithoutATray, ::testing::Values(Desktop{"gnome-plain", "top"}),
    [](const ::testing::TestParamInfo<Desktop>&) { return std::string("gnome_plain"); });

} // namespace
