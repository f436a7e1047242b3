// The running Virelle program from the built bundle, beside `top -b -d 1` (a peer that also
// refreshes every second) and a minimal Qt tray program (this binary with --minimal-tray), in one
// run: CPU share and wake-ups with the panel closed and open, on a quiet machine and under churn
// (this binary with --churn beside it: 300 MB allocated, written and freed every 0.7 s); threads
// 60 s after start and 60 s after a disk scan ended; resident and proportional memory after start,
// and after News was opened and closed with the web helper processes left; the time from start
// to its tray icon (the place the tray gives it, and its picture drawn there), 10 starts
// alternating with the minimal program. The table at the end gives the ratios.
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
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(VIRELLE_BENCH_DIR "/../Virelle.app/Contents/MacOS/Virelle");
constexpr int kStarts = 10;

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
    int threads() const { return int(switchesByThread.size()); }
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
    QProcess trayer, virelle, churn;
    quint32 trayerWindow = 0;
    std::vector<double> virelleStarts, minimalStarts, virelleDrawn, minimalDrawn;
    std::vector<double> minimalRss, minimalPss, minimalThreads;
    QElapsedTimer sinceStart; // the last Virelle start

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
        // The web engine refuses to start as root with its sandbox on; a benchmark run as root
        // (a container) measures the engine without it, as it would run for a user with it.
        if (::geteuid() == 0)
            env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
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

    // The bundle as built, with a news host named in its Info.plist: a default build has no news
    // feed, so its gear menu has no News item to open. The copy is of hard links, beside the
    // build, with only the Info.plist its own. Only the News figures come from it: a news feed
    // also brings the feed's download at start.
    QString newsProgram;
    bool prepareNewsBundle()
    {
        const QString built = QFileInfo(kProgram).absoluteDir().absoluteFilePath("../..");
        const QString copy = QStringLiteral(VIRELLE_BENCH_DIR "/program-bundle/Virelle.app");
        QDir(QFileInfo(copy).path()).removeRecursively();
        QDir().mkpath(QFileInfo(copy).path());
        if (QProcess::execute("cp", {"-al", QDir::cleanPath(built), copy}) != 0
            && QProcess::execute("cp", {"-a", QDir::cleanPath(built), copy}) != 0)
            return false;
        const QString info = copy + "/Contents/Info.plist";
        QByteArray plist = readFile(info);
        const qsizetype end = plist.lastIndexOf("</dict>");
        if (end < 0 || !QFile::remove(info))
            return false;
        plist.insert(end, "\t<key>ZTPromoDownloadHost</key>\n\t<string>promo.invalid</string>\n");
        QFile out(info);
        if (!out.open(QIODevice::WriteOnly) || out.write(plist) != plist.size())
            return false;
        newsProgram = copy + "/Contents/MacOS/Virelle";
        return true;
    }
    bool restartWith(const QString& program)
    {
        stop(virelle);
        const Start v = startAndWaitForIcon(virelle, program, {});
        sinceStart.start();
        QThread::msleep(3000); // the start-up settles
        return v.docked >= 0;
    }

    bool start()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !QFile::exists(kProgram) || !x.ok() || !prepareNewsBundle())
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
            QThread::msleep(1500);
            const Usage mu = usageOf(minimal.processId());
            minimalRss.push_back(mu.rssBytes);
            minimalPss.push_back(mu.pssBytes);
            minimalThreads.push_back(mu.threads());
            stop(minimal);
            const Start v = startAndWaitForIcon(virelle, kProgram, {});
            sinceStart.start();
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
    QRect panel() const
    {
        for (quint32 id : visibleWindows({"--pid", QString::number(virelle.processId())}))
            if (const QRect g = x.geometry(id); g.width() > 100)
                return g;
        return {};
    }
    bool panelOpen() const { return panel().isValid(); }
    int visibleWindowCount() const
    {
        return int(visibleWindows({"--pid", QString::number(virelle.processId())}).size());
    }
    // A command of the panel's gear menu, chosen from the bottom of the menu with Up keys.
    bool fromGearMenu(int upsFromTheBottom)
    {
        setPanelOpen(true);
        const QRect p = panel();
        if (!p.isValid())
            return false;
        run("xdotool", {"mousemove", QString::number(p.left() + 246), QString::number(p.top() + 33), "click", "1"});
        QThread::msleep(800);
        QStringList keys{"key"};
        for (int i = 0; i < upsFromTheBottom; ++i)
            keys << "Up";
        keys << "Return";
        run("xdotool", keys);
        return true;
    }
    void startChurn()
    {
        churn.start(QCoreApplication::applicationFilePath(), {"--churn"});
        churn.waitForStarted(5000);
        QThread::msleep(2000);
    }
    void stopChurn() { stop(churn); }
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
        stop(churn);
        stop(virelle);
        stop(trayer);
    }
};

Session* g_session = nullptr;

// The rows of the closing table: what, Virelle, the peer, and which peer.
struct Row {
    QString what;
    double virelle = -1, peer = -1;
    QString peerName;
    QString budget; // the ratio it must stay within, as text
};
std::vector<Row> g_rows;

void addRow(const QString& what, double virelle, double peer, const QString& peerName, const QString& budget = {})
{
    g_rows.push_back({what, virelle, peer, peerName, budget});
}

void printTable()
{
    std::fprintf(stderr, "\n%-44s %12s %12s %-14s %8s  %s\n", "", "Virelle", "peer", "peer is", "ratio", "budget");
    for (const Row& r : g_rows) {
        const bool peer = r.peerName == "minimal tray" || r.peerName.startsWith("top");
        const QString ratio = peer && r.peer > 0 && r.virelle >= 0 ? QString::number(r.virelle / r.peer, 'f', 2) : "";
        auto number = [](double v) { return v < 0 ? QString() : QString::number(v, 'f', 3); };
        std::fprintf(stderr, "%-44s %12s %12s %-14s %8s  %s\n", qPrintable(r.what), qPrintable(number(r.virelle)),
            qPrintable(number(r.peer)), qPrintable(r.peerName), qPrintable(ratio), qPrintable(r.budget));
    }
}

std::vector<std::pair<QString, int>> threadsByName(qint64 pid)
{
    std::map<QString, int> byName;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ++byName[QString::fromUtf8(readFile(tasks + '/' + tid + QStringLiteral("/comm")).trimmed())];
    return {byName.begin(), byName.end()};
}

QString describeThreads(qint64 pid)
{
    QStringList parts;
    for (const auto& [name, n] : threadsByName(pid))
        parts << QStringLiteral("%1 %2").arg(n).arg(name);
    return parts.join(", ");
}

// The web helper processes: the web host and the engine's own, children of the program (and
// theirs).
std::vector<qint64> webHelpersOf(qint64 pid)
{
    std::vector<qint64> out;
    std::vector<qint64> parents{pid};
    for (size_t i = 0; i < parents.size(); ++i) {
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool ok = false;
            const qint64 child = entry.toLongLong(&ok);
            if (!ok)
                continue;
            const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(child));
            const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (f.size() > 1 && f[1].toLongLong() == parents[i]) {
                parents.push_back(child);
                const QByteArray cmdline = readFile(QStringLiteral("/proc/%1/cmdline").arg(child));
                if (cmdline.contains("QtWebEngineProcess") || cmdline.contains("VirelleWebHost"))
                    out.push_back(child);
            }
        }
    }
    return out;
}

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

bool needSession(benchmark::State& state)
{
    if (g_session)
        return true;
    state.SkipWithError("needs an X display without a tray host, trayer, xdotool and the built bundle");
    return false;
}

double maxOf(const std::vector<double>& v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

double minOf(const std::vector<double>& v)
{
    return v.empty() ? -1 : *std::min_element(v.begin(), v.end());
}

void BM_StartToTrayIcon(benchmark::State& state)
{
    if (!needSession(state))
        return;
    Session& s = *g_session;
    for (auto _ : state)
        state.SetIterationTime(median(s.virelleDrawn) / 1000.0);
    const double app = median(s.virelleStarts), minimal = median(s.minimalStarts);
    state.counters["start_to_icon_ms"] = app;
    state.counters["minimal_tray_ms"] = minimal;
    state.counters["over_minimal"] = minimal > 0 ? app / minimal : 0;
    const double appDrawn = median(s.virelleDrawn), minimalDrawn = median(s.minimalDrawn);
    state.counters["icon_drawn_ms"] = appDrawn;
    state.counters["minimal_drawn_ms"] = minimalDrawn;
    state.counters["drawn_over_minimal"] = minimalDrawn > 0 ? appDrawn / minimalDrawn : 0;
    // Each start beside the minimal start just before it.
    std::vector<double> ratios;
    for (size_t i = 0; i < s.virelleDrawn.size(); ++i) {
        if (s.minimalDrawn[i] > 0)
            ratios.push_back(s.virelleDrawn[i] / s.minimalDrawn[i]);
        std::fprintf(stderr,
            "start %zu: Virelle docked %.0f ms, drawn %.0f ms; minimal tray docked %.0f ms, drawn %.0f ms\n", i + 1,
            s.virelleStarts[i], s.virelleDrawn[i], s.minimalStarts[i], s.minimalDrawn[i]);
    }
    state.counters["worst_start_over_minimal"] = maxOf(ratios);
    state.counters["within_budget"] = appDrawn > 0 && appDrawn <= 1.5 * minimalDrawn && maxOf(ratios) <= 2 ? 1 : 0;
    addRow(QStringLiteral("start to icon drawn, median of %1 (ms)").arg(s.virelleDrawn.size()), appDrawn, minimalDrawn,
        "minimal tray", "<= 1.5");
    addRow(QStringLiteral("  range (ms)"), -1, -1,
        QStringLiteral("%1-%2 / %3-%4")
            .arg(minOf(s.virelleDrawn), 0, 'f', 0)
            .arg(maxOf(s.virelleDrawn), 0, 'f', 0)
            .arg(minOf(s.minimalDrawn), 0, 'f', 0)
            .arg(maxOf(s.minimalDrawn), 0, 'f', 0));
    addRow(QStringLiteral("  worst start / minimal start before it"), maxOf(ratios), -1, "", "<= 2");
}

// Threads and memory once the program has been up for a minute with the panel closed.
void BM_AtRestAfterStart(benchmark::State& state)
{
    if (!needSession(state))
        return;
    Session& s = *g_session;
    s.setPanelOpen(false);
    const qint64 wait = qint64(windowSeconds() * 1000) - s.sinceStart.elapsed();
    if (wait > 0)
        QThread::msleep(wait);
    for (auto _ : state) {
        const Usage u = usageOf(s.virelle.processId());
        state.SetIterationTime(1);
        state.counters["threads"] = u.threads();
        state.counters["minimal_threads"] = median(s.minimalThreads);
        state.counters["virelle_rss_MB"] = u.rssBytes / 1e6;
        state.counters["virelle_pss_MB"] = u.pssBytes / 1e6;
        state.counters["minimal_rss_MB"] = median(s.minimalRss) / 1e6;
        state.counters["minimal_pss_MB"] = median(s.minimalPss) / 1e6;
        state.counters["within_budget"] = u.threads() <= 8 && u.rssBytes <= 1.5 * median(s.minimalRss) ? 1 : 0;
        std::fprintf(stderr, "threads %.0f s after start: %s\n", s.sinceStart.elapsed() / 1000.0,
            qPrintable(describeThreads(s.virelle.processId())));
        addRow(QStringLiteral("threads %1 s after start, panel closed").arg(windowSeconds(), 0, 'f', 0), u.threads(),
            median(s.minimalThreads), "minimal tray", "<= 8 threads");
        addRow(QStringLiteral("RSS after start (MB)"), u.rssBytes / 1e6, median(s.minimalRss) / 1e6, "minimal tray",
            "<= 1.5");
        addRow(QStringLiteral("PSS after start (MB)"), u.pssBytes / 1e6, median(s.minimalPss) / 1e6, "minimal tray");
    }
}

void measure(benchmark::State& state, bool panelOpen, bool churn)
{
    if (!needSession(state))
        return;
    Session& s = *g_session;
    s.setPanelOpen(panelOpen);
    if (churn)
        s.startChurn();
    // With the panel closed the peer for wake-ups is the minimal tray, redrawing beside it.
    QProcess minimal;
    if (!panelOpen) {
        minimal.setProcessEnvironment(s.environment());
        minimal.start(QCoreApplication::applicationFilePath(), {"--minimal-tray"});
        minimal.waitForStarted(5000);
    }
    QThread::msleep(2000);
    const qint64 pid = s.virelle.processId();
    for (auto _ : state) {
        const Usage minimalBefore = panelOpen ? Usage() : usageOf(minimal.processId());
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
        const Usage minimalAfter = panelOpen ? Usage() : usageOf(minimal.processId());
        stop(top);
        state.SetIterationTime(seconds);
        const double minimalWakeUps = wakeUpsBetween(minimalBefore, minimalAfter) / seconds;
        const double appCpu = 100.0 * (appAfter.cpuSeconds - appBefore.cpuSeconds) / seconds;
        const double topCpu = 100.0 * (topAfter.cpuSeconds - topBefore.cpuSeconds) / seconds;
        const double wakeUps = wakeUpsBetween(appBefore, appAfter) / seconds;
        state.counters["panel_open"] = s.panelOpen() ? 1 : 0;
        state.counters["virelle_cpu_pct"] = appCpu;
        state.counters["top_cpu_pct"] = topCpu;
        state.counters["over_top"] = topCpu > 0 ? appCpu / topCpu : 0;
        state.counters["virelle_rss_MB"] = appAfter.rssBytes / 1e6;
        state.counters["virelle_pss_MB"] = appAfter.pssBytes / 1e6;
        state.counters["top_rss_MB"] = topAfter.rssBytes / 1e6;
        state.counters["wakeups_per_s"] = wakeUps;
        state.counters["top_wakeups_per_s"] = wakeUpsBetween(topBefore, topAfter) / seconds;
        state.counters["preemptions_per_s"] = (appAfter.preemptions - appBefore.preemptions) / seconds;
        if (!panelOpen)
            state.counters["minimal_wakeups_per_s"] = minimalWakeUps;
        state.counters["within_budget"] = panelOpen
            ? (appCpu <= 0.5 * topCpu ? 1 : 0)
            : (appCpu < 0.2 && appCpu < 0.5 * topCpu && wakeUps <= 1.5 * minimalWakeUps ? 1 : 0);
        const QString title
            = QStringLiteral("panel %1, %2").arg(panelOpen ? "open" : "closed", churn ? "churn" : "quiet");
        printWakeUps(qPrintable(title), appBefore, appAfter, seconds);
        addRow(QStringLiteral("CPU %, %1").arg(title), appCpu, topCpu, "top -b -d 1", panelOpen ? "<= 0.5" : "< 0.5");
        if (panelOpen)
            addRow(QStringLiteral("  wake-ups per second, %1").arg(title), wakeUps,
                wakeUpsBetween(topBefore, topAfter) / seconds, "top -b -d 1");
        else
            addRow(QStringLiteral("  wake-ups per second, %1").arg(title), wakeUps, minimalWakeUps, "minimal tray",
                "<= 1.5");
    }
    stop(minimal);
    if (churn)
        s.stopChurn();
}

void BM_RunningProgramPanelClosed(benchmark::State& state)
{
    measure(state, false, false);
}
void BM_RunningProgramPanelClosedChurn(benchmark::State& state)
{
    measure(state, false, true);
}
void BM_RunningProgramPanelOpen(benchmark::State& state)
{
    measure(state, true, false);
}
void BM_RunningProgramPanelOpenChurn(benchmark::State& state)
{
    measure(state, true, true);
}

// Threads a minute after a disk scan ended (the gear menu's rescan).
void BM_ThreadsAfterDiskScan(benchmark::State& state)
{
    if (!needSession(state))
        return;
    Session& s = *g_session;
    const qint64 pid = s.virelle.processId();
    auto walkCpu = [pid] {
        double ticks = 0;
        int threads = 0;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!readFile(tasks + '/' + tid + QStringLiteral("/comm")).startsWith("diskusage.walk"))
                continue;
            ++threads;
            const QByteArray line = readFile(tasks + '/' + tid + QStringLiteral("/stat"));
            const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (f.size() > 13)
                ticks += f[11].toDouble() + f[12].toDouble();
        }
        return std::make_pair(threads, ticks);
    };
    for (auto _ : state) {
        s.fromGearMenu(4); // Rescan Disk Usage: above Settings, About and Quit
        QThread::msleep(500);
        s.setPanelOpen(false);
        // The scan ended when its threads stopped using the processor (their pool lets them go
        // a few seconds later).
        QElapsedTimer t;
        t.start();
        QElapsedTimer quiet;
        quiet.start();
        int most = 0;
        double last = -1;
        while (t.elapsed() < 120000) {
            const auto [threads, ticks] = walkCpu();
            most = std::max(most, threads);
            if (ticks != last) {
                last = ticks;
                quiet.restart();
            }
            if ((threads == 0 && most > 0) || (most > 0 && quiet.elapsed() > 3000))
                break;
            if (most == 0 && t.elapsed() > 10000)
                break; // no scan started
            QThread::msleep(100);
        }
        const qint64 ended = t.elapsed() - quiet.elapsed();
        const qint64 wait = ended + qint64(windowSeconds() * 1000) - t.elapsed();
        if (wait > 0)
            QThread::msleep(wait);
        const Usage u = usageOf(pid);
        state.SetIterationTime(1);
        state.counters["walk_threads_during_scan"] = most;
        state.counters["threads"] = u.threads();
        state.counters["within_budget"] = most > 0 && u.threads() <= 8 ? 1 : 0;
        std::fprintf(stderr, "threads %.0f s after the scan ended (%d walk threads during it): %s\n", windowSeconds(),
            most, qPrintable(describeThreads(pid)));
        addRow(QStringLiteral("threads %1 s after a disk scan ended").arg(windowSeconds(), 0, 'f', 0), u.threads(), 1,
            "top", "<= 8 threads");
        addRow(QStringLiteral("  walk threads during the scan"), most, -1, "");
    }
}

// Memory once the panel was opened and closed again (no web window was opened).
void BM_MemoryAfterPanelOpenedAndClosed(benchmark::State& state)
{
    if (!needSession(state))
        return;
    g_session->setPanelOpen(true);
    g_session->setPanelOpen(false);
    QThread::msleep(3000);
    for (auto _ : state) {
        const Usage u = usageOf(g_session->virelle.processId());
        state.SetIterationTime(1);
        state.counters["virelle_rss_MB"] = u.rssBytes / 1e6;
        state.counters["virelle_pss_MB"] = u.pssBytes / 1e6;
        state.counters["within_budget"] = u.rssBytes < 60e6 ? 1 : 0;
        addRow(QStringLiteral("RSS after the panel opened and closed (MB)"), u.rssBytes / 1e6,
            median(g_session->minimalRss) / 1e6, "minimal tray");
    }
}

// Memory and web helper processes 5 s after News was opened (its page, or the message shown where
// the engine cannot run) and closed again.
void BM_MemoryAfterNewsClosed(benchmark::State& state)
{
    if (!needSession(state))
        return;
    Session& s = *g_session;
    if (!s.restartWith(s.newsProgram)) {
        state.SkipWithError("the program with a news feed did not start");
        return;
    }
    const qint64 pid = s.virelle.processId();
    for (auto _ : state) {
        const int before = s.visibleWindowCount();
        s.fromGearMenu(3); // News: above the news switch and Quit
        QElapsedTimer t;
        t.start();
        while (s.visibleWindowCount() <= before + (s.panelOpen() ? 0 : 1) && t.elapsed() < 15000)
            QThread::msleep(100);
        QThread::msleep(5000); // the page loads, the helpers start
        const Usage open = usageOf(pid);
        const size_t helpersOpen = webHelpersOf(pid).size();
        // Escape closes the message; a click on the tray icon closes the window and the panel.
        run("xdotool", {"key", "Escape"});
        QThread::msleep(500);
        s.setPanelOpen(true);
        s.setPanelOpen(false);
        QThread::msleep(5000);
        const Usage closed = usageOf(pid);
        double helperRss = 0;
        const std::vector<qint64> helpers = webHelpersOf(pid);
        for (qint64 h : helpers)
            helperRss += usageOf(h).rssBytes;
        state.SetIterationTime(1);
        state.counters["helpers_while_open"] = double(helpersOpen);
        state.counters["virelle_rss_open_MB"] = open.rssBytes / 1e6;
        state.counters["helpers_left"] = double(helpers.size());
        state.counters["helpers_rss_MB"] = helperRss / 1e6;
        state.counters["virelle_rss_MB"] = closed.rssBytes / 1e6;
        state.counters["virelle_pss_MB"] = closed.pssBytes / 1e6;
        state.counters["within_budget"] = helpers.empty() && closed.rssBytes <= 120e6 ? 1 : 0;
        addRow(QStringLiteral("RSS while News is open (MB); web helpers"), open.rssBytes / 1e6, double(helpersOpen),
            "helper count");
        addRow(QStringLiteral("RSS 5 s after News closed (MB)"), closed.rssBytes / 1e6, -1, "", "<= 120 MB");
        addRow(QStringLiteral("PSS 5 s after News closed (MB)"), closed.pssBytes / 1e6, median(s.minimalPss) / 1e6,
            "minimal tray");
        addRow(QStringLiteral("web helpers left 5 s after; their RSS (MB)"), double(helpers.size()), helperRss / 1e6,
            "helper RSS", "0 helpers");
    }
}

// The children of a process, by the parent field of their stat lines.
std::vector<qint64> childrenOf(qint64 pid)
{
    std::vector<qint64> out;
    for (const QString& tid :
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QByteArray& child :
            readFile(QStringLiteral("/proc/%1/task/%2/children").arg(pid).arg(tid)).split(' '))
            if (!child.trimmed().isEmpty())
                out.push_back(child.trimmed().toLongLong());
    return out;
}

// The first process under `pid` (itself included) whose command name is `comm`.
qint64 findUnder(qint64 pid, const QByteArray& comm)
{
    std::vector<qint64> queue{pid};
    for (size_t i = 0; i < queue.size() && i < 64; ++i) {
        if (readFile(QStringLiteral("/proc/%1/comm").arg(queue[i])).trimmed() == comm)
            return queue[i];
        const auto children = childrenOf(queue[i]);
        // Only the namespace's first processes: the held ones have no children of their own.
        for (qint64 c : children)
            if (readFile(QStringLiteral("/proc/%1/comm").arg(c)).trimmed() != "bench_program")
                queue.push_back(c);
    }
    return 0;
}

// The open panel in a pid namespace that holds a set number of sleeping processes, beside
// `top -b -d 1` in the same namespace, quiet and under churn. Needs root (unshare).
void BM_PanelOpenAtProcessCount(benchmark::State& state)
{
    if (!needSession(state))
        return;
    if (::geteuid() != 0) {
        state.SkipWithError("a pid namespace needs root");
        return;
    }
    Session& s = *g_session;
    stop(s.virelle);
    const int held = int(state.range(0));
    // Its first process (a shell, pid 1 there) starts the holder and the program; the holder
    // brings the count to `held` beside the shell and the program.
    QProcess ns;
    const QString script = QStringLiteral("\"$0\" --hold \"$1\" & \"$2\" & wait");
    const QStringList args{"--pid", "--fork", "--mount-proc", "--kill-child", "--", "sh", "-c", script,
        QCoreApplication::applicationFilePath(), QString::number(held - 3), kProgram};
    const Session::Start start = s.startAndWaitForIcon(ns, "unshare", args);
    const qint64 shell = childrenOf(ns.processId()).empty() ? 0 : childrenOf(ns.processId()).front();
    const qint64 pid = shell ? findUnder(shell, "Virelle") : 0;
    if (start.docked < 0 || !pid) {
        stop(ns);
        state.SkipWithError("the program did not start in a pid namespace");
        return;
    }
    QThread::msleep(3000);
    auto panelShown = [&] {
        for (quint32 id : visibleWindows({"--class", "Virelle"}))
            if (s.x.geometry(id).width() > 100)
                return true;
        return false;
    };
    for (int attempt = 0; attempt < 3 && !panelShown(); ++attempt) {
        const QRect tray = s.x.geometry(s.trayerWindow);
        run("xdotool",
            {"mousemove", QString::number(tray.right() - 12), QString::number(tray.center().y()), "click", "1"});
        QThread::msleep(1500);
    }
    const int processes = int(QDir(QStringLiteral("/proc/%1/root/proc").arg(pid))
                                  .entryList({"[0-9]*"}, QDir::Dirs | QDir::NoDotAndDotDot)
                                  .size());
    for (auto _ : state) {
        for (const bool churn : {false, true}) {
            if (churn)
                s.startChurn();
            QProcess top;
            top.setStandardOutputFile(QProcess::nullDevice());
            top.start(
                "nsenter", {"--target", QString::number(shell), "--pid", "--mount", "--", "top", "-b", "-d", "1"});
            top.waitForStarted(5000);
            QThread::msleep(500);
            const qint64 topPid = findUnder(top.processId(), "top");
            const Usage appBefore = usageOf(pid), topBefore = usageOf(topPid);
            QElapsedTimer timer;
            timer.start();
            QThread::msleep(qint64(windowSeconds() * 1000));
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            const Usage appAfter = usageOf(pid), topAfter = usageOf(topPid);
            stop(top);
            if (churn)
                s.stopChurn();
            const double appCpu = 100.0 * (appAfter.cpuSeconds - appBefore.cpuSeconds) / seconds;
            const double topCpu = 100.0 * (topAfter.cpuSeconds - topBefore.cpuSeconds) / seconds;
            const QString how = churn ? QStringLiteral("churn") : QStringLiteral("quiet");
            state.counters["over_top_" + how.toStdString()] = topCpu > 0 ? appCpu / topCpu : 0;
            state.counters["virelle_cpu_pct_" + how.toStdString()] = appCpu;
            state.counters["top_cpu_pct_" + how.toStdString()] = topCpu;
            addRow(QStringLiteral("CPU %, panel open, %1 processes, %2").arg(processes).arg(how), appCpu, topCpu,
                "top -b -d 1", "<= 0.5");
            addRow(QStringLiteral("  wake-ups per second"), wakeUpsBetween(appBefore, appAfter) / seconds,
                wakeUpsBetween(topBefore, topAfter) / seconds, "top -b -d 1");
        }
        state.SetIterationTime(1);
        state.counters["processes"] = processes;
        state.counters["panel_open"] = panelShown() ? 1 : 0;
        state.counters["within_budget"]
            = state.counters["over_top_quiet"] <= 0.5 && state.counters["over_top_churn"] <= 0.5 ? 1 : 0;
    }
    stop(ns);
}

BENCHMARK(BM_StartToTrayIcon)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtRestAfterStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningProgramPanelClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningProgramPanelClosedChurn)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningProgramPanelOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningProgramPanelOpenChurn)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_MemoryAfterPanelOpenedAndClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ThreadsAfterDiskScan)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_MemoryAfterNewsClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PanelOpenAtProcessCount)
    ->Arg(100)
    ->Arg(300)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// The peer: a Qt Widgets program with one tray icon that it draws again each second from
// /proc/meminfo (a bar as tall as the share of memory in use), as a live memory icon must.
int minimalTray(int argc, char** argv)
{
    QApplication app(argc, argv);
    QSystemTrayIcon icon;
    auto redraw = [&icon] {
        const QByteArray meminfo = readFile(QStringLiteral("/proc/meminfo"));
        const double total = kbField(meminfo, "MemTotal:"), available = kbField(meminfo, "MemAvailable:");
        const double used = total > 0 ? 1 - available / total : 0;
        QPixmap pixmap(22, 22);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.fillRect(QRect(4, 4, 14, 14), Qt::darkMagenta);
        const int h = int(14 * used + 0.5);
        p.fillRect(QRect(7, 18 - h, 8, h), Qt::white);
        p.end();
        icon.setIcon(QIcon(pixmap));
    };
    redraw();
    icon.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, redraw);
    timer.start(1000);
    return app.exec();
}

// Holds `count` processes that sleep until they are killed (the process count of a pid
// namespace the bench sets up): forks of this small process, a few pages each.
int holdProcesses(int count)
{
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;)
                ::pause();
        }
        if (child < 0)
            return 1;
    }
    for (;;)
        ::pause();
}

} // namespace

// The churn beside the program: 300 MB allocated, written and freed again every 0.7 s, so the
// machine's memory figures move by that much and never in step with the program's one-second
// tick. Never more than that at a time.
int churn()
{
    constexpr size_t kBytes = 300u << 20;
    constexpr qint64 kPeriodMs = 700;
    static_assert(kBytes < (1u << 30), "the machine is shared: stay under 1 GiB");
    const long page = ::sysconf(_SC_PAGESIZE);
    for (;;) {
        QElapsedTimer t;
        t.start();
        void* p = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return 1;
        for (size_t i = 0; i < kBytes; i += size_t(page))
            static_cast<char*>(p)[i] = char(i);
        QThread::msleep(std::max<qint64>(0, kPeriodMs / 2 - t.elapsed()));
        ::munmap(p, kBytes);
        QThread::msleep(std::max<qint64>(0, kPeriodMs - t.elapsed()));
    }
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--minimal-tray") == 0)
        return minimalTray(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--churn") == 0)
        return churn();
    if (argc > 2 && qstrcmp(argv[1], "--hold") == 0)
        return holdProcesses(atoi(argv[2]));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto session = std::make_unique<Session>();
    if (session->start())
        g_session = session.get();
    benchmark::RunSpecifiedBenchmarks();
    if (g_session)
        printTable();
    g_session = nullptr;
    session.reset();
    benchmark::Shutdown();
    return 0;
}
