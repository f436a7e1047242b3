/*
 * Runs small helpers for temporary files, paths, dates, sizes, colours, key modifiers and access
 * dates against real files and fixed inputs. Two fixtures act on process-wide state for the length
 * of a test: HostileTemp on the environment that decides where temporary files go, EnglishDates on
 * the default locale. Tests with many inputs walk a table and add the input to the failure text,
 * so one wrong row can be told from the others.
 */
#include "platform/core/FileManager.h"
#include "platform/ui/views/Event.h"
#include "preferences/extensions/DateExtensions.h"
#include "preferences/extensions/EventModifiers.h"
#include "preferences/extensions/FileManagerExtension.h"
#include "preferences/extensions/PathStringExtension.h"
#include "preferences/extensions/SizeText.h"
#include "preferences/extensions/UrlLastAccessDate.h"
#include "styles/ColorExtra.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sys/stat.h>
#include <unistd.h>

using namespace styles;
using namespace preferences;

namespace {

// Creates missing parent folders too, so one path such as A.app/Contents/MacOS/A builds a whole
// bundle tree. A failed ASSERT here ends this helper alone; the calling test is marked as failed
// but runs on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The temporary root is <TMPDIR>/virelle-<uid> here: no runtime folder, a shared temp folder.
class HostileTemp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_savedTmp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        m_shared = m_dir.filePath("tmp");
        // mkpath applies the umask, so the mode is set by a separate chmod: 01777 is writable for
        // all with the sticky bit, as /tmp usually is.
        QDir().mkpath(m_shared);
        ::chmod(QFile::encodeName(m_shared).constData(), 01777);
        qputenv("TMPDIR", QFile::encodeName(m_shared));
        m_guessable = m_shared + "/virelle-" + QString::number(::getuid());
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
        if (m_savedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_savedTmp);
    }
    QTemporaryDir m_dir;
    QByteArray m_savedRuntime, m_savedTmp;
    QString m_shared, m_guessable;
};

// Two calls with the same extension must give different paths inside the per-user folder. The
// modes are part of the contract: 0600 for the file and 0700 for the folder, which keeps other
// users of the shared temp folder out.
TEST_F(HostileTemp, FilesAreCreatedPrivateAndFresh)
{
    auto a = FileManagerExtension::getTempFilePathWithExt("sh");
    auto b = FileManagerExtension::getTempFilePathWithExt("sh");
    ASSERT_TRUE(a.ok()) << a.error().toStdString();
    ASSERT_TRUE(b.ok());
    EXPECT_NE(a.value(), b.value());
    EXPECT_TRUE(a.value().startsWith(m_guessable + "/"));
    EXPECT_TRUE(a.value().endsWith(".sh"));
    struct stat st {};
    // lstat describes the entry itself, so a link standing here would fail S_ISREG even if it led
    // to a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(a.value()).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::lstat(QFile::encodeName(m_guessable).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    auto folder = FileManagerExtension::getTempFolderPath();
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(platform::FileManager::isDirectory(folder.value()));
}

// A link already stands where the per-user folder would go. Both calls must then fail, the file
// call with a reason, and the empty victim folder shows that nothing was created through the link
// before the failure.
TEST_F(HostileTemp, PlantedLinkAtTheGuessableNameIsNeverFollowed)
{
    const QString victim = m_dir.filePath("victim");
    QDir().mkpath(victim);
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(m_guessable).constData()), 0);
    auto file = FileManagerExtension::getTempFilePathWithExt("txt");
    EXPECT_FALSE(file.ok());
    EXPECT_FALSE(file.error().isEmpty());
    EXPECT_FALSE(FileManagerExtension::getTempFolderPath().ok());
    EXPECT_TRUE(QDir(victim).isEmpty());
}

TEST(FileManagerExtension, RandomNamesAndLinkAwareExistence)
{
    EXPECT_EQ(FileManagerExtension::randomStringWithLength(10).size(), 10);
    EXPECT_EQ(FileManagerExtension::randomStringWithLength(0), "");
    EXPECT_EQ(FileManagerExtension::randomStringWithLength(-3), "");
    EXPECT_EQ(FileManagerExtension::randomStringWithLength(5, "a"), "aaaaa");
    EXPECT_EQ(FileManagerExtension::randomStringWithLength(5, ""), "");
    const QString sample = FileManagerExtension::randomStringWithLength(200);
    for (QChar c : sample)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128);

    QTemporaryDir dir;
    // The target does not exist, so a check that follows links would call this path missing. The
    // link itself must be reported.
    const QString dangling = dir.filePath("dangling");
    ASSERT_EQ(::symlink("/nonexistent/target", QFile::encodeName(dangling).constData()), 0);
    // Starts as true so that the false expected below proves the call wrote to it.
    bool isDir = true;
    EXPECT_TRUE(FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(dangling));
    EXPECT_TRUE(FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(dangling, &isDir));
    EXPECT_FALSE(isDir);
    EXPECT_TRUE(FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(dir.path(), &isDir));
    EXPECT_TRUE(isDir);
    EXPECT_FALSE(FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(dir.filePath("none"), &isDir));
    EXPECT_FALSE(FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(""));
    EXPECT_FALSE(FileManagerExtension::isFileLocked(dir.filePath("none")));
}

// Two entries are expected out of this tree. Inner.app is left out since a found application is
// not searched further, C.app and D.app lie under a hidden folder and a bundle, file.app is a
// regular file, and B.app is not listed again through Linked.
TEST(FileManagerExtension, ApplicationListingEntersOnlyPlainFolders)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    touch(root + "/A.app/Contents/MacOS/A");
    touch(root + "/A.app/Contents/Library/LoginItems/Inner.app/Contents/MacOS/Inner");
    touch(root + "/Tools/B.app/Contents/MacOS/B");
    touch(root + "/.hidden/C.app/x");
    touch(root + "/Plugin.bundle/D.app/x");
    touch(root + "/file.app");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(root + "/Tools").constData(), QFile::encodeName(root + "/Linked").constData()), 0);
    // E.app ends up 22 folders below root, deep plus 21 times d. That is beyond the depth the
    // search goes to, so it must be missing from the list.
    QString deep = root + "/deep";
    for (int i = 0; i < 21; ++i)
        deep += "/d";
    touch(deep + "/E.app/x");
    const QStringList found = FileManagerExtension::applicationsPathsArrayFromFolder(root, 1);
    EXPECT_EQ(found, (QStringList{root + "/A.app", root + "/Tools/B.app"}));
    // The second argument is the level the search counts from: started at 21, it does not even
    // find A.app directly in root.
    EXPECT_TRUE(FileManagerExtension::applicationsPathsArrayFromFolder(root, 21).isEmpty());
}

TEST(PathStringExtension, ParentPathsOccurrencesAndCopyNames)
{
    struct Case {
        const char* parent;
        const char* path;
        bool expected;
    };
    // The expected values agree with a prefix test on the parent plus a slash. That keeps /Usersa
    // out of /Users and a path from being its own parent; for the root the prefix becomes //,
    // which /etc does not begin with.
    const Case cases[] = {
        {"/Users", "/Users/a", true},
        {"/Users", "/Users/a/b", true},
        {"/Users", "/Usersa", false},
        {"/Users", "/Users", false},
        {"/Users/a", "/Users", false},
        {"/", "/etc", false},
        {"", "/x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathStringExtension::isParentPathForPath(c.parent, c.path), c.expected) << c.parent << " " << c.path;

    // Matches do not overlap: aaaa holds aa at 0 and 2, giving 2, while counting overlaps would
    // give 3.
    EXPECT_EQ(PathStringExtension::numberOccurencesSubstring("aaaa", "aa"), 2);
    EXPECT_EQ(PathStringExtension::numberOccurencesSubstring("abc", "x"), 0);
    EXPECT_EQ(PathStringExtension::numberOccurencesSubstring("abc", ""), 0);
    EXPECT_EQ(PathStringExtension::numberOccurencesSubstring("a.app/b.app/c", ".app"), 2);

    QTemporaryDir dir;
    // A free name comes back unchanged. Once it is taken, numbers are tried from 2 and placed
    // before the extension: with report.txt and report 2.txt present the result is report 3.txt.
    EXPECT_EQ(PathStringExtension::getNameForCopiedFile("report.txt", dir.path()), "report.txt");
    touch(dir.filePath("report.txt"));
    touch(dir.filePath("report 2.txt"));
    EXPECT_EQ(PathStringExtension::getNameForCopiedFile("report.txt", dir.path()), "report 3.txt");
    touch(dir.filePath("notes"));
    EXPECT_EQ(PathStringExtension::getNameForCopiedFile("notes", dir.path()), "notes 2");
}

// The default locale belongs to the whole process. TearDown restores it for later tests, even when
// a test sets yet another locale midway.
class EnglishDates : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }
    static QDateTime at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    }
    QLocale m_saved;
};

TEST_F(EnglishDates, SameDayTimeText)
{
    const QDateTime now = at(2026, 3, 10, 15, 0);
    // The same clock time one day earlier does not qualify: the calendar date counts, so 9:05 and
    // 23:59 on the 10th both do.
    EXPECT_FALSE(DateExtensions::timeDescriptionIfSameDay(at(2026, 3, 9, 15, 0), now));
    EXPECT_TRUE(DateExtensions::timeDescriptionIfSameDay(at(2026, 3, 10, 9, 5), now));
    EXPECT_TRUE(DateExtensions::timeDescriptionIfSameDay(at(2026, 3, 10, 23, 59), now)); // later today
    EXPECT_TRUE(DateExtensions::timeDescriptionIfSameDay(at(2026, 3, 10, 9, 5), now)->contains("9:05"));
    EXPECT_FALSE(DateExtensions::isTheSameDay(now, std::nullopt));
    EXPECT_TRUE(DateExtensions::isNewDay(now, std::nullopt));
    EXPECT_TRUE(DateExtensions::isTheSameMonth(at(2026, 3, 1), at(2026, 3, 31)));
    EXPECT_FALSE(DateExtensions::isTheSameMonth(at(2026, 3, 1), at(2025, 3, 1)));
}

TEST_F(EnglishDates, MonthArithmeticKeepsTheDayInTheMonth)
{
    // When the target month is too short, the day is cut to its last one: 31 January plus one
    // month is 28 February in 2026 and 29 February in 2024. The time of day stays, here 8:30.
    EXPECT_EQ(DateExtensions::dateWithMonthsSinceDate(at(2026, 1, 31, 8, 30), 1), at(2026, 2, 28, 8, 30));
    EXPECT_EQ(DateExtensions::dateWithMonthsSinceDate(at(2024, 1, 31), 1), at(2024, 2, 29));
    EXPECT_EQ(DateExtensions::dateWithMonthsSinceDate(at(2026, 3, 15), -3), at(2025, 12, 15));
    EXPECT_EQ(DateExtensions::dateWithMonthsSinceDate(at(2026, 3, 15), 27), at(2028, 6, 15));
    EXPECT_EQ(DateExtensions::dateWithYearsSinceDate(at(2024, 2, 29), 1), at(2025, 2, 28));
    EXPECT_EQ(DateExtensions::getDayCountInMonth(at(2024, 2, 3)), 29);
    EXPECT_EQ(DateExtensions::getMonthNameByNum(1), "January");
    EXPECT_FALSE(DateExtensions::getMonthNameByNum(0));
    EXPECT_FALSE(DateExtensions::getMonthNameByNum(13));
    EXPECT_EQ(DateExtensions::shortStringDate(at(2026, 3, 5)), "Mar, 5");
    // The start of 1970 is treated as no date and yields an empty text.
    EXPECT_EQ(DateExtensions::shortStringDate(QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc())), "");
    EXPECT_EQ(DateExtensions::currentGregorianYearWithMinValue(3000), 3000);
    EXPECT_FALSE(DateExtensions::convertUTCtoDate(0, 0, 0));
    // Seconds count from 1 January 1904: 86400 of them make one day, hence 2 January. With all
    // parts zero there is no date.
    EXPECT_EQ(DateExtensions::convertUTCtoDate(0, 86400, 7)->toUTC().date(), QDate(1904, 1, 2));
}

TEST_F(EnglishDates, RelativeTextsPickTheLargestUnit)
{
    const QDateTime now = at(2026, 3, 10, 12, 0, 0);
    struct Case {
        QDateTime date;
        const char* text;
        const char* extended;
    };
    // With now at noon on 10 March 2026, 24 February is 14 days back and gives 2 weeks. The two
    // texts part at 5 days, where the short form turns to the date itself, and under a minute: 30
    // seconds are spelled out in the extended form alone, 3 seconds in neither. A future time
    // reads as just now.
    const Case cases[] = {
        {at(2024, 3, 10), "2 years ago", "Opened more than 2 years ago"},
        {at(2025, 3, 10), "1 year ago", "Opened more than 1 year ago"},
        {at(2026, 1, 9), "2 months ago", "Opened more than 2 months ago"},
        {at(2026, 2, 24), "2 weeks ago", "Opened more than 2 weeks ago"},
        {at(2026, 3, 9), "yesterday", "Opened 1 day ago"},
        {at(2026, 3, 5), "Mar, 5", "Opened 5 days ago"},
        {at(2026, 3, 10, 11, 0), "an hour ago", "An hour ago"},
        {at(2026, 3, 10, 7, 0), "5 hours ago", "5 hours ago"},
        {at(2026, 3, 10, 11, 59), "a minute ago", "A minute ago"},
        {at(2026, 3, 10, 11, 58), "2 minutes ago", "2 minutes ago"},
        {at(2026, 3, 10, 11, 59, 30), "just now", "30 seconds ago"},
        {at(2026, 3, 10, 11, 59, 57), "just now", "Just now"},
        {at(2026, 3, 11), "just now", "Just now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(DateExtensions::stringDateIntervalSinceNow(c.date, now), c.text);
        EXPECT_EQ(DateExtensions::stringDateIntervalSinceNowExtended(c.date, now), c.extended);
    }
}

TEST_F(EnglishDates, FreedSizesUseUnitsOf1024ThatMoveOnAt1000)
{
    // Values are divided by 1024 per unit, yet the next unit starts at 1000: 1000 bytes give 1000
    // / 1024 = 0.98 KB. 1023999 bytes are 999.999 KB, still below 1000 when the unit is chosen,
    // and round up to 1000 KB. TB is the last unit, so 2000 TB does not move on.
    const std::pair<qint64, const char*> cases[] = {
        {-5, "-5 bytes"},
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1000, "0.98 KB"},
        {1024, "1.00 KB"},
        {15 * 1024, "15.0 KB"},
        {1023999, "1000 KB"},
        {1048576, "1.00 MB"},
        {1536ll * 1024 * 1024, "1.50 GB"},
        {600000000, "572 MB"},
        {3ll * 1024 * 1024 * 1024, "3.00 GB"},
        {2000ll * 1024 * 1024 * 1024 * 1024, "2000 TB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SizeText::stringFromSize(bytes), QString::fromLatin1(text)) << bytes;
}

// The decimal size texts, each form by its own rule. A German locale shows the comma becoming a
// point.
TEST_F(EnglishDates, DecimalSizeTextsEachByItsRule)
{
    using Form = QString (*)(quint64);
    struct Case {
        Form form;
        const char* name;
        quint64 bytes;
        const char* text;
    };
    // Units step by 1000. The dot0 form has one decimal below 10 and drops a zero: 1.96 rounds to
    // 2.0 and reads 2 KB, while 12.6 becomes 13 KB. The dot1 form keeps 12.3 MB, and 10 to the
    // power 18 comes out without a unit. The special form cuts 12.5 to 12. The only MB form cuts
    // 1234.57 to 1 234, grouped by a space, where others would move to GB.
    const Case cases[] = {
        {&SizeText::formatMemoryStringDot0, "dot0", 0, "Zero Bytes"},
        {&SizeText::formatMemoryStringDot0, "dot0", 999, "999 B"},
        {&SizeText::formatMemoryStringDot0, "dot0", 1000, "1 KB"},
        {&SizeText::formatMemoryStringDot0, "dot0", 1500, "1.5 KB"},
        {&SizeText::formatMemoryStringDot0, "dot0", 1960, "2 KB"},
        {&SizeText::formatMemoryStringDot0, "dot0", 12600, "13 KB"},
        {&SizeText::formatMemoryStringDot0, "dot0", 2'500'000'000ull, "2.5 GB"},
        {&SizeText::formatMemoryStringDot0, "dot0", 500'000'000'000'000'000ull, "500 PB"},
        {&SizeText::formatMemoryStringDot1, "dot1", 999, "999 B"},
        {&SizeText::formatMemoryStringDot1, "dot1", 1000, "1 KB"},
        {&SizeText::formatMemoryStringDot1, "dot1", 1540, "1.5 KB"},
        {&SizeText::formatMemoryStringDot1, "dot1", 2'000'000, "2 MB"},
        {&SizeText::formatMemoryStringDot1, "dot1", 12'345'678, "12.3 MB"},
        {&SizeText::formatMemoryStringDot1, "dot1", 1'000'000'000'000'000'000ull, "1"},
        {&SizeText::formatMemoryStringDot1With3DigitsExactly, "three digits", 999, "999 B"},
        {&SizeText::formatMemoryStringDot1With3DigitsExactly, "three digits", 1'500'000, "1.50 MB"},
        {&SizeText::formatMemoryStringDot1With3DigitsExactly, "three digits", 15'000'000, "15.0 MB"},
        {&SizeText::formatMemoryStringDot1With3DigitsExactly, "three digits", 150'000'000, "150 MB"},
        {&SizeText::convertToStringFromFileSize, "file size", 1540, "1.5 KB"},
        {&SizeText::convertToStringFromFileSizeSpecial, "special", 12'500'000, "12 MB"},
        {&SizeText::convertToStringFromFileSizeSpecial, "special", 1'500'000, "1.5 MB"},
        {&SizeText::convertToStringFromFileSizeSpecial, "special", 12'000'000, "12 MB"},
        {&SizeText::convertToStringFromFileSizeOnlyMB, "only MB", 1'234'567'890, "1 234 MB"},
        {&SizeText::convertToStringFromFileSizeOnlyMB, "only MB", 1'000'567'000, "1 000 MB"},
        {&SizeText::convertToStringFromFileSizeOnlyMB, "only MB", 5'500'000, "5.5 MB"},
        {&SizeText::convertToStringFromFileSizeOnlyMB, "only MB", 500'000, "500 KB"},
        {&SizeText::convertToStringFromFileSizeOnlyMB, "only MB", 800, "800 B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.form(c.bytes), QString::fromLatin1(c.text)) << c.name << " " << c.bytes;
    EXPECT_EQ(SizeText::formatMemoryStringDot0NSnum(QVariant(quint64(1500))), QStringLiteral("1.5 KB"));
    EXPECT_EQ(SizeText::formatMemoryStringDot1NSnum(QVariant(2'000'000)), QStringLiteral("2 MB"));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SizeText::formatMemoryStringDot1(12'345'678), QStringLiteral("12.3 MB"));
    EXPECT_EQ(SizeText::formatMemoryStringDot1With3DigitsExactly(1'500'000), QStringLiteral("1.50 MB"));
}

TEST(ColorExtra, HexFormsAndAVisibleFallback)
{
    struct Case {
        const char* text;
        double r, g, b, a;
    };
    // The place of alpha depends on the length: eight digits end with it, so 8000FF00 has red 0x80
    // = 128 and alpha 0, while four digits start with it, so F00F is opaque blue. Without alpha
    // digits the colour is opaque. A # is dropped in the middle too.
    const Case cases[] = {
        {"#FFF", 1, 1, 1, 1},
        {"fff", 1, 1, 1, 1},
        {"8000FF00", 128 / 255.0, 0, 1, 0},
        {"F00F", 0, 0, 1, 1},
        {"#00#ff00", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = ColorExtra::colorWithHexString(QString::fromLatin1(c.text));
        ASSERT_TRUE(color);
        EXPECT_NEAR(color->redComponent(), c.r, 1e-9);
        EXPECT_NEAR(color->greenComponent(), c.g, 1e-9);
        EXPECT_NEAR(color->blueComponent(), c.b, 1e-9);
        EXPECT_NEAR(color->alphaComponent(), c.a, 1e-9);
    }
    // No text gives no colour, but a text of unusable length gives the opaque invalidColor, so a
    // wrong value stays visible.
    EXPECT_FALSE(ColorExtra::colorWithHexString(std::nullopt));
    for (const char* bad : {"12345", "", "#1234567"}) {
        const auto color = ColorExtra::colorWithHexString(QString::fromLatin1(bad));
        ASSERT_TRUE(color) << bad;
        EXPECT_EQ(color->alphaComponent(), 1.0) << bad;
        EXPECT_EQ(color->redComponent(), ColorExtra::invalidColor().redComponent()) << bad;
        EXPECT_EQ(color->blueComponent(), ColorExtra::invalidColor().blueComponent()) << bad;
    }
}

TEST(EventModifiers, CommandIsTheCommandBit)
{
    EXPECT_TRUE(EventModifiers::isCommandModifierPresent(
        ui::Event::key(ui::EventType::KeyDown, 0, "a", ui::ModifierCommand | ui::ModifierShift)));
    EXPECT_FALSE(
        EventModifiers::isCommandModifierPresent(ui::Event::key(ui::EventType::KeyDown, 0, "a", ui::ModifierControl)));
}

TEST(UrlLastAccessDate, FilesOnlyAndTheLaterOfUseAndChange)
{
    EXPECT_FALSE(UrlLastAccessDate::filesLastAccessDate(QUrl("https://example.invalid/a")));
    QTemporaryDir dir;
    EXPECT_FALSE(UrlLastAccessDate::filesLastAccessDate(QUrl::fromLocalFile(dir.filePath("none"))));
    touch(dir.filePath("f"));
    QFile f(dir.filePath("f"));
    const QDateTime changed = QDateTime::currentDateTime().addDays(-10);
    const QDateTime used = QDateTime::currentDateTime().addDays(-2);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // setFileTime works on an open file, so both times are set before close. The change lies 10
    // days back and the use 2 days, so the use is the later one and must be returned.
    ASSERT_TRUE(f.setFileTime(changed, QFileDevice::FileModificationTime));
    ASSERT_TRUE(f.setFileTime(used, QFileDevice::FileAccessTime));
    f.close();
    const auto date = UrlLastAccessDate::filesLastAccessDate(QUrl::fromLocalFile(dir.filePath("f")));
    ASSERT_TRUE(date);
    EXPECT_LE(std::abs(date->secsTo(used)), 2);
}

} // namespace
