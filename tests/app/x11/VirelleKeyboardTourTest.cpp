// The real program driven from the keyboard alone, under a window manager (openbox) with trayer
// as the tray host and an accessibility bus of the test's own: where the focus goes, what a
// screen reader reads, and which keys close each window. Shots go to test-output/keyboard.
#include "tests/app/x11/ProgramFixture.h"

#include <QPainter>

using namespace programtest;

namespace {

// One object of the accessibility tree: depth, role, name, description, value, showing, states.
struct Node {
    int depth = 0;
    QString role, name, description, value;
    bool showing = false;
    QStringList states;
    QString text() const { return role + QLatin1Char(':') + name; }
};

// What a mouse can use, and so what must have a name.
bool isControl(const QString& role)
{
    static const QStringList roles = {"push button", "check box", "toggle button", "combo box", "slider", "page tab",
        "radio button", "table", "link", "progress bar"};
    return roles.contains(role);
}

void save(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/keyboard");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QLatin1Char('/') + name)) << qPrintable(name);
}

QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Keys one after another, as "Down Down Return".
void key(const QString& keys)
{
    for (const QString& k : keys.split(u' ', Qt::SkipEmptyParts)) {
        run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", k});
        QTest::qWait(250);
    }
}

QString activeWindowId()
{
    const QString out = run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
    const int x = out.lastIndexOf(QStringLiteral("0x"));
    return x < 0 ? QString() : QString::number(out.mid(x + 2).trimmed().toLongLong(nullptr, 16));
}

class VirelleKeyboardTour : public VirelleProgram {
protected:
    bool withWindowManager() const override { return true; }
    bool autostartPromptAllowed() const override { return true; }

    void SetUp() override
    {
        VirelleProgram::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        VIRELLE_NEED(QFile::exists(launcher), "at-spi2-core");
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"), {"-c", "import pyatspi"});
        VIRELLE_NEED(probe.waitForFinished(20000) && probe.exitCode() == 0, "python3-pyatspi");
        m_atspi.setProcessEnvironment(m_env);
        m_atspi.start(launcher, {"--launch-immediately"});
        ASSERT_TRUE(m_atspi.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")); }, 10000));
        m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    void TearDown() override
    {
        VirelleProgram::TearDown();
        if (m_atspi.state() != QProcess::NotRunning) {
            m_atspi.terminate();
            if (!m_atspi.waitForFinished(3000))
                m_atspi.kill();
        }
    }

    QList<Node> tree()
    {
        QProcess reader;
        reader.setProcessEnvironment(m_env);
        reader.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(VIRELLE_SOURCE_DIR "/tests/app/x11/atspi-tree.py"), QString::number(m_first.processId())});
        reader.waitForFinished(30000);
        m_lastTree = QString::fromUtf8(reader.readAllStandardOutput());
        QList<Node> out;
        for (const QString& line : m_lastTree.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            if (f.size() < 7)
                continue;
            out << Node{f[0].toInt(), f[1], f[2], f[3], f[4], f[5] == QLatin1String("showing"),
                f[6].split(u',', Qt::SkipEmptyParts)};
        }
        return out;
    }

    // The shown subtree of the frame (window) whose name is given, or of every frame.
    QList<Node> windowTree(const QString& frameName = QString())
    {
        const QList<Node> all = tree();
        QList<Node> out;
        int frameDepth = -1;
        for (const Node& n : all) {
            if (frameDepth >= 0 && n.depth <= frameDepth)
                frameDepth = -1;
            if (n.role == QLatin1String("frame") && n.showing && (frameName.isEmpty() || n.name == frameName)) {
                frameDepth = n.depth;
                continue;
            }
            if (frameDepth >= 0 && n.showing)
                out << n;
        }
        return out;
    }

    // The focused object of the active window, as a screen reader follows it.
    std::optional<Node> focused()
    {
        int activeDepth = -1;
        for (const Node& n : tree()) {
            if (activeDepth >= 0 && n.depth <= activeDepth)
                activeDepth = -1;
            if (n.role == QLatin1String("frame") && n.states.contains(QLatin1String("active"))) {
                activeDepth = n.depth;
                continue;
            }
            if (activeDepth >= 0 && n.states.contains(QLatin1String("focused")))
                return n;
        }
        return std::nullopt;
    }

    QString focusedText()
    {
        const std::optional<Node> n = focused();
        return n ? n->text() : QStringLiteral("(none)");
    }

    // Tab until the focus comes back where it started; the stops met on the way.
    QStringList tabCycle(const QString& keys = QStringLiteral("Tab"))
    {
        QStringList stops;
        QString start = focusedText();
        for (int i = 0; i < 40; ++i) {
            key(keys);
            const QString now = focusedText();
            // From no focus the first Tab finds where the walk starts.
            if (start == QLatin1String("(none)")) {
                start = now;
                continue;
            }
            stops << now;
            if (now == start)
                break;
        }
        return stops;
    }

    bool tabTo(const QString& text)
    {
        for (int i = 0; i < 40; ++i) {
            if (focusedText() == text)
                return true;
            key(QStringLiteral("Tab"));
        }
        return false;
    }

    // Nothing a mouse can use is left without a name.
    void expectNamed(const QList<Node>& nodes, const char* where)
    {
        int controls = 0;
        for (const Node& n : nodes) {
            if (!isControl(n.role))
                continue;
            ++controls;
            EXPECT_FALSE(n.name.trimmed().isEmpty()) << "unnamed " << qPrintable(n.role) << " in " << where << "\n"
                                                     << qPrintable(m_lastTree);
        }
        EXPECT_GT(controls, 0) << where << ": no controls at all\n" << qPrintable(m_lastTree);
    }

    static bool has(const QList<Node>& nodes, const QString& role, const QString& name)
    {
        return std::any_of(
            nodes.begin(), nodes.end(), [&](const Node& n) { return n.role == role && n.name.startsWith(name); });
    }

    // The program's managed window other than the panel that shows now, if any.
    QString otherWindowId()
    {
        for (const QString& id : windowIdsOf(m_first.processId())) {
            const QRect r = geometryOf(id);
            if (r.width() >= 200 && r.height() >= 150 && r.width() != 300 && !isPopup(id))
                return id;
        }
        return {};
    }

    bool waitForOtherWindow(bool shown)
    {
        return QTest::qWaitFor([&] { return otherWindowId().isEmpty() != shown; }, 15000);
    }

    void openPanelByTheIcon()
    {
        if (!largestWindowOf(m_first.processId()).isValid()) {
            ASSERT_TRUE(clickIconUntilPanel(true));
        }
        const QString id = largestWindowIdOf(m_first.processId());
        ASSERT_FALSE(id.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindowId() == id; }, 5000)) << "the panel has no focus";
    }

    QProcess m_atspi;
    QString m_lastTree;
};

TEST_F(VirelleKeyboardTour, EveryWindowWorksFromTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    openPanelByTheIcon();

    // Shown, the panel gives the free-up button the focus.
    const QString freeUp = QStringLiteral("push button:Free up memory");
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedText() == freeUp; }, 5000)) << qPrintable(m_lastTree);
    const QList<Node> panel = windowTree();
    expectNamed(panel, "the panel");
    for (const Node& n : panel)
        if (n.role == QLatin1String("progress bar") && n.name == QLatin1String("Memory Usage")) {
            EXPECT_FALSE(n.value.isEmpty()) << "the memory figure has no value";
            EXPECT_TRUE(n.description.contains(QStringLiteral(" used of "))) << qPrintable(n.description);
        }
    EXPECT_TRUE(has(panel, QStringLiteral("progress bar"), QStringLiteral("Memory Usage"))) << qPrintable(m_lastTree);
    // A disk row says whether it is open; the switch whether it is on.
    for (const Node& n : panel) {
        if (n.role == QLatin1String("push button") && n.name == QLatin1String("Junk Files"))
            EXPECT_TRUE(n.states.contains(QLatin1String("expanded")) || n.states.contains(QLatin1String("collapsed")))
                << qPrintable(n.states.join(','));
        if (n.role == QLatin1String("check box") && n.name == QLatin1String("Automatically free up"))
            EXPECT_FALSE(n.states.contains(QLatin1String("checked"))) << "automatic free-up starts off";
    }

    // Tab walks every control of the panel and comes back to the free-up button.
    const QStringList panelStops = tabCycle();
    std::printf("[ keyboard ] panel: %s\n", qPrintable(panelStops.join(QStringLiteral(" | "))));
    EXPECT_EQ(panelStops.value(panelStops.size() - 1), freeUp) << qPrintable(panelStops.join('\n'));
    EXPECT_GE(panelStops.size(), 8) << qPrintable(panelStops.join('\n'));
    for (const QString& stop : panelStops)
        EXPECT_FALSE(stop.endsWith(QLatin1Char(':'))) << "an unnamed stop: " << qPrintable(stop);
    key(QStringLiteral("shift+Tab"));
    const QString beforeFreeUp = focusedText();
    EXPECT_NE(beforeFreeUp, freeUp);
    EXPECT_EQ(panelStops.value(panelStops.size() - 2), beforeFreeUp) << "Shift+Tab goes back the same way";
    QTest::qWait(300);
    save(screenShot(), QStringLiteral("panel-focus-ring.png"));
    key(QStringLiteral("Tab"));
    ASSERT_EQ(focusedText(), freeUp);

    // Space on the free-up button frees memory (capped by the test): the prompt that follows a
    // large free-up shows, and Escape closes it.
    key(QStringLiteral("space"));
    QTest::qWait(300);
    ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144 + 1536, 4096)));
    std::optional<QString> prompt;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& id : windowIdsOf(m_first.processId()))
                if (geometryOf(id).width() == 320)
                    prompt = id;
            return prompt.has_value();
        },
        30000))
        << "Space on the free-up button freed nothing: no prompt";
    QTest::qWait(800);
    save(screenShot(), QStringLiteral("prompt.png"));
    run(QStringLiteral("xdotool"), {"windowactivate", "--sync", *prompt});
    QTest::qWaitFor([&] { return activeWindowId() == *prompt; }, 3000);
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windowIdsOf(m_first.processId()).contains(*prompt); }, 5000))
        << "Escape left the autostart prompt open";

    // Settings from the panel's key; every tab read and walked, then closed by Escape and Ctrl+W.
    openPanelByTheIcon();
    key(QStringLiteral("ctrl+comma"));
    ASSERT_TRUE(waitForOtherWindow(true)) << "no Settings";
    QTest::qWait(800);
    const QString settings = otherWindowId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindowId() == settings; }, 5000)) << "Settings has no focus";
    // Opened, the keyboard is on the shown tab, not on nothing (where Tab would start at the dot).
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedText() == QStringLiteral("page tab:General"); }, 3000))
        << qPrintable(focusedText());
    const QList<Node> general = windowTree();
    expectNamed(general, "Settings, General");
    // The tabs are a tab list; the shown one is selected, the others not.
    EXPECT_TRUE(has(general, QStringLiteral("page tab list"), QString())) << qPrintable(m_lastTree);
    for (const Node& n : general)
        if (n.role == QLatin1String("page tab"))
            EXPECT_EQ(n.states.contains(QLatin1String("selected")), n.name == QLatin1String("General"))
                << qPrintable(n.name) << ": " << qPrintable(n.states.join(','));
    EXPECT_TRUE(has(general, QStringLiteral("push button"), QStringLiteral("Close"))) << qPrintable(m_lastTree);
    EXPECT_TRUE(has(general, QStringLiteral("combo box"), QStringLiteral("Title in menu"))) << qPrintable(m_lastTree);
    const QStringList generalStops = tabCycle();
    std::printf("[ keyboard ] Settings, General: %s\n", qPrintable(generalStops.join(QStringLiteral(" | "))));
    for (const char* stop : {"push button:Close", "combo box:Title in menu", "page tab:General", "page tab:Automation"})
        EXPECT_TRUE(generalStops.contains(QLatin1String(stop))) << stop << "\n" << qPrintable(generalStops.join('\n'));
    EXPECT_GE(generalStops.filter(QStringLiteral("check box:")).size(), 3) << qPrintable(generalStops.join('\n'));
    // The window reads from its top-left corner: after the close button come the tabs.
    const qsizetype close = generalStops.indexOf(QStringLiteral("push button:Close"));
    EXPECT_EQ(generalStops.value((close + 1) % generalStops.size()), QStringLiteral("page tab:General"))
        << qPrintable(generalStops.join('\n'));
    ASSERT_TRUE(tabTo(QStringLiteral("combo box:Title in menu")));
    save(screenShot(), QStringLiteral("settings-focus-ring.png"));

    // Ctrl+2: the grant-access tab.
    key(QStringLiteral("ctrl+2"));
    QTest::qWait(600);
    const QList<Node> access = windowTree();
    expectNamed(access, "Settings, Disk Access");
    EXPECT_FALSE(has(access, QStringLiteral("combo box"), QStringLiteral("Title in menu"))) << "Ctrl+2 left General";
    // The tab's paragraph is read, not only its heading.
    EXPECT_TRUE(std::any_of(access.begin(), access.end(), [](const Node& n) {
        return n.role == QLatin1String("label") && n.value.contains(QStringLiteral("Virelle can"));
    })) << qPrintable(m_lastTree);
    save(screenShot(), QStringLiteral("settings-access.png"));

    // The arrows move along the toolbar and show the tab they reach: from General, Right shows
    // Automation, with three named sliders; turned on, Tab reaches them and the arrows move them.
    key(QStringLiteral("ctrl+1"));
    ASSERT_TRUE(tabTo(QStringLiteral("page tab:General"))) << qPrintable(m_lastTree);
    key(QStringLiteral("Left"));
    EXPECT_EQ(focusedText(), QStringLiteral("page tab:General")) << "the toolbar's arrows do not wrap";
    key(QStringLiteral("Right"));
    QTest::qWait(600);
    EXPECT_EQ(focusedText(), QStringLiteral("page tab:Automation"));
    QList<Node> automation = windowTree();
    expectNamed(automation, "Settings, Automation");
    const auto sliders = [](const QList<Node>& nodes) {
        QList<Node> out;
        for (const Node& n : nodes)
            if (n.role == QLatin1String("slider"))
                out << n;
        return out;
    };
    EXPECT_EQ(sliders(automation).size(), 3) << qPrintable(m_lastTree);
    const QStringList automationStops = tabCycle();
    std::printf("[ keyboard ] Settings, Automation: %s\n", qPrintable(automationStops.join(QStringLiteral(" | "))));
    if (automationStops.filter(QStringLiteral("slider:")).isEmpty()) {
        // Automatic free-up is off: its box turns it on.
        ASSERT_FALSE(automationStops.filter(QStringLiteral("check box:")).isEmpty())
            << qPrintable(automationStops.join('\n'));
        ASSERT_TRUE(tabTo(automationStops.filter(QStringLiteral("check box:")).first()));
        key(QStringLiteral("space"));
        QTest::qWait(400);
    }
    ASSERT_TRUE(tabTo(QStringLiteral("slider:Frequency"))) << qPrintable(m_lastTree);
    for (const Node& n : tree())
        if (n.role == QLatin1String("check box") && n.name == QLatin1String("Automatically free up"))
            EXPECT_TRUE(n.states.contains(QLatin1String("checked"))) << "the panel's switch did not follow";
    // Each slider reads the words of the screen, the CPU one in the direction it is drawn.
    for (const Node& n : sliders(windowTree())) {
        if (n.name.startsWith(QLatin1String("Frequency")))
            EXPECT_TRUE(n.value.startsWith(QLatin1String("every "))) << qPrintable(n.value);
        else if (n.name.startsWith(QLatin1String("Memory")))
            EXPECT_TRUE(n.value.startsWith(QLatin1String("more than ")) && n.value.endsWith(u'%'))
                << qPrintable(n.value);
        else
            EXPECT_TRUE(n.value.startsWith(QLatin1String("less than ")) && n.value.endsWith(u'%'))
                << qPrintable(n.value);
    }
    const QString before = focused()->value;
    key(QStringLiteral("Right"));
    QTest::qWait(300);
    EXPECT_NE(focused()->value, before) << "Right did not move the slider";
    save(screenShot(), QStringLiteral("settings-slider.png"));
    key(QStringLiteral("Left"));

    key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitForOtherWindow(false)) << "Escape left Settings open";
    openPanelByTheIcon();
    key(QStringLiteral("ctrl+comma"));
    ASSERT_TRUE(waitForOtherWindow(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindowId() == otherWindowId(); }, 5000));
    key(QStringLiteral("ctrl+w"));
    EXPECT_TRUE(waitForOtherWindow(false)) << "Ctrl+W left Settings open";

    // About from the gear's menu, reached with Tab and opened with Space.
    openPanelByTheIcon();
    ASSERT_TRUE(tabTo(QStringLiteral("push button:Settings"))) << qPrintable(m_lastTree);
    key(QStringLiteral("space"));
    QTest::qWait(600);
    key(QStringLiteral("Down Down Down Down Return"));
    ASSERT_TRUE(waitForOtherWindow(true)) << "no About";
    QTest::qWait(800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindowId() == otherWindowId(); }, 5000));
    const QList<Node> about = windowTree();
    expectNamed(about, "About");
    EXPECT_TRUE(has(about, QStringLiteral("push button"), QStringLiteral("Close"))) << qPrintable(m_lastTree);
    // Nothing hidden takes the focus or is read: every focusable object of the program's windows shows.
    for (const Node& n : tree())
        if (n.states.contains(QLatin1String("focusable")))
            EXPECT_TRUE(n.showing) << "focusable but not showing: " << qPrintable(n.text());
    const QStringList aboutStops = tabCycle();
    std::printf("[ keyboard ] About: %s\n", qPrintable(aboutStops.join(QStringLiteral(" | "))));
    EXPECT_TRUE(aboutStops.contains(QStringLiteral("push button:Close"))) << qPrintable(aboutStops.join('\n'));
    save(screenShot(), QStringLiteral("about-focus-ring.png"));
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitForOtherWindow(false)) << "Escape left About open";
    openPanelByTheIcon();
    ASSERT_TRUE(tabTo(QStringLiteral("push button:Settings")));
    key(QStringLiteral("space"));
    QTest::qWait(600);
    key(QStringLiteral("Down Down Down Down Return"));
    ASSERT_TRUE(waitForOtherWindow(true)) << "no About the second time";
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindowId() == otherWindowId(); }, 5000));
    key(QStringLiteral("ctrl+w"));
    EXPECT_TRUE(waitForOtherWindow(false)) << "Ctrl+W left About open";
    // Closed, its objects no longer say they show.
    {
        const QList<Node> all = tree();
        int hiddenFrame = -1;
        for (const Node& n : all) {
            if (hiddenFrame >= 0 && n.depth <= hiddenFrame)
                hiddenFrame = -1;
            if (n.role == QLatin1String("frame") && !n.showing) {
                hiddenFrame = n.depth;
                continue;
            }
            if (hiddenFrame >= 0)
                EXPECT_FALSE(n.showing) << "in a closed window: " << qPrintable(n.text());
        }
    }

    // News, from the same menu: Escape closes it.
    openPanelByTheIcon();
    ASSERT_TRUE(tabTo(QStringLiteral("push button:Settings")));
    key(QStringLiteral("space"));
    QTest::qWait(600);
    key(QStringLiteral("Up Up Up Return"));
    ASSERT_TRUE(waitForOtherWindow(true)) << "no News";
    QTest::qWait(800);
    const QString news = otherWindowId();
    QTest::qWaitFor([&] { return activeWindowId() == news; }, 5000);
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitForOtherWindow(false)) << "Escape left News open";
}

} // namespace
