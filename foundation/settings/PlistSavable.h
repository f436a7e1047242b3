#pragma once

#include "platform/core/NumberBridge.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <concepts>
#include <optional>

namespace foundation {

// The value types a plist storage holds for preference items: Boolean, Int (qint64), Double,
// String and Date. Reads are exact ("the stored object if it is a T"): 0/1 read as Bool, whole
// doubles as Int, Int as Double; text is never a number.
template <typename T>
struct PlistSavableTraits;

template <>
struct PlistSavableTraits<bool> {
    static QVariant toObject(bool v) { return QVariant(v); }
    static std::optional<bool> fromObject(const QVariant& o) { return platform::NumberBridge::exactBool(o); }
};

template <>
struct PlistSavableTraits<qint64> {
    static QVariant toObject(qint64 v) { return QVariant(static_cast<qlonglong>(v)); }
    static std::optional<qint64> fromObject(const QVariant& o) { return platform::NumberBridge::exactInteger(o); }
};

template <>
struct PlistSavableTraits<double> {
    static QVariant toObject(double v) { return QVariant(v); }
    static std::optional<double> fromObject(const QVariant& o) { return platform::NumberBridge::exactDouble(o); }
};

template <>
struct PlistSavableTraits<QString> {
    static QVariant toObject(const QString& v) { return QVariant(v); }
    static std::optional<QString> fromObject(const QVariant& o) { return platform::NumberBridge::exactString(o); }
};

template <>
struct PlistSavableTraits<QDateTime> {
    static QVariant toObject(const QDateTime& v) { return QVariant(v.toUTC()); }
    static std::optional<QDateTime> fromObject(const QVariant& o) { return platform::NumberBridge::exactDate(o); }
};

template <typename T>
concept PlistSavable = std::equality_comparable<T> && requires(const T& v, const QVariant& o)
{
    {
        PlistSavableTraits<T>::toObject(v)
        } -> std::same_as<QVariant>;
    {
        PlistSavableTraits<T>::fromObject(o)
        } -> std::same_as<std::optional<T>>;
};

} // namespace foundation
