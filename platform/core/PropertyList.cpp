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

namespace platform {
namespace {

// Property-list dates count seconds from 2001-01-01 UTC.
constexpr qint64 kReferenceDateMsecs = 978307200000LL;

struct PlistDeleter {
    void operator()(plist_t node) const
    {
        if (node)
            plist_free(node);
    }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

bool isEncodableType(const QVariant& value)
{
    if (NumberBridge::isNumber(value))
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
        return true;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        return std::all_of(list.begin(), list.end(), isEncodableType);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.begin(), map.end(), isEncodableType);
    }
    default:
        return false;
    }
}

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
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime: {
        const qint64 ms = value.toDateTime().toMSecsSinceEpoch() - kReferenceDateMsecs;
        qint64 sec = ms / 1000;
        qint64 msRest = ms % 1000;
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
                plist_free(array);
                return nullptr;
            }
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
    case PLIST_KEY:
    case PLIST_UID:
    case PLIST_NONE:
    default:
        return {};
    }
}

} // namespace

bool PropertyList::isEncodable(const QVariant& value)
{
    return isEncodableType(value);
}

Result<QVariant> PropertyList::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return Result<QVariant>::failure(QStringLiteral("empty property list"));
    if (bytes.size() > qsizetype(UINT32_MAX))
        return Result<QVariant>::failure(QStringLiteral("property list too large"));
    plist_t root = nullptr;
    // libplist reads <real> with the C library: in the user's locale it would stop at the '.'.
    const ScopedCLocale c;
    if (bytes.startsWith("bplist00"))
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    else
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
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
    if (!bytes)
        return Status::failure(path + QStringLiteral(": ") + bytes.error());
    return FileManager::writeDataAtomically(path, bytes.value(), 0600);
}

} // namespace platform
