// The running Virelle program from the built bundle, beside `top -b -d 1` (a peer that also
// refreshes every second) in the same window: CPU share, resident and proportional memory,
// wake-ups per second over 60 s with the panel closed and open, and the time from start to its
// tray icon (the place the tray gives it, and its picture drawn there) beside a minimal Qt tray
// program (this binary with --minimal-tray), median of 5.
// Needs an X display with no tray host and a session bus:
//   xvfb-run -a dbus-run-session build/bench/bench_program
// VIRELLE_BENCH_SECONDS shortens the windows for a quick look; VIRELLE_BENCH_STILL_FIGURES=1
// shows the program memory figures that do not change, as on a quiet machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(VIRELLE_BENCH_DIR "/../Virelle.app/Contents/MacOS/Virelle");
constexpr int kStarts = 5;

double windowSeconds()
{
    bool ok = false;
    const double s = qEnvironmentVariable("VIRELLE_BENCH_SECONDS").toDouble(&ok);
    return ok && s > 0 ? s : 60.0;
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A "Key:   123 kB" figure of a /proc file, in bytes.
double kbField(const QByteArray& text, const char* key)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

// What a process used so far: CPU seconds (user + system), its memory now, and per thread the
// number of times it went to sleep (voluntary switches: each one a wake-up later) and the times
// it was put off the processor while running (preemptions: the machine's load, not its own).
struct Usage {
    double cpuSeconds = 0;
    double rssBytes = 0;
    double pssBytes = 0;
    std::map<QString, double> switchesByThread; // "name/tid"
    double preemptions = 0;
};

Usage usageOf(qint64 pid)
{
    Usage u;
    const QByteArray line = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 13)
        u.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / double(::sysconf(_SC_CLK_TCK));
    u.rssBytes = kbField(readFile(QStringLiteral("/proc/%1/status").arg(pid)), "VmRSS:");
    u.pssBytes = kbField(readFile(QStringLiteral("/proc/%1/smaps_rollup").arg(pid)), "Pss:");
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray status = readFile(tasks + '/' + tid + QStringLiteral("/status"));
        double n = 0;
        for (const QByteArray& l : status.split('\n')) {
            if (l.startsWith("voluntary_ctxt_switches:"))
                n += l.mid(l.indexOf(':') + 1).trimmed().toDouble();
            else if (l.startsWith("nonvoluntary_ctxt_switches:"))
                u.preemptions += l.mid(l.indexOf(':') + 1).trimmed().toDouble();
        }
        const QString name = QString::fromUtf8(readFile(tasks + '/' + tid + QStringLiteral("/comm")).trimmed());
        u.switchesByThread[name + '/' + tid] = n;
    }
    return u;
}

// Geometry of one X window, asked over a connection of our own (cheap enough to poll).
class X11 {
public:
    X11() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~X11() { xcb_disconnect(m_connection); }
    bool ok() const { return m_connection && !xcb_connection_has_error(m_connection); }
    QRect geometry(quint32 window) const
    {
        xcb_get_geometry_reply_t* g
            = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!g)
            return {};
        QRect r(g->x, g->y, g->width, g->height);
        // A window manager reparents the window into a frame: its own x and y are then the
        // frame's offsets, and a click there misses it.
        xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, g->root, 0, 0), nullptr);
        if (t) {
            r.moveTo(t->dst_x, t->dst_y);
            free(t);
        }
        free(g);
        return r;
    }

    // The pixels of a window (32 bits each), empty when it cannot be read.
    std::vector<quint32> pixels(quint32 window) const
    {
        const QRect g = geometry(window);
        if (g.isEmpty())
            return {};
        xcb_get_image_reply_t* image = xcb_get_image_reply(m_connection,
            xcb_get_image(
                m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(g.width()), uint16_t(g.height()), ~0u),
            nullptr);
        if (!image)
            return {};
        std::vector<quint32> out;
        if (image->depth >= 24) {
            const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(image));
            out.assign(data, data + xcb_get_image_data_length(image) / 4);
            for (quint32& p : out)
                p &= 0xffffff;
        }
        free(image);
        return out;
    }

private:
    xcb_connection_t* m_connection;
};

std::vector<quint32> visibleWindows(const QStringList& how)
{
    std::vector<quint32> ids;
    for (const QString& id :
        run("xdotool", QStringList{"search", "--onlyvisible"} + how).split('\n', Qt::SkipEmptyParts))
        ids.push_back(id.toUInt());
    return ids;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000))
        p.kill();
    p.waitForFinished(3000);
}

struct Session {
    QTemporaryDir dir;
    X11 x;
    QProcess trayer, virelle;
    quint32 trayerWindow = 0;
    std::vector<double> virelleStarts, minimalStarts, virelleDrawn, minimalDrawn;

    QProcessEnvironment environment() const
    {
        const QString home = dir.filePath("home");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        if (stillFigures())
            env.insert("VIRELLE_TEST_MEMORY_ROOT", dir.filePath("root"));
        return env;
    }

    // A quiet machine's figures: the memory files as they were at the start, read again and
    // again, so the figures the program shows stay the same while this machine's change.
    static bool stillFigures() { return qEnvironmentVariableIntValue("VIRELLE_BENCH_STILL_FIGURES") > 0; }
    bool snapshotFigures() const
    {
        for (const char* file : {"meminfo", "vmstat", "pressure/memory"}) {
            const QString to = dir.filePath(QStringLiteral("root/proc/") + file);
            QDir().mkpath(QFileInfo(to).path());
            QFile out(to);
            if (!out.open(QIODevice::WriteOnly) || out.write(readFile(QStringLiteral("/proc/") + file)) < 0)
                return false;
        }
        return true;
    }

    bool startTrayer()
    {
        stop(trayer);
        QElapsedTimer gone;
        gone.start();
        while (!visibleWindows({"--class", "trayer"}).empty() && gone.elapsed() < 5000)
            QThread::msleep(20);
        trayer.start("trayer",
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32", "--SetDockType", "true",
                "--transparent", "false"});
        if (!trayer.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            const auto ids = visibleWindows({"--class", "trayer"});
            if (!ids.empty()) {
                trayerWindow = ids.front();
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    // Trayer asks for more width as soon as an icon docks.
    bool iconDocked() const { return x.geometry(trayerWindow).width() > 4; }
    // The icon's picture is on the bar: a colour the empty bar does not have.
    bool iconDrawn(const std::vector<quint32>& emptyBar) const
    {
        const std::vector<quint32> now = x.pixels(trayerWindow);
        return std::any_of(now.begin(), now.end(),
            [&](quint32 p) { return std::find(emptyBar.begin(), emptyBar.end(), p) == emptyBar.end(); });
    }

    struct Start {
        double docked = -1; // ms from start until the tray gave the icon its place
        double drawn = -1; // ms until its picture showed there
    };
    Start startAndWaitForIcon(QProcess& p, const QString& program, const QStringList& args)
    {
        // A fresh tray for each start, so an icon that left is never taken for one that came.
        if (!startTrayer() || iconDocked())
            return {};
        QThread::msleep(300);
        std::vector<quint32> emptyBar = x.pixels(trayerWindow);
        std::sort(emptyBar.begin(), emptyBar.end());
        emptyBar.erase(std::unique(emptyBar.begin(), emptyBar.end()), emptyBar.end());
        p.setProcessEnvironment(environment());
        Start start;
        QElapsedTimer timer;
        timer.start();
        p.start(program, args);
        if (!p.waitForStarted(5000))
            return {};
        while (timer.elapsed() < 15000) {
            if (start.docked < 0 && iconDocked())
                start.docked = double(timer.nsecsElapsed()) / 1e6;
            if (start.docked >= 0 && iconDrawn(emptyBar)) {
                start.drawn = double(timer.nsecsElapsed()) / 1e6;
                return start;
            }
            QThread::usleep(500);
        }
        return start;
    }

    bool start()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !QFile::exists(kProgram) || !x.ok())
            return false;
        if (stillFigures() && !snapshotFigures())
            return false;
        const QString config = dir.filePath("home") + "/.config/app.virelle.Virelle";
        QDir().mkpath(config);
        QFile plist(config + "/app.virelle.Virelle.plist");
        plist.open(QIODevice::WriteOnly);
        plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>suppressAlertMovePellmarToApplications</key><true/></dict></plist>\n");
        plist.close();
        if (!startTrayer())
            return false;
        const QString self = QCoreApplication::applicationFilePath();
        // Alternating, so both meet the same machine; the last Virelle stays for the windows.
        for (int i = 0; i < kStarts; ++i) {
            stop(virelle);
            QProcess minimal;
            const Start m = startAndWaitForIcon(minimal, self, {"--minimal-tray"});
            minimalStarts.push_back(m.docked);
            minimalDrawn.push_back(m.drawn);
            stop(minimal);
            const Start v = startAndWaitForIcon(virelle, kProgram, {});
            virelleStarts.push_back(v.docked);
            virelleDrawn.push_back(v.drawn);
            if (v.docked < 0)
                return false;
            if (i + 1 < kStarts)
                QThread::msleep(1500); // let it finish starting before it is stopped
        }
        // Let the start-up settle (first list, first pictures).
        QThread::msleep(3000);
        return true;
    }
    bool panelOpen() const
    {
        for (quint32 id : visibleWindows({"--pid", QString::number(virelle.processId())}))
            if (x.geometry(id).width() > 100)
                return true;
        return false;
    }
    void setPanelOpen(bool open)
    {
        for (int attempt = 0; attempt < 3 && panelOpen() != open; ++attempt) {
            const QRect tray = x.geometry(trayerWindow);
            // The icon is the newest one, at the right end of the bar.
            const QPoint c(tray.right() - 12, tray.center().y());
            run("xdotool", {"mousemove", QString::number(c.x()), QString::number(c.y()), "click", "1"});
            QThread::msleep(1500);
        }
    }
    ~Session()
    {
        stop(virelle);
        stop(trayer);
    }
};

Session* g_session = nullptr;

// The threads' sleeps between two readings; a thread that ended in between took its count
// along, and one that started brought all of its own.
double wakeUpsBetween(const Usage& before, const Usage& after)
{
    double sum = 0;
    for (const auto& [thread, n] : after.switchesByThread) {
        const auto it = before.switchesByThread.find(thread);
        sum += n - (it == before.switchesByThread.end() ? 0 : it->second);
    }
    return sum;
}

void printWakeUps(const char* title, const Usage& before, const Usage& after, double seconds)
{
    std::fprintf(stderr, "%s: wake-ups per second by thread\n", title);
    std::vector<std::pair<double, QString>> rows;
    for (const auto& [thread, n] : after.switchesByThread) {
        const auto it = before.switchesByThread.find(thread);
        rows.push_back({(n - (it == before.switchesByThread.end() ? 0 : it->second)) / seconds, thread});
    }
    std::sort(rows.rbegin(), rows.rend());
    for (const auto& [rate, thread] : rows)
        if (rate > 0)
            std::fprintf(stderr, "  %8.2f  %s\n", rate, qPrintable(thread));
}

void BM_StartToTrayIcon(benchmark::State& state)
{
    if (!g_session) {
        state.SkipWithError("needs an X display without a tray host, trayer, xdotool and the built bundle");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(median(g_session->virelleStarts) / 1000.0);
    const double app = median(g_session->virelleStarts), minimal = median(g_session->minimalStarts);
    state.counters["start_to_icon_ms"] = app;
    state.counters["minimal_tray_ms"] = minimal;
    state.counters["over_minimal"] = minimal > 0 ? app / minimal : 0;
    state.counters["within_budget"] = (app < 300 && minimal > 0 && app <= 2 * minimal) ? 1 : 0;
    const double appDrawn = median(g_session->virelleDrawn), minimalDrawn = median(g_session->minimalDrawn);
    state.counters["icon_drawn_ms"] = appDrawn;
    state.counters["minimal_drawn_ms"] = minimalDrawn;
    state.counters["drawn_over_minimal"] = minimalDrawn > 0 ? appDrawn / minimalDrawn : 0;
    for (size_t i = 0; i < g_session->virelleStarts.size(); ++i)
        std::fprintf(stderr,
            "start %zu: Virelle docked %.0f ms, drawn %.0f ms; minimal tray docked %.0f ms, drawn %.0f ms\n", i + 1,
            g_session->virelleStarts[i], g_session->virelleDrawn[i], g_session->minimalStarts[i],
            g_session->minimalDrawn[i]);
}

void measure(benchmark::State& state, bool panelOpen)
{
    if (!g_session) {
        state.SkipWithError("needs an X display without a tray host, trayer, xdotool and the built bundle");
        return;
    }
    g_session->setPanelOpen(panelOpen);
    QThread::msleep(2000);
    const qint64 pid = g_session->virelle.processId();
    for (auto _ : state) {
        QProcess top;
        top.setStandardOutputFile(QProcess::nullDevice());
        top.start("top", {"-b", "-d", "1"});
        top.waitForStarted(5000);
        QThread::msleep(200);
        const Usage appBefore = usageOf(pid);
        const Usage topBefore = usageOf(top.processId());
        QElapsedTimer timer;
        timer.start();
        QThread::msleep(qint64(windowSeconds() * 1000));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const Usage appAfter = usageOf(pid);
        const Usage topAfter = usageOf(top.processId());
        stop(top);
        state.SetIterationTime(seconds);
        const double appCpu = 100.0 * (appAfter.cpuSeconds - appBefore.cpuSeconds) / seconds;
        const double topCpu = 100.0 * (topAfter.cpuSeconds - topBefore.cpuSeconds) / seconds;
        const double wakeUps = wakeUpsBetween(appBefore, appAfter) / seconds;
        state.counters["panel_open"] = g_session->panelOpen() ? 1 : 0;
        state.counters["virelle_cpu_pct"] = appCpu;
        state.counters["top_cpu_pct"] = topCpu;
        state.counters["over_top"] = topCpu > 0 ? appCpu / topCpu : 0;
        state.counters["virelle_rss_MB"] = appAfter.rssBytes / 1e6;
        state.counters["virelle_pss_MB"] = appAfter.pssBytes / 1e6;
        state.counters["top_rss_MB"] = topAfter.rssBytes / 1e6;
        state.counters["wakeups_per_s"] = wakeUps;
        state.counters["top_wakeups_per_s"] = wakeUpsBetween(topBefore, topAfter) / seconds;
        state.counters["preemptions_per_s"] = (appAfter.preemptions - appBefore.preemptions) / seconds;
        state.counters["within_budget"]
            = panelOpen ? (appCpu <= topCpu ? 1 : 0) : (appCpu < 0.2 && appCpu < 0.5 * topCpu && wakeUps <= 2 ? 1 : 0);
        printWakeUps(panelOpen ? "panel open" : "panel closed", appBefore, appAfter, seconds);
    }
}

void BM_RunningProgramPanelClosed(benchmark::State& state)
{
    measure(state, false);
}
void BM_RunningProgramPanelOpen(benchmark::State& state)
{
    measure(state, true);
}

// Memory once the panel was opened and closed again (no web window was opened).
void BM_MemoryAfterPanelOpenedAndClosed(benchmark::State& state)
{
    if (!g_session) {
        state.SkipWithError("needs an X display without a tray host, trayer, xdotool and the built bundle");
        return;
    }
    g_session->setPanelOpen(false);
    QThread::msleep(3000);
    for (auto _ : state) {
        const Usage u = usageOf(g_session->virelle.processId());
        state.SetIterationTime(1);
        state.counters["virelle_rss_MB"] = u.rssBytes / 1e6;
        state.counters["virelle_pss_MB"] = u.pssBytes / 1e6;
        state.counters["within_budget"] = u.rssBytes < 60e6 ? 1 : 0;
    }
}

BENCHMARK(BM_StartToTrayIcon)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningProgramPanelClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningProgramPanelOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_MemoryAfterPanelOpenedAndClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The peer for the start: a Qt Widgets program that shows one tray icon and waits.
int minimalTray(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter(&pixmap).fillRect(QRect(4, 4, 14, 14), Qt::darkMagenta);
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--minimal-tray") == 0)
        return minimalTray(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto session = std::make_unique<Session>();
    if (session->start())
        g_session = session.get();
    benchmark::RunSpecifiedBenchmarks();
    g_session = nullptr;
    session.reset();
    benchmark::Shutdown();
    return 0;
}
