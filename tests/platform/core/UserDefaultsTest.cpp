/*
 * Drives the settings store through real property-list files in temporary folders: values go in
 * through the setters, synchronize() writes them, and in most tests another UserDefaults opened on
 * the same path shows what reached the disk. Hand-made files, links, a FIFO and folders without
 * write access stand in for what a store can meet when it loads or saves. Further cases let
 * several stores, threads or forked processes share one path, where a save has to merge with what
 * the file already holds. Two suite tests also change XDG_CONFIG_HOME, which stays set for the
 * whole process.
 */
#include <gtest/gtest.h>

#include "platform/core/FileManager.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/NumberBridge.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// The app.test folder does not exist in a new temporary directory. Tests that put a file there
// themselves call createDirectory first; the others leave it to synchronize() to make the folder.
QString storePath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("app.test/app.test.plist"));
}

} // namespace

TEST(UserDefaults, EveryTypeRoundTripsThroughTheFile)
{
    QTemporaryDir dir;
    // The time ends in 456 ms so that the loss of the fraction shows: 1,700,000,123,456 goes in
    // and 1,700,000,123,000 comes back.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456LL, QTimeZone::utc());
    // The 1 is an int here and may come back as a wider integer. QVariant compares numbers by
    // value, so the list comparison below still holds.
    const QVariantList array{1, QStringLiteral("two"), 3.5, true};
    const QVariantMap dict{{QStringLiteral("n"), -7}, {QStringLiteral("s"), QStringLiteral("x")},
        {QStringLiteral("nested"), QVariantList{QByteArray("ab")}}};
    {
        UserDefaults defaults(storePath(dir));
        defaults.setBool(true, QStringLiteral("bool"));
        defaults.setInteger(42, QStringLiteral("int"));
        defaults.setInteger(-42, QStringLiteral("negative"));
        defaults.setInteger(std::numeric_limits<qint64>::min(), QStringLiteral("min"));
        // The largest qint64 has no exact double, so a detour through floating point anywhere
        // between setter and file would change it.
        defaults.setInteger(std::numeric_limits<qint64>::max(), QStringLiteral("max"));
        defaults.setDouble(-2.25, QStringLiteral("double"));
        // The key contains colons and the text letters outside ASCII, so both have to pass through
        // the file unchanged.
        defaults.setString(QStringLiteral("Grüße"), QStringLiteral("main_window:state:lock"));
        // The length is given because the data starts with a zero byte; taken as a C string it
        // would be empty.
        defaults.setObject(QByteArray("\x00\x01\xff", 3), QStringLiteral("data"));
        defaults.setObject(when, QStringLiteral("date"));
        defaults.setObject(array, QStringLiteral("array"));
        defaults.setObject(dict, QStringLiteral("dict"));
        ASSERT_TRUE(defaults.synchronize()) << defaults.lastSaveError().toStdString();
    }
    // The first store is gone by now, so what is read below comes from the file and not from its
    // memory.
    UserDefaults reread(storePath(dir));
    EXPECT_TRUE(reread.loadError().isEmpty());
    EXPECT_EQ(reread.boolValue(QStringLiteral("bool")), true);
    // boolValue() also accepts a stored 1, so the type is checked on its own to show that the
    // value was not turned into an integer.
    EXPECT_EQ(reread.object(QStringLiteral("bool")).typeId(), QMetaType::Bool);
    EXPECT_EQ(reread.integerValue(QStringLiteral("int")), 42);
    EXPECT_EQ(reread.integerValue(QStringLiteral("negative")), -42);
    EXPECT_EQ(reread.integerValue(QStringLiteral("min")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(reread.integerValue(QStringLiteral("max")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(reread.doubleValue(QStringLiteral("double")), -2.25);
    EXPECT_EQ(reread.stringValue(QStringLiteral("main_window:state:lock")), QStringLiteral("Grüße"));
    EXPECT_EQ(reread.dataForKey(QStringLiteral("data")), QByteArray("\x00\x01\xff", 3));
    // The file is an XML property list, whose dates count whole seconds.
    EXPECT_EQ(reread.dateForKey(QStringLiteral("date")), when.addMSecs(-456));
    EXPECT_EQ(reread.arrayForKey(QStringLiteral("array")), array);
    const QVariantMap readDict = reread.dictionaryForKey(QStringLiteral("dict"));
    EXPECT_EQ(readDict.value(QStringLiteral("n")).toLongLong(), -7);
    EXPECT_EQ(readDict.value(QStringLiteral("nested")).toList().value(0).toByteArray(), QByteArray("ab"));
    // One key for each of the eleven setter calls; the store adds none of its own to the file.
    EXPECT_EQ(reread.storedKeys().size(), 11);
}

TEST(UserDefaults, NegativeIntegersInAnXmlFileReadBackSigned)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path()));
    // Read as an unsigned 64-bit number, -5 would come out as 18446744073709551611. The second
    // value, 9,000,000,000, does not fit in 32 bits.
    ASSERT_TRUE(FileManager::writeDataAtomically(path, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>n</key><integer>-5</integer><key>big</key><integer>9000000000</integer></dict></plist>)"));
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.integerValue(QStringLiteral("n")), -5);
    EXPECT_EQ(defaults.integerValue(QStringLiteral("big")), 9'000'000'000LL);
}

// One row of the conversion table. The exact columns belong to boolValue(), integerValue() and
// doubleValue(), where nullopt means that the stored value does not count as that type. The
// lenient ones belong to boolForKey(), integerForKey() and doubleForKey(), which always give an
// answer and fall back to false or zero.
struct BridgeCase {
    // Serves as the key in the store as well as the label in failure messages, so it must differ
    // from row to row.
    const char* name;
    QVariant stored;
    // Set for a bool and for the numbers 0 and 1. A 2 is refused here although the lenient read
    // calls it true.
    std::optional<bool> exactBool;
    // Set when the number is whole: 2.0 gives 2, while 2.5 gives nullopt instead of being cut.
    std::optional<qint64> exactInt;
    std::optional<double> exactDouble;
    bool lenientBool;
    // Fractions are cut toward zero: 2.5 gives 2, -2.5 gives -2 and the text "3.75" gives 3.
    qint64 lenientInt;
    double lenientDouble;
};

TEST(UserDefaults, NumberBridgingTable)
{
    // Text is refused by each exact read, even "12", but the lenient reads parse it: "YES" gives
    // true and 1, "abc" gives false and 0. Bytes are not parsed as text, so the data "1" gives
    // false and 0.
    const BridgeCase cases[] = {
        {"int 1", QVariant(qlonglong(1)), true, 1, 1.0, true, 1, 1.0},
        {"int 0", QVariant(qlonglong(0)), false, 0, 0.0, false, 0, 0.0},
        {"int 2", QVariant(qlonglong(2)), std::nullopt, 2, 2.0, true, 2, 2.0},
        {"int -1", QVariant(qlonglong(-1)), std::nullopt, -1, -1.0, true, -1, -1.0},
        {"bool true", QVariant(true), true, 1, 1.0, true, 1, 1.0},
        {"double 2.0", QVariant(2.0), std::nullopt, 2, 2.0, true, 2, 2.0},
        {"double 1.0", QVariant(1.0), true, 1, 1.0, true, 1, 1.0},
        {"double 2.5", QVariant(2.5), std::nullopt, std::nullopt, 2.5, true, 2, 2.5},
        {"double -2.5", QVariant(-2.5), std::nullopt, std::nullopt, -2.5, true, -2, -2.5},
        {"text YES", QVariant(QStringLiteral("YES")), std::nullopt, std::nullopt, std::nullopt, true, 1, 1.0},
        {"text true", QVariant(QStringLiteral("true")), std::nullopt, std::nullopt, std::nullopt, true, 1, 1.0},
        {"text NO", QVariant(QStringLiteral("NO")), std::nullopt, std::nullopt, std::nullopt, false, 0, 0.0},
        {"text 12", QVariant(QStringLiteral("12")), std::nullopt, std::nullopt, std::nullopt, true, 12, 12.0},
        {"text 3.75", QVariant(QStringLiteral("3.75")), std::nullopt, std::nullopt, std::nullopt, true, 3, 3.75},
        {"text abc", QVariant(QStringLiteral("abc")), std::nullopt, std::nullopt, std::nullopt, false, 0, 0.0},
        {"data", QVariant(QByteArray("1")), std::nullopt, std::nullopt, std::nullopt, false, 0, 0.0},
    };
    QTemporaryDir dir;
    {
        UserDefaults writer(storePath(dir));
        for (const auto& c : cases)
            writer.setObject(c.stored, QString::fromLatin1(c.name));
        ASSERT_TRUE(writer.synchronize());
    }
    // Read back from the file, so the table covers the stored forms as well.
    UserDefaults defaults(storePath(dir));
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.name);
        // The checks below do not name the row, so the trace adds it to their failure messages.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(defaults.boolValue(key), c.exactBool);
        EXPECT_EQ(defaults.integerValue(key), c.exactInt);
        EXPECT_EQ(defaults.doubleValue(key), c.exactDouble);
        EXPECT_EQ(defaults.boolForKey(key), c.lenientBool);
        EXPECT_EQ(defaults.integerForKey(key), c.lenientInt);
        EXPECT_DOUBLE_EQ(defaults.doubleForKey(key), c.lenientDouble);
    }
    // Text is never a number and a number is never text for exact reads.
    EXPECT_EQ(defaults.stringValue(QStringLiteral("int 2")), std::nullopt);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("int 2")), QStringLiteral("2"));
    // Out of range counts as no value, not as a wrapped or clamped one: -1 has no unsigned form,
    // and 1e19 lies above the qint64 maximum of about 9.22e18.
    EXPECT_EQ(NumberBridge::exactUnsigned(QVariant(qlonglong(-1))), std::nullopt);
    EXPECT_EQ(NumberBridge::exactInteger(QVariant(1e19)), std::nullopt);
}

// The file holds '.' decimals; a comma-decimal user locale must neither cut them on reading
// nor write commas.
TEST(UserDefaults, RealsReadAndWriteTheSameInEveryLocale)
{
    // Both locales write decimals with a comma.
    for (const char* name : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
        virelle::test::UserLocale locale(name);
        // Without this stop the loop could run under a '.' locale and pass without testing
        // anything.
        ASSERT_TRUE(locale.active()) << name << ": " << locale.error().toStdString();
        // A parser that follows the locale would stop at the '.' and give 1 instead of 1.5.
        const auto decoded = PropertyList::decode(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>k</key><real>1.5</real>"
            "</dict></plist>");
        ASSERT_TRUE(decoded.ok()) << name;
        EXPECT_EQ(decoded.value().toMap().value(QStringLiteral("k")).toDouble(), 1.5) << name;

        const auto encoded = PropertyList::encode(QVariantMap{{QStringLiteral("k"), 2.25}}, PropertyList::Format::Xml);
        ASSERT_TRUE(encoded.ok()) << name;
        // A writer that follows the locale would produce "2,25".
        EXPECT_TRUE(encoded.value().contains("2.25")) << name << encoded.value().toStdString();

        QTemporaryDir dir;
        {
            // Repeats the check through the store itself, so its own save and load are covered
            // besides encode and decode.
            UserDefaults store(storePath(dir));
            store.setDouble(1.5, QStringLiteral("scale"));
            ASSERT_TRUE(store.synchronize());
        }
        UserDefaults again(storePath(dir));
        EXPECT_EQ(again.doubleForKey(QStringLiteral("scale")), 1.5) << name;
    }
}

TEST(UserDefaults, MissingKeyGivesRegisteredDefaultThenZero)
{
    QTemporaryDir dir;
    UserDefaults defaults(storePath(dir));
    // With neither a stored nor a registered value, object() gives an invalid variant, the lenient
    // reads give false and 0, and the string is null, not merely empty.
    EXPECT_FALSE(defaults.object(QStringLiteral("absent")).isValid());
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("absent")));
    EXPECT_EQ(defaults.integerForKey(QStringLiteral("absent")), 0);
    EXPECT_TRUE(defaults.stringForKey(QStringLiteral("absent")).isNull());
    EXPECT_EQ(defaults.dateForKey(QStringLiteral("absent")), std::nullopt);

    defaults.registerDefaults({{QStringLiteral("KEY_diskUsageSectionExpanded"), true}});
    EXPECT_EQ(defaults.boolValue(QStringLiteral("KEY_diskUsageSectionExpanded")), true);
    // A stored value hides the registered one even when it is false. Removing it brings the
    // registered true back, because registered values form a separate layer beneath the stored
    // ones.
    defaults.setBool(false, QStringLiteral("KEY_diskUsageSectionExpanded"));
    EXPECT_EQ(defaults.boolValue(QStringLiteral("KEY_diskUsageSectionExpanded")), false);
    defaults.removeObject(QStringLiteral("KEY_diskUsageSectionExpanded"));
    EXPECT_EQ(defaults.boolValue(QStringLiteral("KEY_diskUsageSectionExpanded")), true);
    // Registered values do not count as stored, so with the only stored key removed the list is
    // empty again.
    EXPECT_TRUE(defaults.storedKeys().isEmpty());

    EXPECT_FALSE(defaults.setObject(QPoint(1, 2), QStringLiteral("point"))); // not storable
    // A refused value leaves no entry behind, not even an invalid one.
    EXPECT_FALSE(defaults.contains(QStringLiteral("point")));
}

TEST(UserDefaults, DamagedFileIsKeptAsideAndReported)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    // The text breaks off inside the integer element, so there is no complete dictionary to read.
    const QByteArray garbage("<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>1");
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path()));
    ASSERT_TRUE(FileManager::writeDataAtomically(path, garbage));

    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.loadError().isEmpty());
    const QString aside = defaults.damagedFilePath();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_TRUE(aside.startsWith(path + QStringLiteral(".damaged-")));
    // The file set aside must hold the damaged bytes exactly, so that its contents can still be
    // recovered by hand.
    EXPECT_EQ(FileManager::readData(aside).value(), garbage);
    EXPECT_TRUE(defaults.storedKeys().isEmpty());

    // The store stays usable after a failed load: it starts empty, and its next save makes a new
    // file at the original path.
    defaults.setInteger(7, QStringLiteral("fresh"));
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(FileManager::readData(aside).value(), garbage); // never overwritten
    EXPECT_EQ(UserDefaults(path).integerValue(QStringLiteral("fresh")), 7);
}

// What people and attackers leave in the settings file's place. Each case loads in a child process
// with its memory capped and a time limit, so a reader that loads a device whole or waits on a
// FIFO fails the case instead of the machine.
TEST(UserDefaults, HostileSettingsFilesAreDamagedAndDefaultsApply)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path()));
    const QByteArray plain = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><string>v</string>"
                             "</dict></plist>";
    // Lies outside the app.test folder because that folder is emptied before each case, and the
    // link's target has to outlast that.
    const QString real = dir.filePath(QStringLiteral("dotfiles/settings.plist"));
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(real).path()));
    ASSERT_TRUE(FileManager::writeDataAtomically(real, plain));
    const QByteArray native = QFile::encodeName(path);

    // make() puts the object under test at path and tells whether that worked. With damaged set,
    // the child expects it to be moved aside and defaults to apply; otherwise it expects the value
    // to be read and a save to go through the link.
    const struct {
        const char* name;
        std::function<bool()> make;
        bool damaged;
    } cases[] = {
        {"link to a plain file", [&] { return QFile::link(real, path); }, false},
        {"link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }, true},
        {"FIFO", [&] { return ::mkfifo(native.constData(), 0600) == 0; }, true},
        {"folder", [&] { return QDir().mkdir(path); }, true},
        // 1.5 MB, within the size cap: libplist's reader would recurse once per level.
        {"100,000 nested arrays",
            [&] {
                return FileManager::writeDataAtomically(path,
                    "<plist>" + QByteArray("<array>").repeated(100000) + QByteArray("</array>").repeated(100000)
                        + "</plist>")
                    .ok();
            },
            true},
        {"binary, 100,000 nested arrays",
            [&] {
                // Each array holds the next (one-byte marker, three-byte reference); offsets of three bytes.
                constexpr int kLevels = 100000;
                QByteArray bytes("bplist00");
                // Appends the low width bytes of v, highest byte first, the order binary property
                // lists use: 300 in three bytes becomes 00 01 2C.
                const auto wide = [&bytes](quint64 v, int width) {
                    for (int i = width - 1; i >= 0; --i)
                        bytes.append(char((v >> (8 * i)) & 0xFF));
                };
                // Each level takes four bytes after the eight-byte header, so object i starts at 8
                // + 4 * i, and it refers to object i + 1 as its one element.
                for (int i = 0; i < kLevels; ++i) {
                    bytes.append(char(0xA1));
                    wide(quint64(i + 1), 3);
                }
                // The innermost array is empty and ends the chain. It is object number 100,000,
                // which makes 100,001 objects in all.
                bytes.append(char(0xA0));
                // 8 + 100,000 * 4 + 1 = 400,009, where the offset table starts. The table needs
                // one entry per object including the innermost, hence the <= in the loop below.
                const quint64 table = quint64(bytes.size());
                for (int i = 0; i <= kLevels; ++i)
                    wide(8 + quint64(i) * 4, 3);
                // Starts the 32-byte trailer: six zero bytes, the width of an offset, the width of
                // a reference, then the object count, the root object's number and the table's
                // position in eight bytes each. The structure has to be valid, or the file would
                // be refused for a reason other than its depth.
                bytes.append(QByteArray(6, '\0'));
                bytes.append(char(3));
                bytes.append(char(3));
                wide(kLevels + 1, 8);
                wide(0, 8);
                wide(table, 8);
                return FileManager::writeDataAtomically(path, bytes).ok();
            },
            true},
        {"200 MB file",
            [&] {
                // The file begins with a readable list and is then stretched to 200 << 20 =
                // 209,715,200 bytes, without the test having to write them all.
                QFile f(path);
                return f.open(QIODevice::WriteOnly) && f.write(plain) == plain.size() && f.resize(200 << 20);
            },
            true},
    };
    for (const auto& c : cases) {
        // The previous case leaves its new file and the one set aside behind, and make() would
        // fail on an occupied path. QDir::System is needed for the listing to include FIFOs and
        // links to devices.
        for (const QString& name :
            QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            ASSERT_TRUE(FileManager::removeItem(QFileInfo(path).path() + u'/' + name)) << c.name;
        ASSERT_TRUE(c.make()) << c.name;
        // The limits set after the fork hold for the child alone; the test process keeps its own.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // A read that blocks is ended by SIGALRM after 30 seconds and reported by the parent as
        // killed by a signal. The child has to leave through _exit: a normal return would run its
        // copy of the QTemporaryDir destructor and delete the folder the parent still uses.
        if (pid == 0) {
            ::alarm(30);
            // 512 << 20 is 536,870,912 bytes. A failed allocation that throws ends in the catch
            // below with exit code 4, apart from code 2 for the link case and 3 for the damaged
            // ones.
            const rlimit memory{rlim_t(512) << 20, rlim_t(512) << 20};
            ::setrlimit(RLIMIT_DATA, &memory);
            // The child never returns into the test: a reader that runs out of memory ends it here.
            try {
                UserDefaults defaults(path);
                if (!c.damaged) {
                    const bool read
                        = defaults.loadError().isEmpty() && defaults.stringValue(QStringLiteral("k")) == u"v";
                    // A save keeps the link and reaches the file it names.
                    defaults.setString(QStringLiteral("saved"), QStringLiteral("k"));
                    // The path must still be a link, and a store opened on the target must see the
                    // new value. A save that replaced the link with a plain file would fail the
                    // first check.
                    const bool saved = defaults.synchronize() && QFileInfo(path).isSymLink()
                        && UserDefaults(real).stringValue(QStringLiteral("k")) == u"saved";
                    ::_exit(read && saved ? 0 : 2);
                }
                const bool reported = !defaults.loadError().isEmpty() && !defaults.damagedFilePath().isEmpty();
                // Links are not followed here: what has to be gone from path is the link itself,
                // while its target /dev/zero exists throughout.
                const bool keptAside
                    = !FileManager::existsNoFollow(path) && FileManager::existsNoFollow(defaults.damagedFilePath());
                // Defaults apply, and the next save writes a fresh file.
                defaults.registerDefaults({{QStringLiteral("k"), QStringLiteral("default")}});
                const bool defaultsApply = defaults.stringValue(QStringLiteral("k")) == u"default";
                defaults.setString(QStringLiteral("fresh"), QStringLiteral("k"));
                const bool saved = defaults.synchronize();
                ::_exit(reported && keptAside && defaultsApply && saved ? 0 : 3);
            } catch (...) {
                ::_exit(4);
            }
        }
        // Waiting for each child before the next case also keeps two of them from working on the
        // same path at once.
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid) << c.name;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << c.name << (WIFSIGNALED(status) ? ": killed by signal " : ": exit ")
            << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        // Reads the child's save from another process. The plain link case is left out because it
        // saved "saved" and has already checked it.
        if (c.damaged && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            EXPECT_EQ(UserDefaults(path).stringValue(QStringLiteral("k")), QStringLiteral("fresh")) << c.name;
        }
    }
}

// A value is taken only when the file that holds it, a dictionary, can be read again: one
// nested to the limit would make the next start set the whole file aside.
TEST(UserDefaults, ValuesTooDeepForTheFileAreRefused)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    // Wraps the leaf in the given number of arrays: nested(2) is [["leaf"]].
    const auto nested = [](int levels) {
        QVariant value = QStringLiteral("leaf");
        for (int i = 0; i < levels; ++i)
            value = QVariantList{value};
        return value;
    };
    // The dictionary at the root of the file takes one level, so kMaxNesting - 1 arrays inside it
    // reach the limit exactly, and one more is refused.
    const QVariant fits = nested(PropertyList::kMaxNesting - 1);
    {
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.setObject(nested(PropertyList::kMaxNesting), QStringLiteral("deep")));
        EXPECT_TRUE(defaults.setObject(fits, QStringLiteral("fits")));
        ASSERT_TRUE(defaults.synchronize());
    }
    UserDefaults again(path);
    // Shows that the deepest accepted value does not make the file unreadable at the next load.
    EXPECT_TRUE(again.loadError().isEmpty()) << qPrintable(again.loadError());
    EXPECT_EQ(again.object(QStringLiteral("fits")), fits);
    EXPECT_FALSE(again.object(QStringLiteral("deep")).isValid());
}

// The file reader itself: plain files only, within the cap, and it never waits.
TEST(FileManager, ReadDataTakesPlainFilesWithinTheCap)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f"));
    ASSERT_TRUE(FileManager::writeDataAtomically(file, QByteArray(100, 'x')));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(FileManager::readData(file).value().size(), 100);
    // The cap is inclusive: 100 bytes pass a cap of 100 and fail one of 99. The read is refused,
    // not shortened to fit.
    EXPECT_EQ(FileManager::readData(file, 100).value().size(), 100);
    EXPECT_FALSE(FileManager::readData(file, 99).ok());
    EXPECT_FALSE(FileManager::readData(fifo).ok()); // at once, no writer needed
    EXPECT_FALSE(FileManager::readData(dir.path()).ok());
    // The device supplies bytes without end, so the call has to fail on its own instead of reading
    // until the data stops.
    EXPECT_FALSE(FileManager::readData(QStringLiteral("/dev/zero"), 1 << 20).ok());
}

TEST(UserDefaults, FileThatIsNotADictionaryCountsAsDamaged)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path()));
    // The file is a well-formed property list, so parsing succeeds and the refusal rests on the
    // root being an array.
    ASSERT_TRUE(PropertyList::writeFile(path, QVariantList{1, 2}));
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.damagedFilePath().isEmpty());
}

TEST(UserDefaults, SynchronizeReportsAFolderThatCannotBeMade)
{
    QTemporaryDir dir;
    // A file where the store's folder should be: fails even for root.
    ASSERT_TRUE(FileManager::writeDataAtomically(dir.filePath(QStringLiteral("blocked")), "x"));
    UserDefaults defaults(dir.filePath(QStringLiteral("blocked/store.plist")));
    defaults.setBool(true, QStringLiteral("k"));
    // Saving needs a folder named "blocked", but a plain file holds that name.
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_FALSE(defaults.lastSaveError().isEmpty());
    EXPECT_EQ(defaults.boolValue(QStringLiteral("k")), true); // still in memory

    // Once the folder can be made, the pending change is written.
    ASSERT_TRUE(FileManager::removeItem(dir.filePath(QStringLiteral("blocked"))));
    // The failed save did not drop the change: nothing is set again before this call, yet the key
    // reaches the file. Success also clears the earlier error.
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_TRUE(defaults.lastSaveError().isEmpty());
    EXPECT_EQ(UserDefaults(dir.filePath(QStringLiteral("blocked/store.plist"))).boolValue(QStringLiteral("k")), true);
}

TEST(UserDefaults, SynchronizeReportsAnUnwritableFolder)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    ASSERT_TRUE(FileManager::createDirectory(folder, true, 0500));
    UserDefaults defaults(folder + QStringLiteral("/store.plist"));
    defaults.setBool(true, QStringLiteral("k"));
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_TRUE(defaults.lastSaveError().contains(folder));
    // Gives write access back so that removing the temporary directory cannot stall on entries
    // inside this folder.
    FileManager::setPermissions(folder, 0700);
}

TEST(UserDefaults, UnreadableFileIsNeverOverwritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads unreadable files";
    QTemporaryDir dir;
    const QString path = storePath(dir);
    {
        UserDefaults first(path);
        first.setString(QStringLiteral("keep me"), QStringLiteral("k"));
        ASSERT_TRUE(first.synchronize());
    }
    ASSERT_TRUE(FileManager::setPermissions(path, 0));
    UserDefaults defaults(path);
    // A file that cannot be read may still hold good settings. The store reports the failure and
    // then refuses to save, since writing its own view would lose the keys it never saw.
    EXPECT_FALSE(defaults.loadError().isEmpty());
    defaults.setBool(true, QStringLiteral("other"));
    EXPECT_FALSE(defaults.synchronize());
    // Access has to be restored before the last check can read the file.
    ASSERT_TRUE(FileManager::setPermissions(path, 0600));
    EXPECT_EQ(UserDefaults(path).stringValue(QStringLiteral("k")), QStringLiteral("keep me"));
}

TEST(UserDefaults, SynchronizeMergesWhatAnotherWriterStored)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    // Both stores open before the file exists, so b knows nothing of fromA until its own save
    // reads the file and merges it in.
    UserDefaults a(path);
    UserDefaults b(path);
    a.setInteger(1, QStringLiteral("fromA"));
    ASSERT_TRUE(a.synchronize());
    b.setInteger(2, QStringLiteral("fromB"));
    ASSERT_TRUE(b.synchronize());
    EXPECT_EQ(b.integerValue(QStringLiteral("fromA")), 1);
    // There is nothing new to write in a, yet synchronize() still takes in what b has stored.
    ASSERT_TRUE(a.synchronize());
    EXPECT_EQ(a.integerValue(QStringLiteral("fromB")), 2);
    UserDefaults c(path);
    EXPECT_EQ(c.storedKeys(), (QStringList{QStringLiteral("fromA"), QStringLiteral("fromB")}));

    // By now a also holds fromB from the merge, so the removal covers both keys and the next save
    // does not bring them back from the file.
    a.removeAllObjects();
    ASSERT_TRUE(a.synchronize());
    EXPECT_TRUE(UserDefaults(path).storedKeys().isEmpty());
}

TEST(UserDefaults, ChangesReachKeyObserversAndTheNotificationCentre)
{
    QTemporaryDir dir;
    UserDefaults defaults(storePath(dir));
    QStringList seen;
    int notices = 0;
    // Called for this one key with its new value. A removal arrives as a variant without text,
    // recorded as "watched=".
    ObserverToken key = defaults.addObserver(
        QStringLiteral("watched"), [&](const QString& k, const QVariant& v) { seen << k + u'=' + v.toString(); });
    // Passing the store as the sender limits the count to changes made through this one.
    ObserverToken notice = NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(UserDefaults::kDidChangeNotification), &defaults, [&](const Notification&) { ++notices; });
    defaults.setInteger(3, QStringLiteral("watched"));
    defaults.setInteger(4, QStringLiteral("other"));
    defaults.removeObject(QStringLiteral("watched"));
    defaults.removeObserver(key);
    defaults.setInteger(5, QStringLiteral("watched"));
    // The centre is shared and the lambda refers to a local counter, so the observer must be gone
    // before the test returns.
    NotificationCenter::defaultCenter().removeObserver(notice);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("watched=3"), QStringLiteral("watched=")}));
    // Four changes: watched set to 3, other set to 4, watched removed, watched set to 5. The last
    // one still counts although the key observer has been removed. No event loop runs, so delivery
    // has to happen within the setter calls.
    EXPECT_EQ(notices, 4);
}

TEST(UserDefaults, SuitesLiveInTheirOwnFileAndRejectPathNames)
{
    QTemporaryDir dir;
    // Has to be set before the stores are requested, as their paths are expected under this
    // folder.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    auto suite = UserDefaults::suite(QStringLiteral("VIRELLE.app.test.suite"));
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->filePath(), dir.filePath(QStringLiteral("VIRELLE.app.test.suite/VIRELLE.app.test.suite.plist")));
    // Asking again for the same name gives the same store, so its users share one set of values in
    // memory.
    EXPECT_EQ(suite, UserDefaults::suite(QStringLiteral("VIRELLE.app.test.suite")));
    // The name becomes both a folder and a file name, so one that contains a path could lead out
    // of the settings folder. It gives nullptr, as does an empty name.
    EXPECT_EQ(UserDefaults::suite(QStringLiteral("../escape")), nullptr);
    EXPECT_EQ(UserDefaults::suite(QString()), nullptr);
    EXPECT_TRUE(UserDefaults::standard().filePath().startsWith(dir.path()));
}

TEST(UserDefaults, RemovingAPersistentDomainEmptiesItsFileAndLeavesTheDefaults)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    // Stores are shared by name, so this test uses a name of its own and does not meet the one
    // made for another test's folder.
    auto suite = UserDefaults::suite(QStringLiteral("VIRELLE.app.test.reset"));
    ASSERT_TRUE(suite);
    suite->registerDefaults({{QStringLiteral("flag"), true}});
    suite->setBool(false, QStringLiteral("flag"));
    suite->setInteger(7, QStringLiteral("count"));
    ASSERT_TRUE(suite->synchronize());

    EXPECT_TRUE(UserDefaults::removePersistentDomainForName(QStringLiteral("VIRELLE.app.test.reset")));
    // The removal has to reach the store that is already open, not just the file; otherwise its
    // old values would remain visible.
    EXPECT_TRUE(suite->storedKeys().isEmpty());
    EXPECT_TRUE(suite->boolForKey(QStringLiteral("flag"))) << "back to its default";
    UserDefaults reread(suite->filePath());
    EXPECT_TRUE(reread.storedKeys().isEmpty());
    EXPECT_FALSE(UserDefaults::removePersistentDomainForName(QStringLiteral("../escape")));
}

TEST(UserDefaults, FileDamagedByAnotherWriterLosesNoSetting)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    UserDefaults defaults(path);
    defaults.setInteger(1, QStringLiteral("a"));
    ASSERT_TRUE(defaults.synchronize());
    // Replaces the file behind the open store with bytes that start like a binary list but hold no
    // usable content.
    ASSERT_TRUE(FileManager::writeDataAtomically(path, "bplist00 truncated"));
    defaults.setInteger(2, QStringLiteral("b"));
    // The save meets the damaged file, sets it aside and writes everything from memory: a from the
    // earlier save as well as the new b.
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_FALSE(defaults.damagedFilePath().isEmpty());
    EXPECT_EQ(FileManager::readData(defaults.damagedFilePath()).value(), QByteArray("bplist00 truncated"));
    UserDefaults reread(path);
    EXPECT_EQ(reread.integerValue(QStringLiteral("a")), 1);
    EXPECT_EQ(reread.integerValue(QStringLiteral("b")), 2);
}

TEST(UserDefaults, ConcurrentWritersAndReadersKeepEveryValue)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    {
        UserDefaults defaults(path);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // The thread number is captured by value because the loop variable changes, and later
            // ends, while the threads run. The store is captured by reference, as sharing it is
            // the point.
            threads.emplace_back([&, t] {
                for (int i = 0; i < 50; ++i) {
                    defaults.setInteger(i, QStringLiteral("t%1.k%2").arg(t).arg(i));
                    (void)defaults.integerForKey(QStringLiteral("t0.k0"));
                    // Each thread saves at i = 0, 10, 20, 30 and 40, so saves overlap with changes
                    // from the others. A value set during another thread's save must not be taken
                    // as already written.
                    if (i % 10 == 0)
                        defaults.synchronize();
                }
            });
        }
        for (auto& th : threads)
            th.join();
        ASSERT_TRUE(defaults.synchronize());
    }
    UserDefaults reread(path);
    // 4 threads with 50 keys each make 200; a lost change would lower the count.
    EXPECT_EQ(reread.storedKeys().size(), 200);
    EXPECT_EQ(reread.integerValue(QStringLiteral("t3.k49")), 49);
}

TEST(UserDefaults, ProcessesWritingOneFileKeepEachOthersKeys)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    // Made before the fork so that the children compete over the file alone and not over creating
    // its folder.
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path(), true, 0700));
    constexpr int kWriters = 4;
    constexpr int kKeys = 80;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            {
                // Opened after the fork, so each process has a store of its own. The inner block
                // ends the store's life before _exit, which runs no destructors for locals.
                UserDefaults defaults(path);
                for (int i = 0; i < kKeys; ++i) {
                    defaults.setInteger(i, QStringLiteral("w%1.k%2").arg(w).arg(i));
                    // synchronize() stands first so that it still runs after an earlier failure;
                    // the other order would skip the remaining saves.
                    ok = defaults.synchronize() && ok;
                }
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    UserDefaults reread(path);
    EXPECT_TRUE(reread.loadError().isEmpty());
    // 4 * 80 = 320 keys. If two processes read the file, changed it and wrote it back without
    // excluding each other, the later write would drop the other's key.
    EXPECT_EQ(reread.storedKeys().size(), kWriters * kKeys);
}

TEST(UserDefaults, TemporaryFilesOfDeadWritersAreCleanedUp)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(FileManager::createDirectory(folder, true, 0700));
    // A dot, the settings file's name and a six-character ending mark a temporary file of this
    // store. The other two files differ from this one in age or in the name they belong to.
    const QString stale = folder + QStringLiteral("/.app.test.plist.Ab12Cd");
    const QString fresh = folder + QStringLiteral("/.app.test.plist.Zz99Yy");
    const QString unrelated = folder + QStringLiteral("/.other.plist.Ab12Cd");
    for (const QString& file : {stale, fresh, unrelated})
        ASSERT_TRUE(FileManager::writeDataAtomically(file, "half a plist"));
    // A writer killed an hour ago.
    const struct timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    // Puts access and modification time an hour back; the file called fresh keeps the current
    // time.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(stale).constData(), old, 0), 0);
    // Made just as old, so that its name alone can be what spares it.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(unrelated).constData(), old, 0), 0);

    UserDefaults defaults(path);
    defaults.setBool(true, QStringLiteral("k"));
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(fresh)); // may belong to a writer still at work
    EXPECT_TRUE(QFile::exists(unrelated));
}

TEST(UserDefaults, EmptyFileIsKeptAsideAndReported)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path()));
    // No bytes at all counts as damage, unlike a missing file, with which a store simply starts
    // empty.
    ASSERT_TRUE(FileManager::writeDataAtomically(path, QByteArray()));
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.loadError().isEmpty());
    ASSERT_FALSE(defaults.damagedFilePath().isEmpty());
    EXPECT_TRUE(QFile::exists(defaults.damagedFilePath()));
    // Loading moves the file away and writes no replacement; the path stays free until a save.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(UserDefaults, ObserverMaySaveAnotherStoreOfTheSameFile)
{
    QTemporaryDir dir;
    const QString path = storePath(dir);
    UserDefaults writer(path);
    UserDefaults watcher(path);
    UserDefaults other(path);
    bool saved = false;
    // Runs inside watcher.synchronize() and saves the same file through a third store. That can
    // succeed only if watcher no longer holds the file when it calls its observers.
    ObserverToken token = watcher.addObserver(QStringLiteral("x"), [&](const QString&, const QVariant&) {
        other.setBool(true, QStringLiteral("seen"));
        saved = other.synchronize();
    });
    writer.setInteger(1, QStringLiteral("x"));
    ASSERT_TRUE(writer.synchronize());
    watcher.setInteger(2, QStringLiteral("y"));
    ASSERT_TRUE(watcher.synchronize()); // takes in x, tells the observer
    EXPECT_TRUE(saved);
    watcher.removeObserver(token);
    UserDefaults reread(path);
    // All three keys must survive: y from watcher, whose save was under way, seen from the save
    // made inside the observer, and x from writer.
    EXPECT_EQ(reread.storedKeys(), (QStringList{QStringLiteral("seen"), QStringLiteral("x"), QStringLiteral("y")}));
}
