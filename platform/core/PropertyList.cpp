/*
 * Converts between QVariant trees and property lists in XML or binary form, with libplist doing
 * the parsing and writing. Decoding first looks over the raw bytes without recursion, with one
 * scanner for each form, and hands them to libplist only when the scanner accepts them; the
 * resulting node tree is copied into variants and freed. Encoding checks the variant's types and
 * depth, builds a node tree and copies out what libplist makes of it. The file functions wrap
 * these two and put the path in front of their errors.
 */
#include "platform/core/PropertyList.h"

#include "platform/core/FileManager.h"
#include "platform/core/NumberBridge.h"
#include "platform/core/ScopedCLocale.h"

#include <QDateTime>
#include <QTimeZone>

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Property-list dates count seconds from 2001-01-01 UTC.
constexpr qint64 kReferenceDateMsecs = 978307200000LL;

// Lets a unique_ptr own a node tree. Freeing a root frees its children too, so only roots belong
// in a PlistPtr.
struct PlistDeleter {
    void operator()(plist_t node) const
    {
        if (node)
            plist_free(node);
    }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// `depth`: the containers around the value.
bool isEncodableType(const QVariant& value, int depth = 0)
{
    if (NumberBridge::isNumber(value))
        return true;
    // Adds a level for each container entered, so the recursion stops at the limit however deep
    // the value is.
    const auto inside = [depth](const QVariant& v) { return isEncodableType(v, depth + 1); };
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
        return true;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        // A top-level list has depth 0, and one with kMaxNesting containers around it is refused,
        // so at most kMaxNesting containers lie inside one another.
        if (depth >= PropertyList::kMaxNesting)
            return false;
        const QVariantList list = value.toList();
        return std::all_of(list.begin(), list.end(), inside);
    }
    case QMetaType::QVariantMap: {
        if (depth >= PropertyList::kMaxNesting)
            return false;
        const QVariantMap map = value.toMap();
        return std::all_of(map.begin(), map.end(), inside);
    }
    // One value of another type anywhere in the tree makes the whole tree unencodable.
    default:
        return false;
    }
}

// What a look at the bytes finds before libplist, which recurses once per level, reads them.
enum class Shape { Fits, TooDeep, TooLarge, Malformed };

constexpr auto npos = std::string_view::npos;

// The first of `stops` from `from` on, passing over double-quoted runs as libplist does inside
// tags; none when a quote stays open.
size_t findOutsideQuotes(std::string_view x, size_t from, std::string_view stops)
{
    for (size_t i = from; i < x.size(); ++i) {
        if (stops.find(x[i]) != npos)
            return i;
        // i jumps to the closing quote and the loop steps past it. In a="x;y"; a search for the
        // semicolon gives index 7, not the quoted one at 4.
        if (x[i] == '"' && (i = x.find('"', i + 1)) == npos)
            return npos;
    }
    return npos;
}

// Like findOutsideQuotes(), but for a whole sequence; the result is the index of its first
// character.
size_t findSequenceOutsideQuotes(std::string_view x, size_t from, std::string_view sequence)
{
    for (size_t i = from; i < x.size(); ++i) {
        if (x.substr(i).starts_with(sequence))
            return i;
        if (x[i] == '"' && (i = x.find('"', i + 1)) == npos)
            return npos;
    }
    return npos;
}

// The tags that add a nesting level. A plist tag may hold values too but is not counted.
bool isContainerTag(std::string_view name)
{
    return name == "array" || name == "dict";
}

// Splits the text into tags the way libplist does (comments, CDATA, processing instructions and
// the document type passed over; quotes honoured inside tags), so that no tag libplist would
// read is passed over here, and counts the open arrays and dictionaries.
Shape xmlShape(std::string_view x)
{
    // The names are views into x, so nothing is copied.
    std::vector<std::string_view> open; // innermost last
    // Kept apart from open.size(), because open also holds plist and value tags, which add no
    // level.
    int containers = 0;
    size_t pos = 0;
    // Text between tags is passed over. Each branch that goes on sets pos behind what it has
    // consumed, so the scan moves forward.
    while ((pos = x.find('<', pos)) != npos) {
        const std::string_view at = x.substr(pos);
        size_t end = npos;
        if (at.starts_with("<!--")) {
            // The search starts behind the four opening characters, so their dashes cannot be
            // taken for the end.
            if ((end = x.find("-->", pos + 4)) == npos)
                return Shape::Malformed;
            pos = end + 3;
            continue;
        }
        if (at.starts_with("<![CDATA[")) {
            // Markup in CDATA is plain text: an array tag in there must not count as a level.
            if ((end = x.find("]]>", pos + 9)) == npos)
                return Shape::Malformed;
            pos = end + 3;
            continue;
        }
        if (at.starts_with("<?")) {
            if ((end = findSequenceOutsideQuotes(x, pos + 2, "?>")) == npos)
                return Shape::Malformed;
            pos = end + 2;
            continue;
        }
        if (at.starts_with("<!DOCTYPE")) {
            // The declaration ends at '>' or, when it has a part in brackets, at "]>". In that
            // case end is first the index of ']' and moves on by one, so both cases continue at
            // end + 1.
            end = findOutsideQuotes(x, pos + 9, "[>");
            if (end != npos && x[end] == '[' && (end = findSequenceOutsideQuotes(x, end, "]>")) != npos)
                ++end;
            if (end == npos)
                return Shape::Malformed;
            pos = end + 1;
            continue;
        }
        if (at.starts_with("<!"))
            return Shape::Malformed;
        const bool closing = at.starts_with("</");
        const size_t nameStart = pos + (closing ? 2 : 1);
        // A slash does not end the name, so a self-closing tag without a space before its slash
        // carries it along until it is cut off below.
        const size_t nameEnd = x.find_first_of(" \t\r\n<>", nameStart);
        if (nameEnd == npos)
            return Shape::Malformed;
        // After a bare name the tag ends at once. Otherwise attributes follow, and meeting '<'
        // outside quotes first means the tag was not closed.
        end = x[nameEnd] == '>' ? nameEnd : findOutsideQuotes(x, nameEnd, "<>");
        if (end == npos || x[end] != '>')
            return Shape::Malformed;
        std::string_view name = x.substr(nameStart, nameEnd - nameStart);
        const bool empty = !closing && x[end - 1] == '/';
        if (empty && name.ends_with('/'))
            name.remove_suffix(1);
        pos = end + 1;
        if (closing) {
            // A closing tag must match the innermost open one, which keeps containers in step with
            // open.
            if (open.empty() || open.back() != name)
                return Shape::Malformed;
            containers -= isContainerTag(name) ? 1 : 0;
            open.pop_back();
            continue;
        }
        // <plist> only at the top, and values only inside it or a container: libplist reads no
        // other shape, so the open list stays as short as the nesting.
        const bool placed
            = name == "plist" ? open.empty() : open.empty() || open.back() == "plist" || isContainerTag(open.back());
        if (!placed)
            return Shape::Malformed;
        // An empty tag has no closing partner, so it must not be put on the open list.
        if (empty)
            continue;
        // Counted on opening, so the scan gives up at the first container beyond the limit.
        if (isContainerTag(name) && ++containers > PropertyList::kMaxNesting)
            return Shape::TooDeep;
        open.push_back(name);
    }
    // Tags still open at the end of the text do not change this result; libplist parses the text
    // next.
    return Shape::Fits;
}

// Reads an unsigned number, most significant byte first: 0x01 0x2C with width 2 gives 1 * 256 + 44
// = 300. The caller keeps width within 8 and the bytes inside the buffer.
quint64 bigEndian(const uchar* p, int width)
{
    quint64 v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | p[i];
    return v;
}

// Walks the object references from the top object with a path of its own (no recursion), each
// object once: a container inside itself is damage, and so is one that, shared, unfolds into
// more values than the file has bytes (libplist reads a shared object once per reference).
Shape binaryShape(QByteArrayView bytes)
{
    constexpr quint64 kHeader = 8;
    constexpr quint64 kTrailer = 32;
    const quint64 size = quint64(bytes.size());
    // Without this the trailer could start before the data, and size - kTrailer would wrap round.
    if (size < kHeader + kTrailer)
        return Shape::Malformed;
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* trailer = data + size - kTrailer;
    // The trailer holds the byte widths of offsets and references, then three 8-byte numbers: the
    // object count, the index of the top object and the position of the offset table.
    const int offsetSize = trailer[6];
    const int refSize = trailer[7];
    const quint64 count = bigEndian(trailer + 8, 8);
    const quint64 top = bigEndian(trailer + 16, 8);
    const quint64 table = bigEndian(trailer + 24, 8);
    // The order of the tests matters: table lies before the trailer by the time it is subtracted,
    // and offsetSize is not 0 when it divides. Dividing avoids the overflow that count *
    // offsetSize could have. In a 100-byte file with the table at 60 and 1-byte offsets, 100 - 32
    // - 60 = 8 bytes are left, so a count of 9 is refused. This also bounds the vectors below by
    // the file size.
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || count == 0 || top >= count || table < kHeader
        || table >= size - kTrailer || count > (size - kTrailer - table) / quint64(offsetSize))
        return Shape::Malformed;

    // An object's references: where they start and how many (none for a value that holds none).
    struct Refs {
        // False means a damaged object, for which the whole file is given up.
        bool ok = false;
        bool container = false;
        quint64 at = 0;
        quint64 count = 0;
    };
    const auto refsOf = [&](quint64 object) {
        Refs refs;
        // The object index must be below count, which is checked before both calls; its table
        // entry then lies inside the file.
        const quint64 at = bigEndian(data + table + object * quint64(offsetSize), offsetSize);
        // Objects lie between the header and the offset table.
        if (at < kHeader || at >= table)
            return refs;
        const int kind = data[at] >> 4; // 0xA array, 0xB ordered set, 0xC set, 0xD dictionary
        refs.ok = true;
        if (kind < 0xA || kind > 0xD)
            return refs;
        refs.container = true;
        quint64 n = data[at] & 0xF;
        quint64 next = at + 1;
        // The low four bits hold counts up to 14. 0xA3 starts an array of 3; 0xAF 0x10 0x14 starts
        // one of 20, with the count in a 1-byte integer and the references three bytes after the
        // marker.
        if (n == 0xF) {
            // The count follows as an integer object.
            const int width = next < table && (data[next] >> 4) == 0x1 ? 1 << (data[next] & 0xF) : 0;
            if (width == 0 || width > 8 || next + 1 + quint64(width) > table)
                return Refs();
            n = bigEndian(data + next + 1, width);
            next += 1 + quint64(width);
        }
        // Tested before the doubling, which could wrap round for a huge n. 0xD2 has two pairs and
        // so four references.
        if (kind == 0xD && n > (table - next) / 2)
            return Refs();
        if (kind == 0xD)
            n *= 2; // keys, then values
        // The whole run of references must end before the table; the walk below reads them without
        // checking again.
        if (n > (table - next) / quint64(refSize))
            return Refs();
        refs.at = next;
        refs.count = n;
        return refs;
    };

    // Small files may unfold into 65536 values, larger ones into as many as they have bytes.
    // Arrays that each hold the one below twice, starting from two plain values, unfold into 3, 7,
    // 15 and so on, doubling with a few bytes per level.
    const quint64 maxValues = std::max<quint64>(size, 1u << 16);
    // Meeting an OnPath object again means that a container holds itself. A Done one has its
    // totals recorded and is not walked again.
    enum : quint8 { Unseen, OnPath, Done };
    std::vector<quint8> state(count, Unseen);
    std::vector<quint8> depth(count, 0); // containers from the object down, at most kMaxNesting
    std::vector<quint64> values(count, 0); // the values it unfolds into, itself included
    // One container being walked: next is the reference to read, while depth and values gather the
    // totals of the children finished so far.
    struct Step {
        quint64 object;
        Refs refs;
        quint64 next = 0;
        int depth = 0;
        quint64 values = 0;
    };
    // Innermost last; its size is the number of containers around the child being read.
    std::vector<Step> path;

    const Refs topRefs = refsOf(top);
    if (!topRefs.ok)
        return Shape::Malformed;
    if (!topRefs.container)
        return Shape::Fits;
    state[top] = OnPath;
    path.push_back({top, topRefs});
    while (!path.empty()) {
        Step& step = path.back();
        // With its children done, a container adds itself to both totals and reports to its
        // parent. An empty array ends with depth 1 and one value, an array holding just that one
        // with 2 and 2. The totals are stored before pop_back(), which destroys step.
        if (step.next == step.refs.count) {
            const quint64 done = step.object;
            depth[done] = quint8(step.depth + 1);
            values[done] = step.values + 1;
            state[done] = Done;
            path.pop_back();
            if (path.empty())
                break;
            Step& parent = path.back();
            parent.depth = std::max(parent.depth, int(depth[done]));
            if ((parent.values += values[done]) > maxValues)
                return Shape::TooLarge;
            continue;
        }
        const quint64 child = bigEndian(data + step.refs.at + step.next * quint64(refSize), refSize);
        // Moved on before a child is entered, so the walk resumes here at the following reference.
        ++step.next;
        if (child >= count || state[child] == OnPath)
            return Shape::Malformed;
        if (state[child] == Unseen) {
            const Refs refs = refsOf(child);
            if (!refs.ok)
                return Shape::Malformed;
            if (refs.container) {
                // path.size() containers are open already, and this child would be one more.
                if (path.size() >= size_t(PropertyList::kMaxNesting))
                    return Shape::TooDeep;
                state[child] = OnPath;
                // push_back() may move the steps, so step must not be used after it. The child's
                // totals reach this container when the child is popped.
                path.push_back({child, refs});
                continue;
            }
            // A plain value counts as one and keeps depth 0.
            state[child] = Done;
            values[child] = 1;
        }
        // A container met before may sit deeper here than where it was first met.
        if (path.size() + depth[child] > size_t(PropertyList::kMaxNesting))
            return Shape::TooDeep;
        step.depth = std::max(step.depth, int(depth[child]));
        if ((step.values += values[child]) > maxValues)
            return Shape::TooLarge;
    }
    return Shape::Fits;
}

// Builds a node that the caller owns, or gives null for a type the switch does not list. encode()
// runs isEncodableType() first, which bounds the recursion.
plist_t toNode(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool() ? 1 : 0);
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
        return plist_new_uint(value.toULongLong());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        // No signed API in libplist 2.2: the two's complement reads back as the negative value.
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        return plist_new_string(utf8.constData());
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Passed with its length, so zero bytes inside the data are kept.
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime: {
        const qint64 ms = value.toDateTime().toMSecsSinceEpoch() - kReferenceDateMsecs;
        qint64 sec = ms / 1000;
        qint64 msRest = ms % 1000;
        // Division rounds toward zero, but the fraction has to be positive: -1500 ms splits into
        // -1 s and -500 ms, which becomes -2 s and +500 ms, the same moment.
        if (msRest < 0) {
            msRest += 1000;
            sec -= 1;
        }
        return plist_new_date(int32_t(sec), int32_t(msRest * 1000));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant& item : value.toList()) {
            plist_t child = toNode(item);
            if (!child) {
                // Frees the children added so far as well, since they belong to the array.
                plist_free(array);
                return nullptr;
            }
            // The array owns the child from here on; it must not be freed separately.
            plist_array_append_item(array, child);
        }
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            plist_t child = toNode(it.value());
            if (!child) {
                plist_free(dict);
                return nullptr;
            }
            plist_dict_set_item(dict, it.key().toUtf8().constData(), child);
        }
        return dict;
    }
    default:
        return nullptr;
    }
}

// Copies a node and what lies below it into variants, leaving the node with its owner. The nesting
// check in decode() bounds the recursion.
QVariant fromNode(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return QVariant(b != 0);
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // Read as signed, which undoes the form toNode() writes for negative numbers:
        // 0xFFFFFFFFFFFFFFFF becomes -1.
        return QVariant(qlonglong(int64_t(u)));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return QVariant(d);
    }
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        QString text = QString::fromUtf8(s ? s : "");
        // The getter hands over a copy of its own, which has to be freed here.
        std::free(s);
        return QVariant(text);
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        QByteArray data(bytes, qsizetype(length));
        std::free(bytes);
        return QVariant(data);
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // The binary form keeps a double, so 456000 µs may come back as 455999: round to ms.
        const qint64 micros = qint64(sec) * 1000000 + usec;
        // For 10 s and 455999 µs, micros is 10455999, which rounds to 10456 ms after the reference
        // date; cutting it off would give 10455.
        const qint64 ms = kReferenceDateMsecs + qint64(std::llround(double(micros) / 1000.0));
        return QVariant(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i)
            list.append(fromNode(plist_array_get_item(node, i)));
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t child = nullptr;
            plist_dict_next_item(node, it, &key, &child);
            // A null child is the only sign of the end. The children stay part of the tree,
            // whereas the keys and the iterator are freed here.
            if (!child) {
                std::free(key);
                break;
            }
            map.insert(QString::fromUtf8(key ? key : ""), fromNode(child));
            std::free(key);
        }
        std::free(it);
        return map;
    }
    // These have no variant counterpart and become an invalid QVariant, which still takes its
    // place in a list or map.
    case PLIST_KEY:
    case PLIST_UID:
    case PLIST_NONE:
    default:
        return {};
    }
}

} // namespace

// Runs the check that encode() starts with, without building any nodes.
bool PropertyList::isEncodable(const QVariant& value)
{
    return isEncodableType(value);
}

Result<QVariant> PropertyList::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return Result<QVariant>::failure(QStringLiteral("empty property list"));
    // libplist takes the length in 32 bits; the casts below would silently cut a larger one.
    if (bytes.size() > qsizetype(UINT32_MAX))
        return Result<QVariant>::failure(QStringLiteral("property list too large"));
    // One test chooses both the scanner and the parser, so the bytes are checked in the form in
    // which they are then read.
    const bool binary = bytes.startsWith("bplist00");
    switch (binary ? binaryShape(bytes) : xmlShape(std::string_view(bytes.constData(), size_t(bytes.size())))) {
    case Shape::Fits:
        break;
    case Shape::TooDeep:
        return Result<QVariant>::failure(QStringLiteral("nested deeper than %1 levels").arg(kMaxNesting));
    case Shape::TooLarge:
        return Result<QVariant>::failure(QStringLiteral("unfolds into more values than it has bytes"));
    case Shape::Malformed:
        return Result<QVariant>::failure(QStringLiteral("not a valid property list"));
    }
    plist_t root = nullptr;
    // libplist reads <real> with the C library: in the user's locale it would stop at the '.'.
    const ScopedCLocale c;
    if (binary)
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    else
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    // Owns the tree before anything can return, so it is freed on each way out, after fromNode()
    // has made its copy.
    PlistPtr owner(root);
    if (!root)
        return Result<QVariant>::failure(QStringLiteral("not a valid property list"));
    return fromNode(root);
}

Result<QByteArray> PropertyList::encode(const QVariant& value, Format format)
{
    if (!isEncodableType(value))
        return Result<QByteArray>::failure(QStringLiteral("value cannot be stored in a property list"));
    PlistPtr root(toNode(value));
    // toNode() has its own list of types, so a value that passed the check above can still end up
    // without a node.
    if (!root)
        return Result<QByteArray>::failure(QStringLiteral("value cannot be stored in a property list"));
    char* out = nullptr;
    uint32_t length = 0;
    const ScopedCLocale c; // <real> written with '.', whatever the user's locale
    if (format == Format::Binary)
        plist_to_bin(root.get(), &out, &length);
    else
        plist_to_xml(root.get(), &out, &length);
    if (!out)
        return Result<QByteArray>::failure(QStringLiteral("property list encoding failed"));
    // The buffer came from libplist and goes back through the free function for its format, so the
    // bytes are copied first.
    QByteArray bytes(out, qsizetype(length));
    if (format == Format::Binary)
        plist_to_bin_free(out);
    else
        plist_to_xml_free(out);
    return bytes;
}

Result<QVariant> PropertyList::readFile(const QString& path)
{
    auto data = FileManager::readData(path);
    // Passed on as it is; only decoding errors get the path put in front here.
    if (!data)
        return Result<QVariant>::failure(data.error());
    auto value = decode(data.value());
    if (!value)
        return Result<QVariant>::failure(path + QStringLiteral(": ") + value.error());
    return value;
}

Status PropertyList::writeFile(const QString& path, const QVariant& value, Format format)
{
    auto bytes = encode(value, format);
    // Encoding comes before any writing, so a value that cannot be stored leaves an existing file
    // as it was.
    if (!bytes)
        return Status::failure(path + QStringLiteral(": ") + bytes.error());
    return FileManager::writeDataAtomically(path, bytes.value(), 0600);
}

} // namespace platform
