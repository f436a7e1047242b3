// The default-application look-up on a synthetic full desktop: 300 installed entries, 700 types
// in the applications cache, a user list, and the shared MIME folder's aliases and subclasses.
// The first look-up of fresh readers (entries and lists), and the rows' three look-ups again on
// the same ones.
#include "platform/desktop/DefaultApplications.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Makes the parent folders first, because QFile does not create them. A file that cannot be opened
// is skipped without an error.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Pads the number to three digits: app(7) is "app007". Entries, cache and lists all build their
// names here, so they agree.
QByteArray app(int i)
{
    return QStringLiteral("app%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
}

QByteArray type(int i)
{
    return "application/x-t" + QByteArray::number(i);
}

// The desktop's files live in a temporary folder that is deleted with this object, so it has to
// outlive the readers pointed at it. The benchmarks build it before their timed loop, which keeps
// the writing of the files out of the figures.
struct Desktop {
    QTemporaryDir dir;
    QString config, apps, mime;
    Desktop()
    {
        config = dir.filePath("config");
        apps = dir.filePath("share/applications");
        mime = dir.filePath("share/mime");
        for (int i = 0; i < 300; ++i)
            put(apps + "/" + app(i) + ".desktop",
                "[Desktop Entry]\nType=Application\nName=App " + QByteArray::number(i) + "\nExec=sh\n");
        QByteArray cache = "[MIME Cache]\n";
        // Each type gets two applications, wrapping round the 300 entries: type 295 lists app295
        // and, as 302 % 300 is 2, app002.
        for (int i = 0; i < 700; ++i)
            cache += type(i) + "=" + app(i % 300) + ".desktop;" + app((i + 7) % 300) + ".desktop;\n";
        // Written to the cache alone; the user list below has no line for folders.
        cache += "inode/directory=" + app(299) + ".desktop;\n";
        put(apps + "/mimeinfo.cache", cache);
        QByteArray list = "[Default Applications]\n";
        // Every eleventh type up to 649 gets a user default, usually one the cache does not name
        // first: type 11 has app001 here but app011 in the cache.
        for (int i = 0; i < 60; ++i)
            list += type(i * 11) + "=" + app(i) + ".desktop\n";
        list += "[Added Associations]\n";
        for (int i = 0; i < 30; ++i)
            list += type(i * 13) + "=" + app(i + 100) + ".desktop;\n";
        put(config + "/mimeapps.list", list);
        QByteArray aliases, subclasses;
        // Alias first, then the real type. The asked x-alias42 leads to x-t42, which has no line
        // in the user list, so its applications are the cache's app042 and app049.
        for (int i = 0; i < 300; ++i)
            aliases += "application/x-alias" + QByteArray::number(i) + " " + type(i) + "\n";
        // Child first, then its parent. The asked x-child5 leads to x-t5, which is also in the
        // cache alone, with app005 and app012.
        for (int i = 0; i < 400; ++i)
            subclasses += "application/x-child" + QByteArray::number(i) + " " + type(i % 700) + "\n";
        put(mime + "/aliases", aliases);
        put(mime + "/subclasses", subclasses);
    }
    QList<platform::DefaultApplications::Folder> folders() const { return {{config, true}, {apps, false}}; }
};

// What the rows ask: a type with a default, one through an alias, one through its parent.
const QStringList kAsked{
    QStringLiteral("inode/directory"), QStringLiteral("application/x-alias42"), QStringLiteral("application/x-child5")};

// Each pass makes new readers, asks once for the folder type and destroys the readers again, all
// inside the timing.
void BM_DefaultApplicationFirstLookup(benchmark::State& state)
{
    const Desktop desktop;
    for (auto _ : state) {
        // The entries are read afresh too, as at start.
        const auto installed = std::make_shared<platform::InstalledApplications>(
            std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{desktop.apps}));
        const platform::DefaultApplications defaults(desktop.folders(), {desktop.mime}, {}, installed);
        benchmark::DoNotOptimize(defaults.forContentType(kAsked.first()));
    }
}
BENCHMARK(BM_DefaultApplicationFirstLookup)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DefaultApplicationFirstLookupEntriesIndexed(benchmark::State& state)
{
    // The program has the entries' index from its process rows: only the lists are read.
    const Desktop desktop;
    // One index shared by all passes. The generation() call ahead of the loop keeps its reading
    // out of the timing, so the difference from the benchmark above is the cost of the entries.
    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{desktop.apps}));
    (void)installed->generation();
    for (auto _ : state) {
        const platform::DefaultApplications defaults(desktop.folders(), {desktop.mime}, {}, installed);
        benchmark::DoNotOptimize(defaults.forContentType(kAsked.first()));
    }
}
BENCHMARK(BM_DefaultApplicationFirstLookupEntriesIndexed)->Unit(benchmark::kMillisecond)->Iterations(20);

// One pass is three look-ups, so the time per look-up is a third of the reported figure.
void BM_DefaultApplicationRowsAgain(benchmark::State& state)
{
    const Desktop desktop;
    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{desktop.apps}));
    const platform::DefaultApplications defaults(desktop.folders(), {desktop.mime}, {}, installed);
    // An untimed round first, so that work done only on a first look-up does not count.
    for (const QString& t : kAsked)
        benchmark::DoNotOptimize(defaults.forContentType(t));
    for (auto _ : state)
        for (const QString& t : kAsked)
            benchmark::DoNotOptimize(defaults.forContentType(t));
}
BENCHMARK(BM_DefaultApplicationRowsAgain)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// An applications folder 1,800 levels deep with two link loops, walked for its ids.
void BM_DeepLoopingApplicationsFolder(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString top = dir.filePath("applications");
    // Each level adds two bytes, 3,600 in all, which leaves room for the temporary folder's own
    // path under Linux's limit of 4,096 bytes.
    QString deepest = top;
    for (int i = 0; i < 1800; ++i)
        deepest += QStringLiteral("/d");
    QDir().mkpath(deepest);
    put(top + "/top.desktop", "[Desktop Entry]\nType=Application\nName=Top\nExec=sh\n");
    // A relative target is resolved from the link's own folder, top/d/d/d, so this one leads back
    // to top/d. The next link leads from ten levels down to the top itself.
    QFile::link("../..", top + "/d/d/d/up");
    QFile::link(top, top + "/d/d/d/d/d/d/d/d/d/d/loop");
    qsizetype ids = 0;
    // The tree holds one real entry, top.desktop. A count above 1 would mean it was reached again
    // through a link.
    for (auto _ : state)
        ids = platform::XdgDesktopEntryRegistry::fileIds({top}).size();
    state.counters["ids"] = double(ids);
}
BENCHMARK(BM_DeepLoopingApplicationsFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
