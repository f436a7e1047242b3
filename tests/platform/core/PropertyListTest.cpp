#include <gtest/gtest.h>

#include "platform/core/Bundle.h"
#include "platform/core/PropertyList.h"

#include <QDirIterator>

#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::PropertyList;

namespace {

constexpr int kLimit = PropertyList::kMaxNesting;

QByteArray nestedXml(int levels, const QByteArray& inner = {})
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(levels) + inner
        + QByteArray("</array>").repeated(levels) + "</plist>";
}

// A binary property list of arrays (each object lists the objects it holds) and, for an object
// with no list, `true`; object 0 is the top.
QByteArray binaryPlist(const std::vector<std::vector<quint32>>& objects, const std::vector<bool>& isArray)
{
    constexpr int kWidth = 4; // references and offsets
    QByteArray out("bplist00");
    std::vector<quint32> offsets;
    const auto appendWide = [&out](quint64 v, int width) {
        for (int i = width - 1; i >= 0; --i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(quint32(out.size()));
        if (!isArray[i]) {
            out.append(char(0x09));
            continue;
        }
        const size_t n = objects[i].size();
        if (n < 15) {
            out.append(char(0xA0 | n));
        } else {
            out.append(char(0xAF));
            out.append(char(0x12)); // a 4-byte integer follows
            appendWide(n, 4);
        }
        for (quint32 ref : objects[i])
            appendWide(ref, kWidth);
    }
    const quint64 table = quint64(out.size());
    for (quint32 offset : offsets)
        appendWide(offset, kWidth);
    out.append(QByteArray(6, '\0'));
    out.append(char(kWidth));
    out.append(char(kWidth));
    appendWide(objects.size(), 8);
    appendWide(0, 8);
    appendWide(table, 8);
    return out;
}

// `levels` arrays, each holding the next; the last holds `true`.
QByteArray nestedBinary(int levels)
{
    std::vector<std::vector<quint32>> objects(size_t(levels) + 1);
    std::vector<bool> isArray(size_t(levels) + 1, true);
    for (int i = 0; i < levels; ++i)
        objects[size_t(i)] = {quint32(i + 1)};
    isArray.back() = false;
    return binaryPlist(objects, isArray);
}

int nesting(const QVariant& value)
{
    int deepest = 0;
    if (value.typeId() == QMetaType::QVariantList)
        for (const QVariant& v : value.toList())
            deepest = std::max(deepest, nesting(v));
    else if (value.typeId() == QMetaType::QVariantMap)
        for (const QVariant& v : value.toMap())
            deepest = std::max(deepest, nesting(v));
    else
        return 0;
    return deepest + 1;
}

struct Outcome {
    int signal = 0; // what ended the child, if not its own exit
    bool read = false;
    int nesting = 0;
    QString error;
};

// Decodes in a child with its memory capped and a time limit, so a reader that crashes, spins or
// unfolds without end fails the case, not the test binary or the machine.
Outcome decodeInChild(const QByteArray& bytes)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return Outcome{-1, false, 0, {}};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        ::alarm(60);
        const rlimit memory{rlim_t(512) << 20, rlim_t(512) << 20};
        ::setrlimit(RLIMIT_DATA, &memory);
        const auto decoded = PropertyList::decode(bytes);
        const QByteArray report
            = decoded ? "+" + QByteArray::number(nesting(decoded.value())) : "-" + decoded.error().toUtf8();
        const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray report;
    char chunk[512];
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, n);
    ::close(channel[0]);
    int status = 0;
    Outcome outcome;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.signal = pid > 0 && WIFSIGNALED(status) ? WTERMSIG(status) : -1;
        return outcome;
    }
    outcome.read = report.startsWith('+');
    if (outcome.read)
        outcome.nesting = report.mid(1).toInt();
    else
        outcome.error = QString::fromUtf8(report.mid(1));
    return outcome;
}

QVariant nestedValue(int levels)
{
    QVariant value = true;
    for (int i = 0; i < levels; ++i)
        value = QVariantList{value};
    return value;
}

} // namespace

// Nesting beyond the limit is refused before libplist, which recurses per level, reads the bytes.
// Without the check 100,000 levels crash the reader (XML) or spin it for many seconds (binary).
TEST(PropertyList, NestingBeyondTheLimitIsRefusedInBothFormats)
{
    const struct {
        const char* name;
        QByteArray bytes;
        int nesting; // -1: refused
    } cases[] = {
        {"XML at the limit", nestedXml(kLimit), kLimit},
        {"XML one level deeper", nestedXml(kLimit + 1), -1},
        {"XML 100,000 levels", nestedXml(100000), -1},
        {"XML 100,000 levels, never closed", "<plist>" + QByteArray("<dict><key>k</key>").repeated(100000), -1},
        {"binary at the limit", nestedBinary(kLimit), kLimit},
        {"binary one level deeper", nestedBinary(kLimit + 1), -1},
        {"binary 100,000 levels", nestedBinary(100000), -1},
    };
    for (const auto& c : cases) {
        const Outcome outcome = decodeInChild(c.bytes);
        EXPECT_EQ(outcome.signal, 0) << c.name << ": the reader died";
        if (outcome.signal != 0)
            continue;
        EXPECT_EQ(outcome.read, c.nesting >= 0) << c.name << ": " << qPrintable(outcome.error);
        if (c.nesting >= 0)
            EXPECT_EQ(outcome.nesting, c.nesting) << c.name;
        else
            EXPECT_EQ(
                outcome.error.toStdString(), QStringLiteral("nested deeper than %1 levels").arg(kLimit).toStdString())
                << c.name;
    }
}

// Tags that libplist passes over (comments, CDATA, quoted attribute text, the document type) do
// not count, and what it reads as tags does.
TEST(PropertyList, XmlNestingCountsTheTagsLibplistReads)
{
    const QByteArray deep = QByteArray("<array>").repeated(kLimit + 1);
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"comment between values", nestedXml(1, "<!--" + deep + "-->"), true},
        {"comment inside a string", nestedXml(1, "<string>a<!--" + deep + "-->b</string>"), true},
        {"CDATA inside a string", nestedXml(1, "<string><![CDATA[" + deep + "]]></string>"), true},
        {"quoted attribute", "<plist version=\"" + deep + "\"><array/></plist>", true},
        {"document type with a subset", "<!DOCTYPE plist [<!ENTITY e \"" + deep + "\">]>" + nestedXml(1), true},
        {"processing instruction", "<?xml version=\"" + deep + "\"?>" + nestedXml(1), true},
        {"self-closed arrays", "<plist><array>" + QByteArray("<array/>").repeated(1000) + "</array></plist>", true},
        {"an array inside a string", nestedXml(1, "<string>" + deep + "</string>"), false},
        {"a closing tag for another element", "<plist><array></dict></plist>", false},
        {"an unclosed comment", nestedXml(1, "<!--" + deep), false},
    };
    for (const auto& c : cases) {
        const auto decoded = PropertyList::decode(c.bytes);
        EXPECT_EQ(bool(decoded), c.read) << c.name << ": " << qPrintable(decoded ? QString() : decoded.error());
    }
}

// Object references are walked once per object: a container inside itself is damage, and so is a
// small file whose shared containers unfold into more values than it has bytes (libplist would
// read each one once per reference: 2^40 values here).
TEST(PropertyList, BinaryReferencesThatLoopOrMultiplyAreRefused)
{
    std::vector<std::vector<quint32>> doubling(41);
    for (quint32 i = 0; i < 40; ++i)
        doubling[i] = {i + 1, i + 1};
    std::vector<bool> doublingArrays(41, true);
    doublingArrays.back() = false;

    // Shared values within the size are fine: 1,000 references to one `true`, and one array held
    // by two others.
    const std::vector<std::vector<quint32>> shared{{1, 1, 2}, std::vector<quint32>(1000, 3), {1}, {}};

    const struct {
        const char* name;
        QByteArray bytes;
        QString error; // empty: read
    } cases[] = {
        {"array holding itself", binaryPlist({{0}}, {true}), QStringLiteral("not a valid property list")},
        {"two arrays holding each other", binaryPlist({{1}, {0}}, {true, true}),
            QStringLiteral("not a valid property list")},
        {"reference past the last object", binaryPlist({{7}}, {true}), QStringLiteral("not a valid property list")},
        {"40 levels each holding the next twice", binaryPlist(doubling, doublingArrays),
            QStringLiteral("unfolds into more values than it has bytes")},
        {"shared values", binaryPlist(shared, {true, true, true, false}), QString()},
        {"trailer cut off", nestedBinary(3).chopped(1), QStringLiteral("not a valid property list")},
    };
    for (const auto& c : cases) {
        const Outcome outcome = decodeInChild(c.bytes);
        EXPECT_EQ(outcome.signal, 0) << c.name << ": the reader died";
        EXPECT_EQ(outcome.error.toStdString(), c.error.toStdString()) << c.name;
    }
}

// What the store writes it can read again: values deeper than the limit are not written.
TEST(PropertyList, WritesOnlyWhatItReadsBack)
{
    for (const auto format : {PropertyList::Format::Xml, PropertyList::Format::Binary}) {
        const auto atLimit = PropertyList::encode(nestedValue(kLimit), format);
        ASSERT_TRUE(atLimit) << qPrintable(atLimit.error());
        const auto back = PropertyList::decode(atLimit.value());
        ASSERT_TRUE(back) << qPrintable(back.error());
        EXPECT_EQ(back.value(), nestedValue(kLimit));
        EXPECT_FALSE(PropertyList::encode(nestedValue(kLimit + 1), format));
    }
    EXPECT_TRUE(PropertyList::isEncodable(QVariantMap{{QStringLiteral("k"), nestedValue(kLimit - 1)}}));
    EXPECT_FALSE(PropertyList::isEncodable(QVariantMap{{QStringLiteral("k"), nestedValue(kLimit)}}));
}

// The property lists the build ships and the fixtures read as before, well within the limit.
TEST(PropertyList, ShippedPropertyListsStillRead)
{
    int seen = 0;
    for (const QString& root : {QStringLiteral(VIRELLE_SOURCE_DIR "/resources"), QStringLiteral(VIRELLE_FIXTURES_DIR),
             platform::Bundle::main().bundlePath()}) {
        QDirIterator it(root, {QStringLiteral("*.plist")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const auto read = PropertyList::readFile(path);
            ASSERT_TRUE(read) << qPrintable(read.error());
            EXPECT_LE(nesting(read.value()), 8) << qPrintable(path);
            ++seen;
        }
    }
    EXPECT_GE(seen, 5);
}
