/*
 * Renders printf-style formats from a list of variants in one pass from left to right. Both public
 * methods find conversions with parseConversion and number them alike, so a signature describes
 * the same arguments that format would read. For each conversion format calls render, which
 * converts the value by kind and applies sign and padding, while placeholderSignature keeps just
 * position and kind. No state outlives a call.
 */
#include "foundation/text/StringFormatter.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace foundation {

namespace {

enum class Kind { Object, Integer, Unsigned, Hex, HexUpper, Real, Character };

// Width and precision are -1 when the format gives none; position counts from 1.
struct Conversion {
    int start = 0; // index of '%'
    int end = 0; // one past the conversion
    std::optional<int> position;
    QString flags;
    int width = -1;
    int precision = -1;
    QChar conversion;
    Kind kind = Kind::Object;
    bool percent = false;
};

std::optional<Kind> kindOf(QChar c)
{
    switch (c.unicode()) {
    case '@':
    case 's':
        return Kind::Object;
    case 'd':
    case 'i':
        return Kind::Integer;
    case 'u':
        return Kind::Unsigned;
    case 'x':
        return Kind::Hex;
    case 'X':
        return Kind::HexUpper;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        return Kind::Real;
    case 'c':
    case 'C':
        return Kind::Character;
    default:
        return std::nullopt;
    }
}

// Moves i past the digits and gives -1 when there are none. Reading stops once n reaches 100000,
// which keeps it far from overflow; in "%1234567d" it stops at 123456, the parser then meets the 7
// instead of a conversion letter, and the text stays as written.
int readNumber(const QString& f, int& i)
{
    int n = 0;
    bool any = false;
    while (i < f.size() && f.at(i).isDigit() && n < 100000) {
        n = n * 10 + f.at(i).digitValue();
        ++i;
        any = true;
    }
    return any ? n : -1;
}

// Parses the conversion starting at f[start] == '%'; none when it is not one we know.
std::optional<Conversion> parseConversion(const QString& f, int start)
{
    Conversion s;
    s.start = start;
    int i = start + 1;
    if (i >= f.size())
        return std::nullopt;
    if (f.at(i) == QLatin1Char('%')) {
        s.percent = true;
        s.end = i + 1;
        return s;
    }
    // Position "n$".
    {
        // Reads ahead with j, because digits without a "$" are not a position: in "%5d" i stays
        // put and the 5 is read again as the width.
        int j = i;
        const int n = readNumber(f, j);
        if (n > 0 && j < f.size() && f.at(j) == QLatin1Char('$')) {
            s.position = n;
            i = j + 1;
        }
    }
    // Flags come before the width, so "%05d" yields the flag 0 and the width 5.
    while (i < f.size() && QStringLiteral("-+ 0#'").contains(f.at(i)))
        s.flags += f.at(i++);
    s.width = readNumber(f, i);
    if (i < f.size() && f.at(i) == QLatin1Char('.')) {
        ++i;
        // A dot without digits means precision 0, as in C; without the max it would look like no
        // precision.
        s.precision = std::max(0, readNumber(f, i));
    }
    // Length modifiers carry no meaning here.
    while (i < f.size() && QStringLiteral("hlqLzjt").contains(f.at(i)))
        ++i;
    if (i >= f.size())
        return std::nullopt;
    const std::optional<Kind> kind = kindOf(f.at(i));
    if (!kind)
        return std::nullopt;
    s.conversion = f.at(i);
    s.kind = *kind;
    s.end = i + 1;
    return s;
}

QString pad(QString text, const Conversion& s)
{
    if (s.width <= 0 || text.size() >= s.width)
        return text;
    const bool left = s.flags.contains(QLatin1Char('-'));
    const bool zeros
        = s.flags.contains(QLatin1Char('0')) && !left && s.kind != Kind::Object && s.kind != Kind::Character;
    const int missing = int(s.width - text.size());
    if (left)
        return text + QString(missing, QLatin1Char(' '));
    if (zeros) {
        const int signAt = (!text.isEmpty()
                               && (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')
                                   || text.at(0) == QLatin1Char(' ')))
            ? 1
            : 0;
        // Zeros go between sign and digits: -42 with "%06d" lacks three places and becomes
        // "-00042".
        text.insert(signAt, QString(missing, QLatin1Char('0')));
        return text;
    }
    return QString(missing, QLatin1Char(' ')) + text;
}

QString sign(QString text, const Conversion& s, bool negative)
{
    if (negative)
        return text;
    if (s.flags.contains(QLatin1Char('+')))
        return QLatin1Char('+') + text;
    if (s.flags.contains(QLatin1Char(' ')))
        return QLatin1Char(' ') + text;
    return text;
}

// An invalid variant, which format passes for a missing argument, gives empty text without
// padding, whatever the width.
QString render(const Conversion& s, const QVariant& value)
{
    if (!value.isValid())
        return {};
    switch (s.kind) {
    case Kind::Object: {
        QString text = value.toString();
        if (s.precision >= 0)
            text.truncate(s.precision);
        return pad(text, s);
    }
    case Kind::Integer: {
        const qlonglong v = value.toLongLong();
        return pad(sign(QString::number(v), s, v < 0), s);
    }
    case Kind::Unsigned:
        return pad(QString::number(value.toULongLong()), s);
    case Kind::Hex:
        return pad(QString::number(value.toULongLong(), 16), s);
    case Kind::HexUpper:
        return pad(QString::number(value.toULongLong(), 16).toUpper(), s);
    case Kind::Real: {
        // The C library rounds as printf does (42.25 with "%.1f" gives 42.2).
        QByteArray conv = "%";
        for (QChar flag : s.flags)
            if (flag != QLatin1Char('\''))
                conv += char(flag.toLatin1());
        if (s.width > 0)
            conv += QByteArray::number(qMin(s.width, 512));
        // The caps keep the result inside the buffer: the largest double has 309 digits before the
        // point, so with a sign, the point and 64 decimals it takes 375 characters, and padding
        // reaches 512 at most.
        conv += '.' + QByteArray::number(s.precision >= 0 ? qMin(s.precision, 64) : 6);
        conv += char(s.conversion.toLatin1());
        char buffer[1024];
        const int n = std::snprintf(buffer, sizeof buffer, conv.constData(), value.toDouble());
        // snprintf returns the length it wanted to write, which may exceed what the buffer holds,
        // hence the qMin.
        return n < 0 ? QString() : QString::fromLatin1(buffer, qMin(n, int(sizeof buffer) - 1));
    }
    case Kind::Character: {
        // A string gives its first UTF-16 unit; any other value is read as a code point, with 0
        // giving empty text that is still padded.
        if (value.typeId() == QMetaType::QString)
            return pad(value.toString().left(1), s);
        const char32_t code = value.toUInt();
        return pad(code ? QString::fromUcs4(&code, 1) : QString(), s);
    }
    }
    return {};
}

// All four integer kinds share one name, so a translation may write "%u" or "%x" where the English
// text has "%d".
QString kindName(Kind k)
{
    switch (k) {
    case Kind::Object:
        return QStringLiteral("object");
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Hex:
    case Kind::HexUpper:
        return QStringLiteral("integer");
    case Kind::Real:
        return QStringLiteral("real");
    case Kind::Character:
        return QStringLiteral("character");
    }
    return {};
}

} // namespace

QString StringFormatter::format(const QString& format, const QVariantList& arguments)
{
    QString out;
    out.reserve(format.size());
    int next = 0;
    int i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        const std::optional<Conversion> conv = parseConversion(format, i);
        if (!conv) {
            out += c;
            ++i;
            continue;
        }
        if (conv->percent) {
            out += QLatin1Char('%');
        } else {
            // Positional conversions leave next alone: in "%2$@ %@" the second one still takes the
            // first argument.
            const int index = conv->position ? *conv->position - 1 : next++;
            out += render(*conv, index >= 0 && index < arguments.size() ? arguments.at(index) : QVariant());
        }
        i = conv->end;
    }
    return out;
}

QStringList StringFormatter::placeholderSignature(const QString& format)
{
    QStringList signature;
    int next = 0;
    int i = 0;
    while (i < format.size()) {
        if (format.at(i) != QLatin1Char('%')) {
            ++i;
            continue;
        }
        const std::optional<Conversion> conv = parseConversion(format, i);
        if (!conv) {
            ++i;
            continue;
        }
        if (!conv->percent) {
            const int position = conv->position ? *conv->position : ++next;
            signature << QStringLiteral("%1:%2").arg(position).arg(kindName(conv->kind));
        }
        i = conv->end;
    }
    signature.sort();
    // A translation may use the same argument more often than the English text, since "%1$@ %1$@"
    // and "%1$@" both reduce to "1:object".
    signature.removeDuplicates();
    return signature;
}

} // namespace foundation
