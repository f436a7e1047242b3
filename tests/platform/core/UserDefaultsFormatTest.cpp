// The settings file is written as an XML property list a user can read and edit; a binary file
// from an older version is read and written back as XML with every key kept.
#include <gtest/gtest.h>

#include "platform/core/FileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <limits>

using namespace platform;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(UserDefaultsFormat, OldBinaryFileIsReadAndWrittenBackAsXmlWithEveryKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.test/app.test.plist"));
    ASSERT_TRUE(FileManager::createDirectory(QFileInfo(path).path()));
    const QVariantMap old{
        {QStringLiteral("bool"), true},
        {QStringLiteral("int"), 42},
        {QStringLiteral("min"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("double"), -2.25},
        {QStringLiteral("string"), QStringLiteral("Grüße <&> \"x\"")},
        {QStringLiteral("data"), QByteArray("\x00\x01\xff", 3)},
        {QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(1'700'000'123'456LL, QTimeZone::utc())},
        {QStringLiteral("array"), QVariantList{1, QStringLiteral("two")}},
        {QStringLiteral("dict"), QVariantMap{{QStringLiteral("nested"), QVariantList{false}}}},
    };
    ASSERT_TRUE(PropertyList::writeFile(path, old, PropertyList::Format::Binary));
    ASSERT_TRUE(fileBytes(path).startsWith("bplist"));
    {
        UserDefaults defaults(path);
        EXPECT_TRUE(defaults.loadError().isEmpty());
        EXPECT_EQ(defaults.integerValue(QStringLiteral("int")), 42);
        defaults.setInteger(7, QStringLiteral("added"));
        ASSERT_TRUE(defaults.synchronize()) << defaults.lastSaveError().toStdString();
    }
    const QByteArray written = fileBytes(path);
    EXPECT_TRUE(written.startsWith("<?xml")) << written.left(40).constData();
    EXPECT_TRUE(written.contains("<key>added</key>"));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    auto reread = PropertyList::readFile(path);
    ASSERT_TRUE(reread.ok()) << reread.error().toStdString();
    QVariantMap expected = old;
    expected.insert(QStringLiteral("added"), 7);
    // XML property-list dates count whole seconds (as every plist reader expects them).
    const QDateTime whole = old.value(QStringLiteral("date")).toDateTime().addMSecs(-456);
    expected.insert(QStringLiteral("date"), whole);
    const QVariantMap values = reread.value().toMap();
    EXPECT_EQ(values.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(values.value(it.key()), it.value()) << it.key().toStdString();

    // A store opened on the XML file reads it the same way.
    UserDefaults again(path);
    EXPECT_TRUE(again.loadError().isEmpty());
    EXPECT_EQ(again.integerValue(QStringLiteral("min")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(again.dateForKey(QStringLiteral("date")), whole);
    EXPECT_EQ(again.storedKeys().size(), expected.size());
}

} // namespace
