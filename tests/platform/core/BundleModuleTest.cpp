/*
 * Checks which shared libraries BundleModule agrees to load and the words it gives when it
 * refuses. One test asks entry() for paths that are absent or hold no library. Another copies a
 * real module into a new folder per table row, changes its mode, owner or kind, and compares the
 * answer of load() with the row. The last puts a fifo where a module is expected. load() reports
 * the bare reason and entry() reports it behind the component's name, so both texts are compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"
#include "platform/core/net/HttpModule.h"

#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

using platform::BundleModule;

namespace {

// A real module of the build's bundle, copied into places made for each case.
QString sampleModule()
{
    return platform::Bundle::main().contentsPath() + QStringLiteral("/PlugIns/libVirelleNetwork.so");
}

// The path is compared as encoded bytes, because the kernel lists mapped files by their raw names.
// A list that cannot be opened gives false, the same answer as a file that is not mapped.
bool mapped(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

} // namespace

TEST(BundleModule, SaysWhyAModuleGivesNoEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath("libNotAModule.so");
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();

    QString why;
    // One path is missing and the other is empty, so nothing exists to try. That is reported as
    // not installed, apart from a file that exists but does not load.
    EXPECT_EQ(BundleModule::entry({dir.filePath("libMissing.so"), QString()}, "entry", "sample", &why), nullptr);
    EXPECT_EQ(why, QStringLiteral("the sample component is not installed"));
    // The first path that exists is the one tried.
    EXPECT_EQ(BundleModule::entry({dir.filePath("libMissing.so"), notALibrary}, "entry", "sample", &why), nullptr);
    EXPECT_TRUE(why.startsWith(QStringLiteral("the sample component cannot be loaded: "))) << qPrintable(why);
    EXPECT_EQ(BundleModule::entry({}, "entry", "sample"), nullptr) << "no reason asked for";
}

// A module loads only when it and its folder belong to root or this user and no one else may
// write them; a refused one is never mapped, so its constructors never run. A good copy loads
// through its descriptor and finds its own dependencies.
TEST(BundleModule, LoadsOnlyModulesNoOtherUserCouldHavePlaced)
{
    ASSERT_TRUE(QFile::exists(sampleModule())) << qPrintable(sampleModule());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const bool root = ::geteuid() == 0;
    // Used only in rows that run as root, so the id just has to differ from 0. chown takes a bare
    // number, and no account with it has to exist.
    constexpr uid_t kOtherUser = 4242;

    const struct {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        // Runs after the file's mode is set and before the folder's, while the folder can still be
        // written. Left empty when the modes alone make the case.
        std::function<bool(const QString& folder, const QString& file)> prepare;
        QString refusal; // empty: loads
        bool needsRoot = false;
    } cases[] = {
        {"plain copy", 0755, 0755, {}, QString()},
        {"read-only folder and file", 0555, 0444, {}, QString()},
        {"folder writable by its group", 0775, 0755, {}, QStringLiteral("its folder may be written by other users")},
        {"folder writable by all, sticky", 01777, 0755, {}, QStringLiteral("its folder may be written by other users")},
        {"file writable by its group", 0755, 0775, {}, QStringLiteral("it may be written by other users")},
        {"file writable by all", 0755, 0757, {}, QStringLiteral("it may be written by other users")},
        {"link to a good module", 0755, 0755,
            [](const QString& folder, const QString& file) {
                // The link leads to a good module in the same folder, so the link itself is the
                // only thing left to refuse.
                return QFile::rename(file, folder + QStringLiteral("/real.so"))
                    && QFile::link(QStringLiteral("real.so"), file);
            },
            QStringLiteral("it is a link")},
        {"file of another user", 0755, 0755,
            [](const QString&, const QString& file) {
                // Group 0 gains nothing by this, as mode 0755 lets only the owner write. The owner
                // is thus the single difference from the plain copy.
                return ::chown(QFile::encodeName(file).constData(), kOtherUser, 0) == 0;
            },
            QStringLiteral("it belongs to another user"), true},
        {"folder of another user", 0755, 0755,
            [](const QString& folder, const QString&) {
                return ::chown(QFile::encodeName(folder).constData(), kOtherUser, 0) == 0;
            },
            QStringLiteral("its folder belongs to another user"), true},
    };
    int index = 0;
    for (const auto& c : cases) {
        if (c.needsRoot && !root) {
            std::cout << "[  SKIPPED ] " << c.name << ": giving a file to another user needs root\n";
            continue;
        }
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(index++));
        const QString file = folder + QStringLiteral("/libVirelleNetwork.so");
        ASSERT_TRUE(QDir().mkdir(folder)) << c.name;
        ASSERT_TRUE(QFile::copy(sampleModule(), file)) << c.name;
        // chmod is not cut down by the umask, so the file gets exactly the bits of the row, such
        // as 0757.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0) << c.name;
        if (c.prepare) {
            ASSERT_TRUE(c.prepare(folder, file)) << c.name;
        }
        // Comes last because a folder of mode 0555 would stop an ordinary user from creating,
        // renaming or linking files in it.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0) << c.name;

        QString why;
        QLibrary* library = BundleModule::load(file, &why);
        if (c.refusal.isEmpty()) {
            ASSERT_NE(library, nullptr) << c.name << ": " << qPrintable(why);
            EXPECT_NE(library->resolve(platform::net::kHttpClientSymbol), nullptr) << c.name;
            EXPECT_TRUE(mapped(file)) << c.name << ": the very file checked is the one loaded";
        } else {
            EXPECT_EQ(library, nullptr) << c.name;
            EXPECT_EQ(why.toStdString(), c.refusal.toStdString()) << c.name;
            EXPECT_FALSE(mapped(file)) << c.name;
            QString said;
            // The same refused file goes through entry(), which must pass the reason on behind its
            // own prefix and not replace it.
            EXPECT_EQ(BundleModule::entry({file}, platform::net::kHttpClientSymbol, QStringLiteral("network"), &said),
                nullptr)
                << c.name;
            EXPECT_EQ(said.toStdString(), "the network component cannot be loaded: " + c.refusal.toStdString())
                << c.name;
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755); // so the temporary folder goes
    }
}

// What stands in a module's place is refused without waiting on it.
TEST(BundleModule, AFifoInAModulesPlaceIsRefusedAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("libFifo.so"));
    // A plain open of a fifo for reading blocks until a writer comes, and none comes here, so a
    // load that waited would hang the test. With mode 0600 no other user may write it, which
    // leaves its kind as the reason.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString why;
    EXPECT_EQ(BundleModule::load(fifo, &why), nullptr);
    EXPECT_EQ(why, QStringLiteral("it is not a plain file"));
}
