// The running Virelle program from the built bundle, beside `top -b -d 1` (a peer that also
// refreshes every second): CPU share and resident memory over 60 s with the panel closed and
// open, and the time from start to its tray icon. Needs an X display with no tray host and a
// session bus: run it as `xvfb-run -a dbus-run-session build/bench/bench_program`.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(VIRELLE_BENCH_DIR "/../Virelle.app/Contents/MacOS/Virelle");

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QRect trayerWindow()
{
    for (const QString& id :
        run("xdotool", {"search", "--onlyvisible", "--class", "trayer"}).split('\n', Qt::SkipEmptyParts)) {
        QMap<QString, int> v;
        for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                v.insert(line.left(eq), line.mid(eq + 1).toInt());
        }
        if (v.value("WIDTH") > 4)
            return QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
    }
    return {};
}

// CPU seconds (user + system) and resident bytes of a process.
struct Usage {
    double cpuSeconds = 0;
    double rssBytes = 0;
};

Usage usageOf(qint64 pid)
{
    Usage u;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 13)
            u.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / double(::sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                u.rssBytes = line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    return u;
}

struct Session {
    QTemporaryDir dir;
    QProcess trayer, virelle;
    double startToIconMs = -1;
    bool panelOpen = true; // a normal start shows the panel

    bool start()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !QFile::exists(kProgram))
            return false;
        const QString home = dir.filePath("home");
        const QString config = home + "/.config/app.virelle.Virelle";
        QDir().mkpath(config);
        QFile plist(config + "/app.virelle.Virelle.plist");
        plist.open(QIODevice::WriteOnly);
        plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>suppressAlertMovePellmarToApplications</key><true/></dict></plist>\n");
        plist.close();
        trayer.start("trayer",
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32", "--SetDockType", "true",
                "--transparent", "false"});
        trayer.waitForStarted(5000);
        QThread::msleep(1000);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        virelle.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        virelle.start(kProgram, {});
        if (!virelle.waitForStarted(5000))
            return false;
        while (timer.elapsed() < 15000) {
            if (trayerWindow().isValid()) {
                startToIconMs = double(timer.nsecsElapsed()) / 1e6;
                break;
            }
            QThread::msleep(2);
        }
        // Let the start-up settle (first list, first pictures).
        QThread::msleep(3000);
        return startToIconMs >= 0;
    }
    void setPanelOpen(bool open)
    {
        if (open != panelOpen)
            clickIcon();
        panelOpen = open;
    }
    void clickIcon()
    {
        const QPoint c = trayerWindow().center();
        run("xdotool", {"mousemove", QString::number(c.x()), QString::number(c.y()), "click", "1"});
        QThread::msleep(1500);
    }
    ~Session()
    {
        for (QProcess* p : {&virelle, &trayer})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(3000);
            }
    }
};

Session* g_session = nullptr;

void measure(benchmark::State& state, bool panelOpen)
{
    if (!g_session) {
        state.SkipWithError("needs an X display without a tray host, trayer, xdotool and the built bundle");
        return;
    }
    g_session->setPanelOpen(panelOpen);
    for (auto _ : state) {
        QProcess top;
        top.setStandardOutputFile(QProcess::nullDevice());
        top.start("top", {"-b", "-d", "1"});
        top.waitForStarted(5000);
        QThread::msleep(200);
        const Usage appBefore = usageOf(g_session->virelle.processId());
        const Usage topBefore = usageOf(top.processId());
        QElapsedTimer timer;
        timer.start();
        QThread::sleep(60);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const Usage appAfter = usageOf(g_session->virelle.processId());
        const Usage topAfter = usageOf(top.processId());
        top.kill();
        top.waitForFinished(3000);
        state.SetIterationTime(seconds);
        state.counters["virelle_cpu_pct"] = 100.0 * (appAfter.cpuSeconds - appBefore.cpuSeconds) / seconds;
        state.counters["virelle_rss_MB"] = appAfter.rssBytes / 1e6;
        state.counters["top_cpu_pct"] = 100.0 * (topAfter.cpuSeconds - topBefore.cpuSeconds) / seconds;
        state.counters["top_rss_MB"] = topAfter.rssBytes / 1e6;
    }
    state.counters["start_to_icon_ms"] = g_session->startToIconMs;
}

void BM_RunningProgramPanelClosed(benchmark::State& state)
{
    measure(state, false);
}
void BM_RunningProgramPanelOpen(benchmark::State& state)
{
    measure(state, true);
}
BENCHMARK(BM_RunningProgramPanelClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningProgramPanelOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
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
