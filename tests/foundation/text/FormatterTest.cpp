#include "foundation/text/ByteCountFormatterExtension.h"
#include "foundation/text/ByteSizeFormatter.h"
#include "foundation/text/CompactDecimalFormatter.h"
#include "foundation/text/CompactDecimalFormatterBridged.h"

#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

#include <QLocale>

namespace {

using Style = ByteCountFormatter::CountStyle;

class EnglishLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }
    QLocale m_saved;
};

struct CompactCase {
    qint64 input;
    const char* output;
};

TEST(CompactDecimalFormatterTest, CutsLeadingDigitsWithSuffix)
{
    const CompactCase cases[] = {CompactCase{999, "999"}, CompactCase{-5000, "-5000"}, CompactCase{1000, "1K"},
        CompactCase{1234, "1.23K"}, CompactCase{1500, "1.5K"}, CompactCase{1999, "1.99K"}, CompactCase{12345, "12.3K"},
        CompactCase{100000, "100K"}, CompactCase{123456, "123K"}, CompactCase{1000000, "1M"},
        CompactCase{1234567890, "1.23B"}, CompactCase{999999999999999, "999T"}, CompactCase{1000000000000000, "999T+"}};
    for (const CompactCase& c : cases)
        EXPECT_EQ(CompactDecimalFormatter(3).compactString(c.input), QString::fromUtf8(c.output)) << c.input;
}

TEST(CompactDecimalFormatterTest, FiveDigitsKeepsMore)
{
    EXPECT_EQ(CompactDecimalFormatter(5).compactString(1234567), QStringLiteral("1.2345M"));
}

struct ParseCase {
    const char* text;
    qint64 value;
};

TEST_F(EnglishLocale, MemoryValueReadsUnitLetter)
{
    const ParseCase cases[] = {ParseCase{"512M", 536870912}, ParseCase{"100B", 100}, ParseCase{"7", 7},
        // The fraction counts: one and a half gibibytes, not one.
        ParseCase{"1.5G", 1610612736}, ParseCase{"0.5K", 512}, ParseCase{"2T", 2199023255552}, ParseCase{"-3K", -3072},
        ParseCase{"512m", 0}, ParseCase{"512KB", 0}, ParseCase{"abc", 0}, ParseCase{"", 0}, ParseCase{"M", 0},
        ParseCase{"1.5.3G", 0},
        // Beyond the signed 64-bit range: a clear 0, never a wrapped number.
        ParseCase{"9000000P", 0}};
    for (const ParseCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CompactDecimalFormatterBridged::intMemoryValue_1024(text), c.value) << c.text;
        EXPECT_EQ(CompactDecimalFormatterBridged().intMemoryValue_1024FromString(text), c.value) << c.text;
    }
}

TEST_F(EnglishLocale, ParseDecimalUsesBase1000)
{
    CompactDecimalFormatter f;
    EXPECT_EQ(f.parseDecimalValue(QStringLiteral("2K")), 2000);
    EXPECT_EQ(f.parseDecimalValue(QStringLiteral("1.5M")), 1500000);
}

TEST_F(EnglishLocale, ParseReachesBothEndsOfTheSignedRange)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const struct {
        const char* text;
        qint64 base;
        qint64 value;
    } cases[] = {
        {"9223372036854775807", 1000, kMax},
        {"9223372036854775807B", 1024, kMax},
        {"-9223372036854775808", 1000, kMin},
        {"9223372036854775808", 1000, 0},
        {"9223372036854775K", 1000, 9223372036854775000},
        {"9223372036854776K", 1000, 0},
        {"8191P", 1024, 8191LL << 50},
        {"8192P", 1024, 0}, // 2^63
        {"-8192P", 1024, kMin},
        {"9.2E18", 1000, 9200000000000000000},
    };
    CompactDecimalFormatter f;
    for (const auto& c : cases)
        EXPECT_EQ(f.parseValue(QString::fromLatin1(c.text), c.base), c.value) << c.text;
}

struct SizeCase {
    quint64 count;
    Style style;
    bool shortUnit;
    bool nonnumeric;
    bool shortForm;
    bool zeroPads;
    const char* text;
};

const SizeCase kSizeCases[] = { // Zero keeps the word for zero, with or without the short byte unit.
    SizeCase{0, Style::File, false, true, false, false, "Zero KB"},
    SizeCase{0, Style::Memory, true, true, false, false, "Zero KB"},
    SizeCase{0, Style::File, true, false, false, false, "0 B"},
    SizeCase{0, Style::File, false, false, false, false, "0 bytes"},
    SizeCase{1, Style::File, false, true, false, false, "1 byte"},
    SizeCase{512, Style::File, false, true, false, false, "512 bytes"},
    // The short-unit path: up to 1023 with the memory style, up to 999 otherwise.
    SizeCase{512, Style::Memory, true, true, false, false, "512 B"},
    SizeCase{1023, Style::Memory, true, true, false, false, "1023 B"},
    SizeCase{1024, Style::Memory, true, true, false, false, "1 KB"},
    SizeCase{999, Style::File, true, true, false, false, "999 B"},
    SizeCase{1000, Style::File, true, true, false, false, "1 KB"},
    // The binary style leaves the short-unit path at 1000, and 1,000 bytes moves up to KB.
    SizeCase{1000, Style::Binary, true, true, false, false, "1 KB"},
    // Rounding up to four digits of a unit moves to the next unit.
    SizeCase{1023, Style::Memory, false, true, false, false, "1 KB"},
    SizeCase{999999, Style::File, false, true, false, false, "1 MB"},
    SizeCase{1048575, Style::Memory, false, true, false, false, "1 MB"},
    // Adaptive digits and the re-formatting by integer digits.
    SizeCase{1500, Style::File, false, true, false, false, "2 KB"},
    SizeCase{1500000, Style::File, false, true, false, false, "1.5 MB"},
    SizeCase{1234567890, Style::File, false, true, false, false, "1.23 GB"},
    SizeCase{12345678901, Style::File, false, true, false, false, "12.3 GB"},
    SizeCase{123456789012, Style::File, false, true, false, false, "123 GB"},
    SizeCase{17179869184, Style::Memory, false, true, false, false, "16 GB"},
    SizeCase{1288490189, Style::Memory, false, true, false, false, "1.2 GB"},
    // Short form: one decimal below 10 only.
    SizeCase{1234567890, Style::File, false, true, true, false, "1.2 GB"},
    SizeCase{12345678901, Style::File, false, true, true, false, "12 GB"},
    // Zero padding keeps the full number of decimals.
    SizeCase{2000000000, Style::File, false, true, false, true, "2.00 GB"},
    SizeCase{20000000000, Style::File, false, true, false, true, "20.0 GB"},
    SizeCase{5000000000000000, Style::File, false, true, false, false, "5 PB"}};

TEST_F(EnglishLocale, ByteSizeTexts)
{
    for (const SizeCase& c : kSizeCases) {
        const QString text = ByteCountFormatterExtension::localizedSize(
            c.count, c.style, c.shortUnit, c.nonnumeric, c.shortForm, c.zeroPads);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.count;
        const QString viaFormatter = ByteSizeFormatter()
                                         .withCountStyle(c.style)
                                         .withUsesShortByteUnit(c.shortUnit)
                                         .withAllowsNonnumericFormatting(c.nonnumeric)
                                         .withShortForm(c.shortForm)
                                         .withZeroPadded(c.zeroPads)
                                         .string(c.count);
        EXPECT_EQ(viaFormatter, text);
    }
}

TEST_F(EnglishLocale, NamedFormsUseTheirDefaults)
{
    EXPECT_EQ(ByteCountFormatterExtension::localizedSizeFrom(1500000), QStringLiteral("1.5 MB"));
    EXPECT_EQ(ByteCountFormatterExtension::localizedSizeFromShortForm(1234567890, true), QStringLiteral("1.2 GB"));
    EXPECT_EQ(
        ByteCountFormatterExtension::localizedSizeFromCountStyle(1073741824, Style::Memory), QStringLiteral("1 GB"));
    EXPECT_EQ(ByteCountFormatterExtension::localizedSizeFromCountStyleUsesShortByteUnit(12, Style::Memory, true),
        QStringLiteral("12 B"));
    EXPECT_EQ(ByteCountFormatterExtension::localizedSizeFromCountStyleAllowsNonnumericFormatting(0, Style::File, false),
        QStringLiteral("0 bytes"));
    EXPECT_EQ(ByteCountFormatterExtension::localizedSizeFromUsesShortByteUnitAllowsNonnumericFormatting(5, true, true),
        QStringLiteral("5 B"));
    EXPECT_EQ(
        ByteCountFormatterExtension::localizedSizeFromCountStyleZeroPadsFractionDigits(3000000000, Style::File, true),
        QStringLiteral("3.00 GB"));
}

TEST_F(EnglishLocale, NextLargerUnitAndZero)
{
    EXPECT_EQ(ByteCountFormatterExtension::findNextLargerUnitFor(QStringLiteral("KB"), Style::File),
        unsigned(ByteCountFormatter::UseMB));
    EXPECT_EQ(ByteCountFormatterExtension::findNextLargerUnitFor(QStringLiteral("GB"), Style::Memory),
        unsigned(ByteCountFormatter::UseTB));
    EXPECT_EQ(ByteCountFormatterExtension::findNextLargerUnitFor(QStringLiteral("PB"), Style::File),
        unsigned(ByteCountFormatter::UsePB));
    EXPECT_EQ(ByteCountFormatterExtension::findNextLargerUnitFor(QStringLiteral("bytes"), Style::File),
        unsigned(ByteCountFormatter::UseKB));
    EXPECT_EQ(ByteCountFormatterExtension::localizedZeroKBWithFullSize(true), QStringLiteral("Zero KB"));
    EXPECT_EQ(ByteCountFormatterExtension::localizedZeroKBWithFullSize(false), QStringLiteral("0 KB"));
}

TEST(ByteSizeFormatterTest, DefaultsAndOneSpace)
{
    const QLocale saved;
    const ByteSizeFormatter f;
    EXPECT_EQ(f.countStyle(), Style::File);
    EXPECT_FALSE(f.usesShortByteUnit());
    EXPECT_TRUE(f.allowsNonnumericFormatting());
    EXPECT_FALSE(f.shortForm());
    EXPECT_FALSE(f.zeroPadded());

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(
        ByteSizeFormatter().usesShortByteUnit(true).zeroPadded(true).format(2000000000), QStringLiteral("2.00 GB"));

    // Whatever the locale, number and unit are parted by exactly one U+0020.
    for (const QLocale& locale :
        {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (quint64 n : {quint64(999), quint64(123456), quint64(1234567890), quint64(98765432109876)}) {
            const QString text = ByteSizeFormatter().withUsesShortByteUnit(true).string(n);
            EXPECT_EQ(text.count(QLatin1Char(' ')), 1) << text.toStdString();
            EXPECT_FALSE(text.contains(QChar(0x00A0)));
            EXPECT_FALSE(text.contains(QChar(0x202F)));
        }
    }
    QLocale::setDefault(saved);
}

} // namespace
